#pragma once
// One line of --batch input read as strict JSON.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <variant>

namespace tarameru::cli {

// The limits of one batch line: longer lines and deeper values are answered with an error.
struct BatchLimits {
    std::size_t maxLineBytes = 1024 * 1024; // bytes of a line, not counting its line break
    int maxDepth = 32;                      // arrays and objects nested in one another
};

// Reads `line` as one JSON value and nothing else: a NUL byte anywhere, text after the value,
// more than `maxDepth` arrays and objects nested in one another or a key that occurs twice in
// one object make it an error. Gives the value, or the message that says what is wrong.
std::variant<nlohmann::json, std::string> ParseBatchLine(std::string_view line, int maxDepth);

// `text` quoted for a message, cut after 40 bytes ("…" marks the cut): keys of hostile lines
// can be a megabyte long.
std::string QuotedForMessage(std::string_view text);

} // namespace tarameru::cli
