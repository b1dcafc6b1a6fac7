#include "core/astro/Retrograde.h"
#include "core/astro/RetrogradeStations.h"

#include <gtest/gtest.h>

#include <chrono>
#include <span>
#include <string>

namespace tarameru {
namespace {

LocalTime MomentOf(const StationMoment& s)
{
    return MakeLocalTime(s.year, s.month, s.day, s.hour, s.minute);
}

double DaysBetween(const StationMoment& from, const StationMoment& to)
{
    return static_cast<double>(MinutesBetween(MomentOf(from), MomentOf(to))) / 1440.0;
}

const char* const planetNames[] = {"Mercury", "Venus", "Mars", "Jupiter", "Saturn"};
constexpr Body kPlanet[] = {Body::Mercury, Body::Venus, Body::Mars, Body::Jupiter, Body::Saturn};

std::string StationText(const StationMoment& s)
{
    return IsoText(MomentOf(s));
}

// The reference station list's rows that the tables carry verbatim, as its records read.
TEST(RetrogradeStations, CarryTheReferenceRowsVerbatim)
{
    struct Row {
        int planet;
        int index; // -1: the last row
        StationMoment retrograde; // year, month, day, hour, minute (UT)
        StationMoment direct;
    };
    const Row rows[] = {
        {0, 0, {1900, 3, 15, 13, 19}, {1900, 4, 7, 18, 42}},
        {0, -1, {2050, 12, 1, 17, 17}, {2050, 12, 21, 11, 33}},
        {1, 0, {1900, 6, 16, 22, 56}, {1900, 7, 30, 2, 44}},
        {1, -1, {2050, 9, 25, 22, 15}, {2050, 11, 6, 19, 4}},
        {2, 0, {1901, 1, 13, 6, 16}, {1901, 4, 4, 7, 21}},
        {2, -1, {2050, 7, 15, 5, 50}, {2050, 9, 13, 9, 41}},
        {3, 0, {1900, 3, 27, 20, 39}, {1900, 7, 29, 1, 35}},
        {3, -1, {2050, 12, 21, 13, 21}, {2051, 4, 21, 23, 46}},
        {4, 0, {1900, 4, 14, 6, 2}, {1900, 9, 2, 14, 39}},
        {4, -1, {2050, 5, 18, 13, 6}, {2050, 10, 6, 11, 5}},
        // Mercury's period of December 2016 is row 368; Jupiter's and Saturn's of 1901 are row 1.
        {0, 368, {2016, 12, 19, 10, 49}, {2017, 1, 8, 9, 39}},
        {3, 1, {1901, 4, 30, 20, 16}, {1901, 8, 30, 20, 59}},
        {4, 1, {1901, 4, 26, 3, 57}, {1901, 9, 14, 0, 9}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(planetNames[r.planet]) + " " + StationText(r.retrograde));
        const auto table = RetrogradeStations(kPlanet[r.planet]);
        ASSERT_FALSE(table.empty());
        const RetrogradePeriod& period = r.index < 0 ? table.back() : table[static_cast<std::size_t>(r.index)];
        EXPECT_EQ(period.retrograde, r.retrograde);
        EXPECT_EQ(period.direct, r.direct);
    }
}

// Row counts, time order, and every period's length and synodic gap within the ranges of the
// reference list (given to a tenth of a day, so each bound is widened by half a tenth).
TEST(RetrogradeStations, CoverEverySynodicCycleOfTheSpan)
{
    struct Shape {
        std::size_t rows;
        double shortest, longest; // retrograde station to direct station, days
        double minGap, maxGap;    // retrograde station to the next one, days
    };
    const Shape shapes[] = {
        {476, 19.4, 24.6, 107.9, 125.7},
        {95, 40.4, 43.6, 579.2, 588.0},
        {71, 59.9, 81.1, 764.4, 810.4},
        {139, 116.7, 124.6, 394.6, 403.3},
        {146, 133.4, 141.9, 376.3, 380.0},
    };
    for (int planet = 0; planet < 5; ++planet) {
        SCOPED_TRACE(planetNames[planet]);
        const Shape& shape = shapes[planet];
        const auto table = RetrogradeStations(kPlanet[planet]);
        ASSERT_EQ(table.size(), shape.rows);
        for (std::size_t i = 0; i < table.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i) + " " + StationText(table[i].retrograde));
            const double length = DaysBetween(table[i].retrograde, table[i].direct);
            EXPECT_GE(length, shape.shortest - 0.05);
            EXPECT_LT(length, shape.longest + 0.05);
            if (i + 1 < table.size()) {
                EXPECT_LT(MomentOf(table[i].direct), MomentOf(table[i + 1].retrograde));
                const double gap = DaysBetween(table[i].retrograde, table[i + 1].retrograde);
                EXPECT_GE(gap, shape.minGap - 0.05);
                EXPECT_LT(gap, shape.maxGap + 0.05);
            }
        }
        // Every date of the input form's years 1901 … 2050 is decided by the table.
        EXPECT_LE(MomentOf(table.front().retrograde), MakeLocalTime(1901, 1, 31));
        EXPECT_GE(MomentOf(table.back().direct), MakeLocalTime(2050, 9, 1));
    }
    for (const Body body : {Body::Sun, Body::Moon, Body::Rahu, Body::Ketu, Body::Ascendant})
        EXPECT_TRUE(RetrogradeStations(body).empty());
}

