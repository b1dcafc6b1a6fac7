// libFuzzer harness: the --batch pipeline, from bytes read in pieces through the line reader,
// the strict JSON line, the key table and the form's checks to the computed chart written out.
// Beyond crashes and sanitizer reports it checks that every input line gets exactly one output
// line, that each is a JSON object (a chart or an error) and that the failures are counted.
//
// The last byte of the input also chooses how the input is read: bit 7 set gives a short line
// limit (32 to 512 bytes) so that the fuzzer reaches it with small inputs; bits 5–6 the size of
// the pieces a read gives (whole, 1, 7 or 64 bytes). A plain line ending in "\n" runs with the
// real limits.
#include "cli/Batch.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarameru::cli;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const unsigned control = size > 0 ? data[size - 1] : 0;
    BatchLimits limits;
    if (control & 0x80)
        limits.maxLineBytes = 32 + (control & 0x0F) * 32;
    constexpr std::size_t kPieces[] = {1 << 16, 1, 7, 64};
    const std::size_t piece = kPieces[(control >> 5) & 3];

    std::string output;
    const BatchOutcome outcome = RunBatch(ReadFrom(input, piece), AppendTo(output), limits);
    Require(outcome.readError == 0 && outcome.writeError == 0);

    long inputLines = 0;
    for (char c : input)
        inputLines += c == '\n';
    if (!input.empty() && input.back() != '\n')
        ++inputLines;
    Require(outcome.lines == inputLines);

    long outputLines = 0;
    long errors = 0;
    for (std::size_t begin = 0; begin < output.size();) {
        const std::size_t end = output.find('\n', begin);
        Require(end != std::string::npos);
        const auto answer = nlohmann::json::parse(output.begin() + static_cast<long>(begin),
                                                  output.begin() + static_cast<long>(end), nullptr, false);
        Require(answer.is_object());
        if (answer.contains("error"))
            ++errors;
        else
            Require(answer.contains("birth") && answer.contains("bhavaLagnaText"));
        ++outputLines;
        begin = end + 1;
    }
    Require(outputLines == outcome.lines && errors == outcome.failed);
    return 0;
}
