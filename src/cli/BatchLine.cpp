#include "cli/BatchLine.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace tarameru::cli {

using nlohmann::json;

namespace {

// Thrown from the parser's callback to stop at the first fault; carries the message.
struct LineFault {
    std::string message;
};

} // namespace

std::string QuotedForMessage(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    std::string quoted = "\"";
    quoted.append(text.substr(0, kShown));
    if (text.size() > kShown)
        quoted += "\xE2\x80\xA6"; // U+2026 HORIZONTAL ELLIPSIS
    quoted += '"';
    return quoted;
}

std::variant<json, std::string> ParseBatchLine(std::string_view line, int maxDepth)
{
    // The JSON lexer takes a NUL byte for the end of its input and would drop what follows.
    if (const void* nul = std::memchr(line.data(), '\0', line.size()))
        return "a NUL byte at byte " + std::to_string(static_cast<const char*>(nul) - line.data() + 1)
               + " of the line";

    // The keys seen so far in each object that is open, innermost last.
    std::vector<std::unordered_set<std::string>> keys;
    const json::parser_callback_t check = [&](int depth, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            // `depth` counts the arrays and objects around the one that starts.
            if (depth >= maxDepth)
                throw LineFault{"nesting deeper than " + std::to_string(maxDepth)
                                + " arrays and objects (the limit of a line)"};
            if (event == json::parse_event_t::object_start)
                keys.emplace_back();
            break;
        case json::parse_event_t::key:
            if (!keys.back().insert(parsed.get_ref<const std::string&>()).second)
                throw LineFault{"duplicate key " + QuotedForMessage(parsed.get_ref<const std::string&>())};
            break;
        case json::parse_event_t::object_end:
            keys.pop_back();
            break;
        default:
            break;
        }
        return true;
    };
    try {
        json value = json::parse(line.begin(), line.end(), check, /*allow_exceptions=*/false);
        if (value.is_discarded())
            return std::string("not a valid JSON line");
        return value;
    } catch (const LineFault& fault) {
        return fault.message;
    }
}

} // namespace tarameru::cli
