#include "cli/Batch.h"

#include "core/chart/ComputeChart.h"
#include "core/format/ChartTexts.h"
#include "cli/ChartJson.h"
#include "cli/ExitStatus.h"

#include <string>

namespace tarameru::cli {

namespace {

// The birth data of one line, or the message that says what is wrong with it.
std::variant<BirthData, std::string> BirthOfLine(const LineReader::Line& line, const BatchLimits& limits)
{
    if (line.kind == LineReader::Line::Kind::TooLong)
        return "line longer than " + std::to_string(limits.maxLineBytes)
               + " bytes (the limit of a line); the line was skipped";
    auto value = ParseBatchLine(line.text, limits.maxDepth);
    if (auto* message = std::get_if<std::string>(&value))
        return std::move(*message);
    return BirthFromJson(std::get<nlohmann::json>(value));
}

} // namespace

BatchOutcome RunBatch(const ReadFunction& read, const WriteFunction& write, const BatchLimits& limits)
{
    BatchOutcome outcome;
    LineReader reader(read, limits.maxLineBytes);
    OutputBuffer out(write);
    std::string answer;
    for (;;) {
        const LineReader::Line line = reader.Next();
        if (line.kind == LineReader::Line::Kind::End)
            break;
        if (line.kind == LineReader::Line::Kind::Failed) {
            outcome.readError = line.error;
            break;
        }
        const std::variant<BirthData, std::string> birth = BirthOfLine(line, limits);
        answer.clear();
        if (const auto* data = std::get_if<BirthData>(&birth)) {
            const Chart chart = ComputeChart(*data);
            AppendChartJson(chart, FormatChart(chart, *data), answer);
        } else {
            ++outcome.failed;
            answer += "{\"error\":";
            AppendJsonString(std::get<std::string>(birth), answer);
            answer += '}';
        }
        answer += '\n';
        ++outcome.lines;
        if (!out.Append(answer))
            break;
    }
    out.Flush();
    outcome.writeError = out.Error();
    return outcome;
}

int ExitStatusOf(const BatchOutcome& outcome)
{
    if (outcome.writeError != 0)
        return kExitOutputFailed;
    if (outcome.readError != 0)
        return kExitInputFailed;
    return outcome.failed == 0 ? kExitSuccess : kExitBadInput;
}

} // namespace tarameru::cli
