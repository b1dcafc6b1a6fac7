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
    switch (c) { // Greek capitals with tonos
    case 0x386: return 0x3AC;
    case 0x388: case 0x389: case 0x38A: return c + 0x25;
    case 0x38C: return 0x3CC;
    case 0x38E: case 0x38F: return c + 0x3F;
    default: break;
    }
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

std::string SortKey(std::string_view text)
{
    // The base letters of U+00DF … U+00FF (÷ kept).
    static constexpr std::string_view bases[] = {
        "ss",                                    // ß
        "a", "a", "a", "a", "a", "a", "ae", "c", // à á â ã ä å æ ç
        "e", "e", "e", "e", "i", "i", "i", "i",  // è é ê ë ì í î ï
        "d", "n", "o", "o", "o", "o", "o", "\xc3\xb7", // ð ñ ò ó ô õ ö ÷ (÷ is no letter: never looked up)
        "o", "u", "u", "u", "u", "y", "th", "y", // ø ù ú û ü ý þ ÿ
    };
    const std::string folded = FoldCase(text);
    std::string key;
    key.reserve(folded.size());
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const auto byte = static_cast<unsigned char>(folded[i]);
        if (byte == 0xC3 && i + 1 < folded.size()) {
            const auto next = static_cast<unsigned char>(folded[i + 1]);
            const unsigned c = 0xC0u + (next & 0x3Fu);
            if ((next & 0xC0) == 0x80 && c >= 0xDF && c != 0xF7) {
                key += bases[c - 0xDF];
                ++i;
                continue;
            }
        }
        key += folded[i];
    }
    return key;
}

} // namespace tarameru::library
