#include "cli/Batch.h"

#include "core/chart/ComputeChart.h"
#include "core/format/ChartTexts.h"
#include "cli/ChartJson.h"

#include <istream>
#include <ostream>
#include <string>

namespace tarameru::cli {

long RunBatch(std::istream& in, std::ostream& out)
{
    long failed = 0;
    std::string line;
    std::string buffer;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const nlohmann::json input = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        std::variant<BirthData, std::string> birth = std::string("not a valid JSON line");
        if (!input.is_discarded())
            birth = BirthFromJson(input);
        buffer.clear();
        if (const auto* data = std::get_if<BirthData>(&birth)) {
            const Chart chart = ComputeChart(*data);
            AppendChartJson(chart, FormatChart(chart, *data), buffer);
        } else {
            ++failed;
            buffer += "{\"error\":";
            AppendJsonString(std::get<std::string>(birth), buffer);
            buffer += '}';
        }
        buffer += '\n';
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    }
    out.flush();
    return failed;
}

} // namespace tarameru::cli
