#pragma once
#include "cli/BatchLine.h"
#include "cli/LineReader.h"
#include "cli/Output.h"

namespace tarameru::cli {

struct BatchOutcome {
    long lines = 0;     // lines answered
    long failed = 0;    // of these, lines answered with an error
    int readError = 0;  // errno value of the read that failed, 0 when the input was read to its end
    int writeError = 0; // errno value of the write that failed, 0 when every answer was written
};

// Reads JSON lines with `read` and writes one JSON line per input line with `write`, in order:
// the result (AppendResultJson: the birth, then the chart), or {"error": "<message>"} for a line that is too long,
// nested too deep, not valid JSON, has a key twice, an unknown key, lacks a key or fails a check. Blank lines are
// answered too, so output line n always belongs to input line n. A line longer than the limit is skipped as it is read
// (memory stays bounded whatever the input). Stops at the first failed read (the lines before it are answered) or
// write, and flushes the output before it returns.
BatchOutcome RunBatch(const ReadFunction& read, const WriteFunction& write, const BatchLimits& limits = {});

// The exit status of a batch run (see ExitStatus.h).
int ExitStatusOf(const BatchOutcome& outcome);

} // namespace tarameru::cli
