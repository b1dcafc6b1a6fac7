#pragma once
#include <iosfwd>

namespace tarameru::cli {

// Reads JSON lines from `in` and writes one JSON line per input line to `out`, in order: the
// chart, or {"error": "<message>"} for a line that is not valid JSON, lacks a key or fails a
// check. Blank lines are answered too, so output line n always belongs to input line n.
// Returns the number of lines that failed.
long RunBatch(std::istream& in, std::ostream& out);

} // namespace tarameru::cli
