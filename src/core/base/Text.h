#pragma once
// Plain-text helpers shared by the core's layers.
#include <string_view>

namespace tarameru {

// The text without leading and trailing blanks (U+0020 only: a tab or a line break is kept, so
// that a box holding one fails the check that reads it).
constexpr std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// The text without trailing blanks; leading ones stay.
constexpr std::string_view TrimTrailingBlanks(std::string_view text)
{
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

} // namespace tarameru
