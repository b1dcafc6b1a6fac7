// tarameru-chart: the Tarameru chart calculation from the command line.
#include "core/chart/ComputeChart.h"
#include "cli/Arguments.h"
#include "cli/Batch.h"
#include "cli/ChartJson.h"
#include "cli/ExitStatus.h"
#include "cli/LibraryCommands.h"
#include "cli/Output.h"
#include "cli/ResultJson.h"
#include "core/format/ChartText.h"
#include "core/format/ChartTexts.h"

#include <unistd.h>

#include <sstream>
#include <string>

namespace {

using namespace tarameru;
using namespace tarameru::cli;

// Messages go to standard error; when even that fails there is nobody left to tell.
void Complain(const std::string& message)
{
    (void)WriteAll(STDERR_FILENO, "tarameru-chart: " + message + "\n");
}

// Writes `text` to standard output; gives `status`, or 3 with a message when it could not be written.
int Print(const std::string& text, int status)
{
    // The close runs only after a successful write, so the first failure is the one reported. It
    // catches failures that some file systems report only at close.
    int error = WriteAll(STDOUT_FILENO, text);
    if (error == 0)
        error = CloseAfterWriting(STDOUT_FILENO);
    if (error != 0) {
        Complain("cannot write standard output: " + ErrorText(error));
        return kExitOutputFailed;
    }
    return status;
}

int Run(const Request& request)
{
    // Each alternative of the request is tried in turn; a ChartRequest is what remains after all
    // of them.
    if (const auto* text = std::get_if<ShowText>(&request))
        return Print(text->text, kExitSuccess);
    if (const auto* usage = std::get_if<UsageError>(&request)) {
        Complain(usage->message + "\nRun with --help for more information.");
        return kExitUsage;
    }
    if (const auto* library = std::get_if<LibraryRequest>(&request)) {
        // The command writes into memory; the real output is written and checked here.
        std::ostringstream out;
        std::ostringstream err;
        // Messages go to standard error unchecked. The results go through Print, so a failed write
        // of them replaces the command's own status with kExitOutputFailed.
        const int status = RunLibraryCommand(library->command, out, err);
        (void)WriteAll(STDERR_FILENO, err.str());
        return Print(out.str(), status);
    }
    if (std::holds_alternative<ListZones>(request))
        return Print(ZoneListText(), kExitSuccess);
    if (std::holds_alternative<BatchRequest>(request)) {
        // The batch reads standard input and writes standard output through the descriptor
        // helpers, which wait on non-blocking descriptors instead of failing.
        BatchOutcome outcome = RunBatch([](std::span<char> buffer) { return ReadSome(STDIN_FILENO, buffer); },
                                        [](std::string_view bytes) { return WriteAll(STDOUT_FILENO, bytes); });
        // Standard output is closed only after a clean batch, so a close error never hides an
        // earlier write error.
        if (outcome.writeError == 0)
            outcome.writeError = CloseAfterWriting(STDOUT_FILENO);
        // A write failure is reported in preference to a read failure; ExitStatusOf picks the
        // status from the whole outcome.
        if (outcome.writeError != 0)
            Complain("cannot write standard output: " + ErrorText(outcome.writeError));
        else if (outcome.readError != 0)
            Complain("cannot read standard input: " + ErrorText(outcome.readError) + " (after " +
                     std::to_string(outcome.lines) + " lines)");
        return ExitStatusOf(outcome);
    }

    // Reached only when none of the alternatives above matched; std::get expects a ChartRequest
    // here.
    const auto& chartRequest = std::get<ChartRequest>(request);
    const auto birth = ValidateBirth(chartRequest.fields);
    // ValidateBirth gives either a message or the checked BirthData; a message ends the run with
    // kExitBadInput before anything is computed.
    if (const auto* message = std::get_if<std::string>(&birth)) {
        Complain(*message);
        return kExitBadInput;
    }
    const BirthData& data = std::get<BirthData>(birth);
    const Chart chart = ComputeChart(data);
    const ChartTexts texts = FormatChart(chart, data);
    if (chartRequest.json) {
        std::string text;
        AppendResultJson(data, chartRequest.fields.zone, chart, texts, text);
        // The compact JSON is parsed again and dumped with an indent of two spaces, followed by a
        // newline.
        return Print(nlohmann::ordered_json::parse(text).dump(2) + "\n", kExitSuccess);
    }
    return Print(ChartToText(data, chart, texts, chartRequest.fields.zone, *chartRequest.language), kExitSuccess);
}

} // namespace

int main(int argc, char** argv)
{
    // Runs first, so that no file opened later can take descriptor 0, 1 or 2.
    GuardStandardDescriptors();
    const char* const* arguments = argv;
    // The span covers argc entries and leaves out argv's closing null pointer.
    return Run(ParseArguments({arguments, static_cast<std::size_t>(argc)}));
}
