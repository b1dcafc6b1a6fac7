/*
 * Runs the --batch loop. Each line from the LineReader goes through BirthOfLine, which checks its
 * length, its JSON form, its keys and the form's checks. A line that passes is charted with
 * ComputeChart and FormatChart into a result line, and any other line gets an {"error": …} line.
 * Every answer goes to the OutputBuffer in input order. BatchOutcome collects the counts of
 * answered and failed lines and the errno of a failed read or write, and ExitStatusOf turns it
 * into the process status.
 */
#include "cli/Batch.h"

#include "core/chart/ComputeChart.h"
#include "core/format/ChartTexts.h"
#include "cli/ChartJson.h"
#include "cli/ExitStatus.h"
#include "cli/ResultJson.h"

#include <string>

namespace tarameru::cli {

namespace {

// The birth of one line as given and as checked, or the message that says what is wrong with it.
struct LineBirth {
    BirthFields fields;
    BirthData data;
};
// Each stage returns early with its own message, so a line's error names the first check it fails:
// length, JSON form, keys and types, then the form's checks.
std::variant<LineBirth, std::string> BirthOfLine(const LineReader::Line& line, const BatchLimits& limits)
{
    if (line.kind == LineReader::Line::Kind::TooLong)
        return "line longer than " + std::to_string(limits.maxLineBytes) +
            " bytes (the limit of a line); the line was skipped";
    auto value = ParseBatchLine(line.text, limits.maxDepth);
    if (auto* message = std::get_if<std::string>(&value))
        return std::move(*message);
    auto fields = ReadBirthFields(std::get<nlohmann::json>(value));
    if (auto* message = std::get_if<std::string>(&fields))
        return std::move(*message);
    auto data = ValidateBirth(std::get<BirthFields>(fields));
    if (auto* message = std::get_if<std::string>(&data))
        return std::move(*message);
    return LineBirth{std::move(std::get<BirthFields>(fields)), std::move(std::get<BirthData>(data))};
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
        // A failed read ends the loop without an answer for it, so the output holds exactly one
        // answer for each line read before it.
        if (line.kind == LineReader::Line::Kind::Failed) {
            outcome.readError = line.error;
            break;
        }
        const std::variant<LineBirth, std::string> birth = BirthOfLine(line, limits);
        // One string is reused for every answer, so its capacity carries over from line to line.
        answer.clear();
        if (const auto* given = std::get_if<LineBirth>(&birth)) {
            const Chart chart = ComputeChart(given->data);
            AppendResultJson(given->data, given->fields.zone, chart, FormatChart(chart, given->data), answer);
        } else {
            ++outcome.failed;
            answer += "{\"error\":";
            AppendJsonString(std::get<std::string>(birth), answer);
            answer += '}';
        }
        answer += '\n';
        ++outcome.lines;
        // A failed write ends the loop; its errno stays in the buffer and is read after the flush.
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
