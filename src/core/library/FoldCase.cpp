#include "core/library/FoldCase.h"


namespace tarameru::library {

namespace {

// The small letter of a capital in the blocks listed in the header; the code point itself otherwise.
char32_t Lower(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c < 0xC0)
        return c;
    if (c <= 0xDE)
        return c == 0xD7 ? c : c + 0x20; // À … Þ, not ×
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A alternates capital/small, with the runs 0x139 … 0x148 and 0x179 … 0x17E
        // starting on an odd code point; İ, ĸ and ŉ have no small letter of their own here.
        if (c == 0x130 || c == 0x138 || c == 0x149)
            return c;
        if (c == 0x178)
            return 0xFF; // Ÿ → ÿ
        const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        return (c % 2 == (oddRun ? 1u : 0u)) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) // Α … Ϋ
        return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) // А … Я
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) // Ѐ … Џ
        return c + 0x50;
    return c;
}

// A code point of U+0080 … U+07FF as its two UTF-8 bytes (every folded letter lies there).
void AppendTwoBytes(char32_t c, std::string& out)
{
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
}

} // namespace

std::string FoldCase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + 0x20 : byte);
            ++i;
            continue;
        }
        // Two-byte sequences hold every capital this fold knows; others are copied unchanged.
        if ((byte & 0xE0) == 0xC0 && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            const char32_t c = (static_cast<char32_t>(byte & 0x1F) << 6) |
                               (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            if (c >= 0x80) { // not an overlong form
                AppendTwoBytes(Lower(c), out);
                i += 2;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

} // namespace tarameru::library
