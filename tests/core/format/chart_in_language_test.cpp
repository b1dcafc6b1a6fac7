// A chart in another language: the words of every language are complete and agree with its sign
// table, the English words give back the computed texts byte for byte, and the Hindi texts carry
// the same numbers with the Hindi names in the right places.
#include "core/format/Position.h"
#include "core/chart/ComputeChart.h"
#include "core/content/HindiSignTable.h"
#include "core/content/Languages.h"
#include "core/format/ChartInLanguage.h"
#include "core/format/ChartText.h"
#include "core/format/Names.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tarameru {
namespace {

const ChartWords& Hindi() { return HindiChartWords(); }

BirthData Birth(int year, int month, int day, int hour, int minute, int latDegrees, bool south, int lonDegrees,
                bool east, int zoneHours, int zoneMinutes, bool dst)
{
    BirthData b;
    b.name = "ASHA";
    b.year = year, b.month = month, b.day = day, b.hour = hour, b.minute = minute, b.second = 9;
    b.latDegrees = latDegrees, b.latMinutes = 38, b.latSouth = south;
    b.lonDegrees = lonDegrees, b.lonMinutes = 12, b.lonEast = east;
    b.zoneHours = zoneHours, b.zoneMinutes = zoneMinutes, b.dst = dst;
    b.city = "New Delhi";
    return b;
}

// Delhi 1975 (Saturn retrograde, the Bhava Lagna in Gemini), Sydney 1980 (South, East, daylight
// saving), Hammerfest at midsummer (no sunrise: the note), a western birth in December.
std::vector<BirthData> Births()
{
    return {Birth(1975, 3, 7, 14, 5, 28, false, 77, true, -5, -30, false),
            Birth(1980, 1, 1, 7, 5, 33, true, 151, true, -10, 0, true),
            Birth(1990, 6, 21, 12, 0, 70, false, 25, true, -1, 0, false),
            Birth(2050, 12, 31, 23, 59, 40, false, 74, false, 5, 0, false)};
}

// The runs of digits of a text, in order: the numbers it shows.
std::vector<std::string> Numbers(const std::string& text)
{
    static const std::regex digits("[0-9]+");
    std::vector<std::string> numbers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), digits); it != std::sregex_iterator(); ++it)
        numbers.push_back(it->str());
    return numbers;
}

TEST(Languages, EnglishFirstCodesUniqueEveryWordPresent)
{
    ASSERT_FALSE(Languages().empty());
    EXPECT_EQ(Languages().front().code, "en");
    EXPECT_EQ(&EnglishLanguage(), &Languages().front());
    std::set<std::string_view> codes;
    for (const Language& language : Languages()) {
        SCOPED_TRACE(std::string(language.code));
        EXPECT_TRUE(codes.insert(language.code).second);
        EXPECT_EQ(FindLanguage(language.code), &language);
        EXPECT_FALSE(language.nativeName.empty());
        // A word left out of a new language's table would print an empty caption or name.
        const ChartWords& w = language.words();
        std::vector<std::string_view> all{w.retrogradeMark, w.bhavaLagnaMark};
        for (const auto* list : {&w.signNames, &w.positionSigns, &w.monthNames})
            all.insert(all.end(), list->begin(), list->end());
        for (const auto* list : {&w.bodyNames, &w.bodyCaptions})
            all.insert(all.end(), list->begin(), list->end());
        all.insert(all.end(), w.hemispheres.begin(), w.hemispheres.end());
        const ReadableChartCaptions& c = w.captions;
        all.insert(all.end(), {c.name, c.born, c.place, c.clock, c.daylightSaving, c.positions, c.retrograde,
                               c.chart, c.arudhas, c.houseSignNumber, c.sunrise, c.sunset, c.note, c.noSunrise,
                               c.dayCounted, c.sunAtSunrise, c.ghatiLagna, c.horaLagna, c.bhavaLagna,
                               c.bhavaLagnaIn});
        all.insert(all.end(), c.details.begin(), c.details.end());
        for (const std::string_view word : all)
            EXPECT_FALSE(word.empty());
        // The sentences keep both of their values.
        for (const std::string_view sentence : {c.zonePair, c.fromTheSunrise})
            EXPECT_TRUE(sentence.find("%1") != sentence.npos && sentence.find("%2") != sentence.npos) << sentence;
        // The chart's names are the sign table's: the sign of row k, the ruler of row k.
        const SignTable& table = language.signTable();
        for (int sign = 0; sign < kSignCount; ++sign) {
            const auto k = static_cast<std::size_t>(sign);
            EXPECT_EQ(w.signNames[k], table.Cell(language.signNameColumn, sign));
            EXPECT_EQ(w.bodyNames[Index(kSignLord[static_cast<Sign>(sign)])], table.Cell(SignColumn::RulingPlanet, sign));
        }
    }
    // The English words are the ones FormatChart writes.
    const ChartWords& english = EnglishChartWords();
    EXPECT_EQ(english.bodyNames, bodyNames);
    EXPECT_EQ(english.bodyCaptions, bodyCaptions);
    EXPECT_EQ(english.positionSigns, signAbbreviations);
    EXPECT_EQ(english.monthNames, monthNames);
    EXPECT_EQ(FindLanguage("hi")->signTable, &HindiSignTable);
    EXPECT_EQ(FindLanguage("xx"), nullptr);
    EXPECT_EQ(FindLanguage(""), nullptr);
}

