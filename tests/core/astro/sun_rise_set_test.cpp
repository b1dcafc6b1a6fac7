#include "core/astro/SunRiseSet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace tarameru {
namespace {

struct Place {
    int latDegrees, latMinutes;
    bool latSouth;
    int lonDegrees, lonMinutes;
    bool lonEast;
    int zoneHours, zoneMinutes;
    bool dst;
};

constexpr Place newYork{40, 43, false, 74, 0, false, 5, 0, true};
constexpr Place newYorkStandard{40, 43, false, 74, 0, false, 5, 0, false};
constexpr Place delhi{28, 36, false, 77, 12, true, -5, -30, false};
constexpr Place sydney{33, 52, true, 151, 12, true, -10, 0, false};
constexpr Place sydneySummer{33, 52, true, 151, 12, true, -10, 0, true};
constexpr Place nullIsland{0, 0, false, 0, 0, true, 0, 0, false};
constexpr Place northCape{70, 0, false, 25, 0, true, -1, 0, false};

SunRequest RequestAt(const Place& p, int year, int month, int day, int hour = 12, int minute = 0)
{
    return SunRequest{year,         month,        day,          hour,   minute,       p.latDegrees, p.latMinutes,
                      p.latSouth,   p.lonDegrees, p.lonMinutes, p.lonEast, p.zoneHours, p.zoneMinutes, p.dst};
}

std::string Clock(LocalTime t)
{
    return IsoText(t).substr(11, 5);
}

// Sunrise and sunset of one date; a time of "" is not checked. Each row is computed at several
// birth hours and minutes, none of which may change the result (the daylight-saving hour applies
// on every date, so the changeover Sundays no longer depend on the birth hour).
TEST(CalcSunRiseSet, GivesTheClockTimesOfTheAlmanacModel)
{
    struct Case {
        const char* what;
        Place place;
        int year, month, day;
        const char* sunrise;
        const char* sunset;
    };
    const Case cases[] = {
        {"New York, summer, clock one hour ahead", newYork, 1995, 7, 4, "05:29", "20:31"},
        // Daylight saving ticked in January: the clock is one hour ahead all the same.
        {"New York, winter, clock one hour ahead", newYork, 1995, 1, 4, "08:20", "17:41"},
        {"New York, winter, standard time", newYorkStandard, 1995, 1, 4, "07:20", "16:41"},
        {"New York, Sunday 5 April 1992", newYork, 1992, 4, 5, "06:33", "19:25"},
        {"New York, Sunday 25 October 1992", newYork, 1992, 10, 25, "07:18", "18:02"},
        {"New York, Saturday 4 April 1992", newYork, 1992, 4, 4, "06:35", ""},
        {"New York, Monday 26 October 1992", newYork, 1992, 10, 26, "07:19", ""},
        {"Delhi, winter", delhi, 2000, 1, 15, "07:15", "17:45"},
        {"Delhi, solstice", delhi, 2000, 6, 21, "05:24", "19:22"},
        // 5 h 59.7 min rounds to a minute of 60, which carries into the hour.
        {"Delhi, 12 April", delhi, 2000, 4, 12, "06:00", ""},
        {"Sydney, southern summer", sydney, 1990, 12, 21, "04:40", "19:05"},
        {"Sydney, southern summer, daylight saving", sydneySummer, 1990, 12, 21, "05:40", "20:05"},
        {"0° 0′, 1 January", nullIsland, 2001, 1, 1, "05:59", "18:07"},
    };
    for (const Case& c : cases) {
        for (const int hour : {0, 1, 2, 23}) {
            for (const int minute : {0, 59}) {
                SCOPED_TRACE(std::string(c.what) + " at birth hour " + std::to_string(hour) + ":"
                             + std::to_string(minute));
                const SunTimes times = CalcSunRiseSet(RequestAt(c.place, c.year, c.month, c.day, hour, minute));
                EXPECT_EQ(std::chrono::floor<std::chrono::days>(times.sunrise), MakeLocalTime(c.year, c.month, c.day));
                EXPECT_EQ(std::chrono::floor<std::chrono::days>(times.sunset), MakeLocalTime(c.year, c.month, c.day));
                EXPECT_EQ(Clock(times.sunrise), c.sunrise);
                if (*c.sunset != '\0') {
                    EXPECT_EQ(Clock(times.sunset), c.sunset);
                }
                EXPECT_FALSE(times.sunriseSubstituted);
                EXPECT_FALSE(times.sunsetSubstituted);
            }
        }
    }
}

TEST(CalcSunRiseSet, KeepsBothEventsOnTheDateAskedFor)
{
    // A zone twelve hours east of the meridian puts the sunset past midnight: it stays on the
    // same date (and reads earlier than the sunrise), as does the sunrise of a zone far west.
    const Place farEast{0, 0, false, 0, 0, true, -12, 0, false};
    const Place farWest{0, 0, false, 0, 0, true, 12, 0, false};
    for (const Place& place : {farEast, farWest}) {
        const SunTimes times = CalcSunRiseSet(RequestAt(place, 2001, 12, 31));
        const LocalTime date = MakeLocalTime(2001, 12, 31);
        EXPECT_GE(times.sunrise, date);
        EXPECT_LT(times.sunrise, AddDays(date, 1));
        EXPECT_GE(times.sunset, date);
        EXPECT_LT(times.sunset, AddDays(date, 1));
        EXPECT_LT(times.sunset, times.sunrise);
    }
    // Twelve hours from the Greenwich clock, wrapped into the same date.
    const SunTimes greenwich = CalcSunRiseSet(RequestAt(nullIsland, 2001, 12, 31));
    EXPECT_EQ(CalcSunRiseSet(RequestAt(farEast, 2001, 12, 31)).sunset, greenwich.sunset - std::chrono::hours{12});
    EXPECT_EQ(CalcSunRiseSet(RequestAt(farWest, 2001, 12, 31)).sunrise, greenwich.sunrise + std::chrono::hours{12});
}

TEST(CalcSunRiseSet, SubstitutesSixHoursFromTransitWhenTheSunNeverCrossesTheHorizon)
{
    // Midnight Sun at 70° N: six hours of hour angle either side of the transit, reported.
    const SunTimes polarDay = CalcSunRiseSet(RequestAt(northCape, 1990, 6, 21));
    EXPECT_TRUE(polarDay.sunriseSubstituted);
    EXPECT_TRUE(polarDay.sunsetSubstituted);
    EXPECT_EQ(IsoText(polarDay.sunrise), "1990-06-21T05:21:00");
    EXPECT_EQ(IsoText(polarDay.sunset), "1990-06-21T17:21:00");

    // Polar night at the same place: twelve hours apart, give or take the minute the Sun's right
    // ascension moves between the two events, which are computed half a day apart.
    const SunTimes polarNight = CalcSunRiseSet(RequestAt(northCape, 1990, 12, 21));
    EXPECT_TRUE(polarNight.sunriseSubstituted);
    EXPECT_TRUE(polarNight.sunsetSubstituted);
    EXPECT_NEAR(MinutesBetween(polarNight.sunrise, polarNight.sunset), 720, 1);

    // Just south of the polar circle the Sun still sets at midsummer.
    const Place southOfCircle{65, 0, false, 25, 0, true, -1, 0, false};
    const SunTimes short_night = CalcSunRiseSet(RequestAt(southOfCircle, 1990, 6, 21));
    EXPECT_FALSE(short_night.sunriseSubstituted);
    EXPECT_FALSE(short_night.sunsetSubstituted);
    EXPECT_GT(MinutesBetween(short_night.sunrise, short_night.sunset), 20 * 60);
}

TEST(SunRiseSetParts, ZoneOffsetTakesItsSignFromTheZoneHours)
{
    EXPECT_DOUBLE_EQ(ZoneOffsetHours(-5, -30), 5.5);
    EXPECT_DOUBLE_EQ(ZoneOffsetHours(-9, -30), 9.5);
    EXPECT_DOUBLE_EQ(ZoneOffsetHours(3, 30), -3.5);
    EXPECT_DOUBLE_EQ(ZoneOffsetHours(5, 0), -5.0);
    EXPECT_DOUBLE_EQ(ZoneOffsetHours(0, 0), 0.0);
}

TEST(SunRiseSetParts, CountsDaysFromTheFirstOfJanuary)
{
    EXPECT_EQ(DayNumber(2001, 1, 1), 0);
    EXPECT_EQ(DayNumber(2000, 12, 31), 365);
    EXPECT_EQ(DayNumber(1999, 12, 31), 364);
    EXPECT_EQ(DayNumber(2000, 3, 1), 60);
    EXPECT_EQ(DayNumber(1900, 3, 1), 59); // 1900 is no leap year
}

TEST(SunRiseSetParts, RoundsToTheMinuteAndWrapsMidnight)
{
    struct Case {
        double hours;
        HourMinute clock;
    };
    const Case cases[] = {
        {0.0, {0, 0}},
        {12.5, {12, 30}},
        {5.0 + 59.7 / 60.0, {6, 0}},    // minute 60 carries into the hour
        {23.99, {23, 59}},
        {23.0 + 59.6 / 60.0, {0, 0}},   // the carry reaches 24, which is midnight
        {24.000003, {0, 0}},            // 24 straight from the whole part
        {6.0 + 29.49 / 60.0, {6, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(HourMinuteOf(c.hours), c.clock);
    }
}

TEST(SunRequestFor, MovesTheDateByTheCalendarAndKeepsThePlace)
{
    BirthData birth;
    birth.year = 2000;
    birth.month = 3;
    birth.day = 1;
    birth.hour = 7;
    birth.latDegrees = 28;
    birth.latMinutes = 36;
    birth.lonDegrees = 77;
    birth.lonMinutes = 12;
    birth.lonEast = true;
    birth.zoneHours = -5;
    birth.zoneMinutes = -30;
    birth.dst = true;

    const SunRequest before = SunRequestFor(birth, -1);
    EXPECT_EQ(before.year, 2000);
    EXPECT_EQ(before.month, 2);
    EXPECT_EQ(before.day, 29);
    EXPECT_EQ(before.zoneMinutes, -30);
    EXPECT_TRUE(before.dst);
    EXPECT_EQ(before.lonMinutes, 12);

    birth.month = 12;
    birth.day = 31;
    const SunRequest after = SunRequestFor(birth, 1);
    EXPECT_EQ(after.year, 2001);
    EXPECT_EQ(after.month, 1);
    EXPECT_EQ(after.day, 1);
}

} // namespace
} // namespace tarameru
