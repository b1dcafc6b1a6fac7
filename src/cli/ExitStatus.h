#pragma once
// The exit statuses of tarameru-chart, as its --help footer and the README list them.

namespace tarameru::cli {

enum ExitStatus : int {
    kExitSuccess = 0,
    kExitBadInput = 1,     // input that fails a check (in --batch: at least one line failed)
    kExitUsage = 2,        // options that cannot be understood
    kExitOutputFailed = 3, // standard output could not be written or flushed
    kExitInputFailed = 4,  // standard input could not be read (--batch); lines before were answered
};

// A batch run can meet several of these; the one reported is the first that applies of: output
// failed (3), input failed (4), some line failed (1), success (0).

} // namespace tarameru::cli
