#pragma once
// Case folding for the library's search and sort keys.
#include <string>
#include <string_view>

namespace tarameru::library {

// `text` (UTF-8) with capital letters replaced by small ones: ASCII, Latin-1, Latin Extended-A,
// Greek and Cyrillic (Unicode simple case mapping for those blocks). Other characters, and bytes
// that are not valid UTF-8, are kept as they are, so that the fold never loses text.
std::string FoldCase(std::string_view text);

// The key that lists sort by: FoldCase, then the Latin-1 letters with diacritics as their base
// letters (é → e, å → a, ñ → n; æ → ae, ß → ss, þ → th), so that "Élodie" sorts among the E's.
// Bytes compare in code point order after that.
std::string SortKey(std::string_view text);

} // namespace tarameru::library