TEST(ChartInLanguage, EnglishGivesBackTheComputedTexts)
{
    for (const BirthData& birth : Births()) {
        const Chart computed = ComputeChart(birth);
        const ChartTexts chart = FormatChart(computed, birth);
        const ChartTexts same = InLanguage(chart, computed, EnglishLanguage());
        EXPECT_EQ(same.bodyText, chart.bodyText);
        EXPECT_EQ(same.bodyLabels, chart.bodyLabels);
        EXPECT_EQ(same.signCellText, chart.signCellText);
        EXPECT_EQ(same.markerCellText, chart.markerCellText);
        EXPECT_EQ(std::tie(same.ghatiLagnaText, same.horaLagnaText, same.bhavaLagnaText, same.dobText,
                           same.latitudeText, same.longitudeText),
                  std::tie(chart.ghatiLagnaText, chart.horaLagnaText, chart.bhavaLagnaText, chart.dobText,
                           chart.latitudeText, chart.longitudeText));
        EXPECT_EQ(same.bhavaLagnaDetails, chart.bhavaLagnaDetails);
        EXPECT_EQ(cli::ChartToText(birth, computed, chart),
                  cli::ChartToText(birth, computed, chart, std::nullopt, EnglishLanguage()));
    }
}

TEST(ChartInLanguage, HindiWordsInTheirPlaces)
{
    // Every sign of a position text, at its middle and at both edges of the sign.
    for (int sign = 0; sign < kSignCount; ++sign) {
        for (const double within : {0.0, 15.5, 29.99}) {
            const std::string english = ShortPositionOf(30.0 * sign + within);
            const std::string hindi = PositionInWords(english, Hindi());
            EXPECT_EQ(hindi, english.substr(0, 3) + std::string(Hindi().positionSigns[static_cast<std::size_t>(sign)]) +
                                 english.substr(6))
                << english;
        }
    }
    EXPECT_EQ(PositionInWords("22 Aqu 38", Hindi()), "22 कुंभ 38");
    EXPECT_EQ(PositionInWords("22 Xyz 38", Hindi()), "22 Xyz 38");

    EXPECT_EQ(BodyLabelInWords("Saturn (R) ", Hindi()), "शनि (व) ");
    EXPECT_EQ(BodyLabelInWords("Asc", Hindi()), "लग्न");
    EXPECT_EQ(BodyLabelInWords("Ketu", Hindi()), "केतु");
    EXPECT_EQ(BodyLabelInWords("Pluto", Hindi()), "Pluto");
    EXPECT_EQ(CellInWords("\r\nSun\r\nMercury (R) ", Hindi()), "\r\nसूर्य\r\nबुध (व) ");
    EXPECT_EQ(CellInWords("", Hindi()), "");
    EXPECT_EQ(MarkersInWords("\r\n\r\n\r\nBL", Hindi()), "\r\n\r\n\r\nभा.ल.");
    EXPECT_EQ(DateInWords("January/1/1901", Hindi()), "जनवरी/1/1901");
    EXPECT_EQ(DateInWords("December/31/2050", Hindi()), "दिसंबर/31/2050");
    EXPECT_EQ(CoordinateInWords("33° 52' S", Hindi()), "33° 52' दक्षिण");
    EXPECT_EQ(CoordinateInWords("110° 0' W", Hindi()), "110° 0' पश्चिम");
    EXPECT_EQ(CoordinateInWords("77° 12' E", Hindi()), "77° 12' पूर्व");
}

TEST(ChartInLanguage, HindiChartHasTheSameNumbers)
{
    const Language& hindi = *FindLanguage("hi");
    for (const BirthData& birth : Births()) {
        const Chart computed = ComputeChart(birth);
        const ChartTexts chart = FormatChart(computed, birth);
        const ChartTexts shown = InLanguage(chart, computed, hindi);
        const int sign = static_cast<int>(computed.bhavaLagna.sign);
        for (std::size_t body = 0; body < chart.bodyText.size(); ++body)
            EXPECT_EQ(Numbers(shown.bodyText[body]), Numbers(chart.bodyText[body]));
        // The cells hold the same bodies: one line each, in the same places.
        for (std::size_t sign = 0; sign < chart.signCellText.size(); ++sign) {
            EXPECT_EQ(std::count(shown.signCellText[sign].begin(), shown.signCellText[sign].end(), '\n'),
                      std::count(chart.signCellText[sign].begin(), chart.signCellText[sign].end(), '\n'));
            EXPECT_EQ(shown.markerCellText[sign].find("भा.ल.") != std::string::npos,
                      chart.markerCellText[sign].find("BL") != std::string::npos);
        }
        const auto row = HindiSignTable().Row(sign);
        for (std::size_t column = 0; column < row.size(); ++column)
            EXPECT_EQ(shown.bhavaLagnaDetails[column], row[column]);

        // The readable text: every number of the English text, in the same order.
        const std::string english = cli::ChartToText(birth, computed, chart);
        const std::string text = cli::ChartToText(birth, computed, chart, std::nullopt, hindi);
        EXPECT_EQ(Numbers(text), Numbers(english));
        EXPECT_EQ(text.find("Bhava"), std::string::npos);
        EXPECT_NE(text.find("भाव लग्न की राशि " + std::string(HindiChartWords().signNames[static_cast<std::size_t>(
                                                        sign)])),
                  std::string::npos);
        EXPECT_EQ(text.find("टिप्पणी") != std::string::npos,
                  english.find("Note") != std::string::npos);
    }
}

} // namespace
} // namespace tarameru
