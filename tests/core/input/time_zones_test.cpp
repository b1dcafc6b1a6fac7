/*
 * Checks the fixed time-zone table: Zone_Calculation mapping a list position to its
 * hours-and-minutes pair, and the table's case-blind alphabetical order. It also checks that each
 * display text agrees with its stored offset, and looks up rows by abbreviation.
 */
#include "core/input/TimeZones.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace tarameru {
namespace {

TEST(ZoneCalculation, DeliversTheListedPairs)
{
    struct Case {
        int position;
        ZonePair pair;
    };
    // Pairs are stored with the sign reversed, so Indian Time at 34 holds {-5, -30}. Positions 29
    // and 61 both give {0, 0}.
    const Case cases[] = {
        {29, {0, 0}},    {61, {0, 0}},   {34, {-5, -30}}, {50, {3, 30}}, {52, {-6, -30}},
        {46, {-13, 0}},  {36, {12, 0}},  {56, {-10, -30}}, {57, {-10, -30}}, {58, {-9, -30}},
        {59, {-9, -30}}, {0, {9, 0}},    {70, {8, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(Zone_Calculation(c.position), c.pair);
    }
    // -1 and 71, just outside the list, give nullopt.
    EXPECT_EQ(Zone_Calculation(-1), std::nullopt);
    EXPECT_EQ(Zone_Calculation(71), std::nullopt);
}

TEST(ZoneTable, KeepsItsTextsOrderAndDefault)
{
    const auto& table = TimeZoneTable();
    EXPECT_EQ(table[kDefaultTimeZone].displayText, "Greenwich Mean Time,GMT,0.0");
    EXPECT_EQ(table[11].displayText, "Azores Time, AT, -2.0");
    EXPECT_EQ(table[34].displayText, "Indian Time, IST, +5.3");
    EXPECT_EQ(table[35].displayText, "Int'l Date Line East,IDLE,+12.0");

    // Alphabetical without regard to case, and every text's trailing number is the negated
    // offset, except the hours-and-minutes row of India.
    auto upper = [](std::string_view s) {
        std::string u(s);
        std::transform(u.begin(), u.end(), u.begin(), [](unsigned char ch) { return std::toupper(ch); });
        return u;
    };
    for (int p = 0; p < kTimeZoneCount; ++p) {
        const auto& row = table[static_cast<std::size_t>(p)];
        SCOPED_TRACE(std::string(row.displayText));
        if (p > 0) {
            EXPECT_LE(upper(table[static_cast<std::size_t>(p - 1)].displayText), upper(row.displayText));
        }
        // zoneMinutes is zero or has the same sign as zoneHours, so {-5, -30} means five and a
        // half hours in one direction.
        EXPECT_TRUE(row.zoneMinutes == 0 || (row.zoneMinutes > 0) == (row.zoneHours > 0));
        const double written = std::stod(std::string(row.displayText.substr(row.displayText.rfind(',') + 1)));
        // India's text "+5.3" means 5 h 30 min, while the stored pair computes to 5.5, so that row
        // is skipped.
        if (p != 34) {
            EXPECT_DOUBLE_EQ(written, -(row.zoneHours + row.zoneMinutes / 60.0));
        }
    }
}

TEST(ZoneTable, FindsUniqueAbbreviations)
{
    EXPECT_EQ(ZonePositionOfAbbreviation("IST"), 34);
    EXPECT_EQ(ZonePositionOfAbbreviation("ist"), 34);
    EXPECT_EQ(ZonePositionOfAbbreviation("UT"), 61);
    EXPECT_EQ(ZonePositionOfAbbreviation("cet"), 20);
    // Lookup ignores case and returns nullopt both for an abbreviation two rows share and for one
    // that no row has.
    EXPECT_EQ(ZonePositionOfAbbreviation("NST"), std::nullopt); // two rows
    EXPECT_EQ(ZonePositionOfAbbreviation("XYZ"), std::nullopt);
}

} // namespace
} // namespace tarameru
