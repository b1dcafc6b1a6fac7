// libFuzzer harness: the options of tarameru-chart. The input is split at NUL bytes into the
// arguments after the program's name; a request for a chart is checked and, when it passes,
// computed and written as text and JSON, as the tool would.
#include "core/chart/ComputeChart.h"
#include "cli/Arguments.h"
#include "core/format/ChartText.h"
#include "core/format/ChartTexts.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarameru;
    using namespace tarameru::cli;
    std::vector<std::string> words{"tarameru-chart"};
    std::string word;
    for (std::size_t i = 0; i < size && words.size() < 40; ++i) {
        if (data[i] == '\0') {
            words.push_back(std::move(word));
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    std::vector<const char*> arguments;
    for (const auto& w : words)
        arguments.push_back(w.c_str());

    const Request request = ParseArguments(arguments);
    if (const auto* text = std::get_if<ShowText>(&request)) {
        if (text->text.empty())
            std::abort();
    } else if (const auto* chart = std::get_if<ChartRequest>(&request)) {
        const auto birth = ValidateBirth(chart->fields);
        if (const auto* data = std::get_if<BirthData>(&birth)) {
            const Chart result = ComputeChart(*data);
            const ChartTexts texts = FormatChart(result, *data);
            std::string json;
            AppendChartJson(result, texts, json);
            if (ChartToText(*data, result, texts, chart->fields.zone).empty() || !nlohmann::json::accept(json))
                std::abort();
        }
    }
    return 0;
}
