#pragma once
// The words a chart is written with in one language, for the readable chart of the command-line
// tool: the names of the signs, bodies and months, the hemispheres, the marks of a retrograde
// planet and of the Bhava Lagna, and the captions of the text. Texts are UTF-8.
//
// The windows take the same words from their Qt catalogue (translations/tarameru_<code>.ts,
// contexts "ChartCell", "PositionSign", "Hemisphere", "Month", "PlanetTable"); the translation test
// keeps the catalogue's words equal to these.
#include "core/base/Records.h"
#include "core/content/SignTable.h"

#include <array>
#include <string_view>

namespace tarameru {

// The captions and sentences of the readable chart. %1 and %2 stand for the values a sentence
// takes, in order.
struct ReadableChartCaptions {
    std::string_view name, born, place, clock, daylightSaving, zonePair; // zonePair: %1 h, %2 min
    std::string_view positions, retrograde, chart, arudhas, houseSignNumber;
    std::string_view sunrise, sunset, note, noSunrise;
    std::string_view dayCounted, fromTheSunrise; // fromTheSunrise: %1 the sunrise, %2 minutes
    std::string_view sunAtSunrise, ghatiLagna, horaLagna, bhavaLagna, bhavaLagnaIn;
    // The captions of the sign table's fields, in the order of kReadableDetailColumns.
    std::array<std::string_view, 26> details;
};

// The sign table's fields the readable chart lists under "Bhava Lagna in", in order.
inline constexpr std::array<SignColumn, 26> kReadableDetailColumns{
    SignColumn::VedicName,     SignColumn::RulingPlanet,         SignColumn::Symbol,
    SignColumn::Nature,        SignColumn::Colour,               SignColumn::TypeOfSign,
    SignColumn::Gender,        SignColumn::BestPeriodOfActivity, SignColumn::BarrenOrFruitful,
    SignColumn::Caste,         SignColumn::Position,             SignColumn::ConstituentCharacter,
    SignColumn::LuckyDays,     SignColumn::LuckyNumbers,         SignColumn::BestDirection,
    SignColumn::LuckyColours,  SignColumn::LuckyGemstone,        SignColumn::PartOfTheBody,
    SignColumn::Physique,      SignColumn::CompatibleWith,       SignColumn::NotCompatibleWith,
    SignColumn::Looks,         SignColumn::NatureText,           SignColumn::CareerAndFinance,
    SignColumn::LoveAndDomesticLife, SignColumn::Health,
};

struct ChartWords {
    std::array<std::string_view, kSignCount> signNames;     // "Aries" / "मेष"
    std::array<std::string_view, kSignCount> positionSigns; // the sign in a position text "DD Sss MM"
    std::array<std::string_view, kBodyCount> bodyNames;     // a body in the chart: "Sun" / "सूर्य"
    std::array<std::string_view, kBodyCount> bodyCaptions;  // a row of the positions: "Surya/Sun" / "सूर्य"
    std::array<std::string_view, 12> monthNames;            // "January" / "जनवरी"
    std::array<std::string_view, 4> hemispheres;            // the letters N, S, E, W of a coordinate
    std::string_view retrogradeMark;                        // after a retrograde planet: " (R) "
    std::string_view bhavaLagnaMark;                        // the Bhava Lagna's marker: "BL"
    ReadableChartCaptions captions;
};

// English: the names FormatChart writes the chart with (core/format/Names.h, the month names of
// core/base/CalendarTime.h); a test keeps them equal.
const ChartWords& EnglishChartWords();

// Hindi, in the terms of core/content/HindiGlossary.md.
const ChartWords& HindiChartWords();

} // namespace tarameru
