#pragma once
// A chart's texts in another language. FormatChart writes them in English (the names of
// core/format/Names.h and the English sign table); these functions write the same texts with
// a language's words, leaving every number as it is. With the English words each one returns its
// text unchanged.
#include "core/chart/Chart.h"
#include "core/content/ChartWords.h"
#include "core/content/Languages.h"
#include "core/format/ChartTexts.h"

#include <string>
#include <string_view>

namespace tarameru {

// "22 Aqu 38" → "22 कुंभ 38": the sign of a short position text in `words`. A text without a sign
// abbreviation at its place is returned as it is.
std::string PositionInWords(std::string_view shortText, const ChartWords& words);

// "Saturn (R) " → "शनि (व) ": a body label (its name, and the retrograde mark after a retrograde
// planet). A text that is no body label is returned as it is.
std::string BodyLabelInWords(std::string_view label, const ChartWords& words);

// A sign cell, "\r\n"-separated body labels, each in `words`.
std::string CellInWords(std::string_view cell, const ChartWords& words);

// A marker cell: its line breaks, and the Bhava Lagna's "BL" in `words`.
std::string MarkersInWords(std::string_view markers, const ChartWords& words);

// "March/7/1975" → "मार्च/7/1975".
std::string DateInWords(std::string_view dobText, const ChartWords& words);

// "28° 38' N" → "28° 38' उत्तर": the hemisphere letter at the end of a coordinate in `words`.
std::string CoordinateInWords(std::string_view coordinate, const ChartWords& words);

// The texts of `chart` (FormatChart's) with every text in `language`: positions, body labels, sign
// and marker cells, the date and coordinates of the details, and the Bhava Lagna's row of the
// language's sign table. Numbers, names and places are the same.
ChartTexts InLanguage(const ChartTexts& texts, const Chart& chart, const Language& language);

} // namespace tarameru
