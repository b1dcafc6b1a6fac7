#pragma once
// The names the chart's texts use for bodies and signs.
#include "core/base/Zodiac.h"

#include <array>
#include <string_view>

namespace tarameru {

// Names as written into the chart's sign cells, in body order.
inline constexpr std::array<std::string_view, kBodyCount> bodyNames{
    "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Rahu", "Ketu", "Asc"};

// Row captions of the planet table in the result window, in body order.
inline constexpr std::array<std::string_view, kBodyCount> bodyCaptions{
    "Surya/Sun",   "Chandra/Moon", "Budha/Mercury",   "Shukra/Venus",   "Mangala/Mars",
    "Guru/Jupiter", "Shani/Saturn", "Rahu/North Node", "Ketu/South node", "Asc/Lagna"};

// The three-letter abbreviations of the position texts, in sign order.
inline constexpr std::array<std::string_view, kSignCount> signAbbreviations{
    "Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};

constexpr std::string_view NameOf(Body body) { return bodyNames[Index(body)]; }
constexpr std::string_view AbbreviationOf(Sign sign) { return signAbbreviations[Index(sign)]; }

} // namespace tarameru