TEST(IsRetrograde, ComparesCalendarDatesStrictlyBetweenTheStations)
{
    struct Case {
        int planet;
        int year, month, day, hour;
        bool retrograde;
    };
    const Case cases[] = {
        {0, 2016, 12, 19, 0, false},  // Mercury's retrograde station date, any hour
        {0, 2016, 12, 19, 23, false},
        {0, 2016, 12, 20, 0, true},
        {0, 2017, 1, 7, 23, true},
        {0, 2017, 1, 8, 0, false},    // the direct station date
        {3, 1901, 4, 30, 23, false},  // station at 20:16 UT that day: the date decides
        {3, 1901, 5, 1, 0, true},
        {3, 1901, 8, 29, 12, true},
        {3, 1901, 8, 30, 12, false},
        {2, 1901, 1, 1, 12, false},   // before Mars's first listed period
        {2, 1901, 1, 14, 0, true},
        {4, 1901, 9, 13, 23, true},   // Saturn's fixed direct station of 14 September 1901
        {4, 1901, 9, 14, 0, false},
        {0, 1899, 12, 31, 12, false}, // before the tables
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.planet) + " " + IsoText(MakeLocalTime(c.year, c.month, c.day, c.hour)));
        EXPECT_EQ(IsRetrograde(kPlanet[c.planet], MakeLocalTime(c.year, c.month, c.day, c.hour, 30)), c.retrograde);
    }
    for (int planet = 0; planet < 5; ++planet) {
        SCOPED_TRACE(planetNames[planet]);
        for (int month = 1; month <= 12; ++month)
            EXPECT_FALSE(IsRetrograde(kPlanet[planet], MakeLocalTime(2052, month, 15)));
    }
    // The Sun, the Moon, the nodes and the ascendant have no stations: never retrograde.
    EXPECT_FALSE(IsRetrograde(Body::Sun, MakeLocalTime(2016, 12, 25, 12)));
    EXPECT_FALSE(IsRetrograde(Body::Rahu, MakeLocalTime(2016, 12, 25, 12)));
}

// The lookup against a plain scan of every row, on the dates around every station, where an
// off-by-one in the search would show.
TEST(IsRetrograde, AgreesWithAScanOfEveryRowAroundEveryStation)
{
    const auto scan = [](std::span<const RetrogradePeriod> table, LocalTime date) {
        for (const RetrogradePeriod& p : table) {
            const LocalTime r = std::chrono::floor<std::chrono::days>(MomentOf(p.retrograde));
            const LocalTime d = std::chrono::floor<std::chrono::days>(MomentOf(p.direct));
            if (r < date && date < d)
                return true;
        }
        return false;
    };
    for (int planet = 0; planet < 5; ++planet) {
        SCOPED_TRACE(planetNames[planet]);
        const auto table = RetrogradeStations(kPlanet[planet]);
        for (const RetrogradePeriod& p : table) {
            for (const StationMoment& station : {p.retrograde, p.direct}) {
                const LocalTime date = MakeLocalTime(station.year, station.month, station.day, 13);
                for (const int offset : {-1, 0, 1}) {
                    const LocalTime birth = AddDays(date, offset);
                    ASSERT_EQ(IsRetrograde(kPlanet[planet], birth), scan(table, std::chrono::floor<std::chrono::days>(birth)))
                        << IsoText(birth);
                }
            }
        }
    }
}

TEST(RetrogradeFlags, FlagsTheRetrogradePlanetsOfTheDate)
{
    // 1 July 2020: Mercury, Jupiter and Saturn retrograde; Venus (direct since 25 June) and Mars not.
    PerBody<bool> expected{};
    expected[Body::Mercury] = expected[Body::Jupiter] = expected[Body::Saturn] = true;
    EXPECT_EQ(RetrogradeFlags(MakeLocalTime(2020, 7, 1, 10, 15)), expected);
    EXPECT_EQ(RetrogradeFlags(MakeLocalTime(2052, 1, 1)), PerBody<bool>{});
}

} // namespace
} // namespace tarameru
