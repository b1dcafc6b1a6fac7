#include "core/astro/TimeBase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace tarameru {
namespace {


TEST(JulianDayNumber, WorkedDates)
{
    struct Row {
        int month, day, year;
        long expected;
    };
    // Day numbers of the method's own worked examples (noon of the civil date).
    constexpr Row rows[] = {{1, 1, 2000, 2451545}, {12, 31, 1899, 2415020}, {2, 29, 2000, 2451604}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.year << "-" << r.month << "-" << r.day);
        EXPECT_EQ(JulianDayNumber(r.month, r.day, r.year), r.expected);
    }
}

TEST(JulianDayNumber, AgreesWithTheGregorianCalendarEveryDay)
{
    // The Unix epoch 1970-01-01 is Julian day number 2440588. Every day from 1600 to 2400 crosses
    // the century rule (1700, 1800, 1900 are no leap years; 2000 is).
    using namespace std::chrono;
    const sys_days first{year{1600} / January / 1};
    const sys_days last{year{2400} / December / 31};
    for (sys_days day = first; day <= last; day += days{1}) {
        const year_month_day ymd{day};
        const long got = JulianDayNumber(static_cast<int>(static_cast<unsigned>(ymd.month())),
                                         static_cast<int>(static_cast<unsigned>(ymd.day())),
                                         static_cast<int>(ymd.year()));
        ASSERT_EQ(got, day.time_since_epoch().count() + 2440588) << static_cast<int>(ymd.year()) << "-"
                                                                 << static_cast<unsigned>(ymd.month()) << "-"
                                                                 << static_cast<unsigned>(ymd.day());
    }
}

TEST(UniversalTime, ZonePairIsWestPositiveAndDaylightSavingTakesAnHourOff)
{
    struct Row {
        const char* what;
        double localHours;
        int zoneHours, zoneMinutes;
        bool dst;
        double expected;
    };
    const Row rows[] = {
        {"India 06:00", 6.0, -5, -30, false, 0.5},
        {"India 06:00, daylight saving", 6.0, -5, -30, true, -0.5},
        // West longitude, zone one hour east of Greenwich: local − 1 h whatever the hemisphere.
        {"Madrid on CET 10:30", 10.5, -1, 0, false, 9.5},
        {"Madrid on CET 10:30, daylight saving", 10.5, -1, 0, true, 8.5},
        {"Newfoundland 22:00", 22.0, 3, 30, false, 25.5}, // unwrapped past 24
        {"Hawaii 00:15", 0.25, 10, 30, false, 10.75},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_DOUBLE_EQ(UniversalHoursFromZone(r.localHours, r.zoneHours, r.zoneMinutes, r.dst), r.expected);
    }
}

TEST(UniversalTime, DateTimeRollsOverTheCalendar)
{
    struct Row {
        const char* what;
        LocalTime local;
        int zoneHours, zoneMinutes;
        bool dst;
        CivilTime expected;
    };
    const Row rows[] = {
        {"23:30 at −5:30", MakeLocalTime(1975, 3, 7, 23, 30), -5, -30, false, {1975, 3, 7, 18, 0, 0}},
        {"02:00 at −5:30 falls on the previous day", MakeLocalTime(1975, 3, 1, 2, 0), -5, -30, false,
         {1975, 2, 28, 20, 30, 0}},
        {"seconds are dropped", MakeLocalTime(1975, 3, 7, 23, 30, 59), -5, -30, false, {1975, 3, 7, 18, 0, 0}},
        {"new year in the west", MakeLocalTime(1999, 12, 31, 20, 45), 4, 0, false, {2000, 1, 1, 0, 45, 0}},
        {"daylight saving: one hour earlier", MakeLocalTime(1980, 1, 15, 0, 30), -1, 0, true,
         {1980, 1, 14, 22, 30, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(UniversalDateTime(r.local, r.zoneHours, r.zoneMinutes, r.dst), r.expected);
    }
}

TEST(TimeArguments, CenturiesAndDayNumber)
{
    // 2000 January 1, 12:00 UT.
    EXPECT_DOUBLE_EQ(CenturiesSince1900(2451545, 12.0), 1.0);
    EXPECT_DOUBLE_EQ(CenturiesSince2000(2451545, 12.0), 0.0);
    EXPECT_DOUBLE_EQ(DayNumber2000({2000, 1, 1, 12, 0, 0}), 0.0);
    // The worked ascendant example: 1 January 2000, UT 0.5 h.
    EXPECT_NEAR(CenturiesSince1900(2451545, 0.5), 0.9999869, 5e-8);
    // A negative UT keeps the civil date's day number and still lands on the right instant.
    EXPECT_DOUBLE_EQ(CenturiesSince2000(2451545, -6.0), CenturiesSince2000(2451544, 18.0));
}

TEST(TimeArguments, DayNumber2000AgreesWithTheJulianDayNumberFrom1900To2100)
{
    using namespace std::chrono;
    const sys_days first{year{1900} / March / 1};
    const sys_days last{year{2100} / February / 28};
    for (sys_days day = first; day <= last; day += days{7}) {
        const year_month_day ymd{day};
        const CivilTime c{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                          static_cast<int>(static_cast<unsigned>(ymd.day())), 18, 45, 0};
        const double expected = static_cast<double>(day.time_since_epoch().count() + 2440588 - 2451545) - 0.5
                                + 18.75 / 24.0;
        ASSERT_DOUBLE_EQ(DayNumber2000(c), expected) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(SiderealFrame, WorkedExampleValues)
{
    const double t = CenturiesSince1900(2451545, 0.5);
    // 28° 36′ N, 77° 12′ E: longitude −77.2 West positive.
    EXPECT_NEAR(LocalSiderealDegrees(t, 0.5, -77.2), 184.689, 5e-4);
    EXPECT_NEAR(Obliquity(t), 23.43928, 5e-6);
    EXPECT_NEAR(AyanamsaOffset1900(t), -23.85397, 5e-6);
    // 1 January 2000, 12:00 UT, both forms.
    EXPECT_NEAR(AyanamsaOffset1900(1.0), -23.85399, 5e-6);
    EXPECT_NEAR(AyanamsaOffset2000(0.0), -23.85373, 5e-6);
}

TEST(SiderealFrame, SiderealTimeAdvancesAtTheSiderealRateAndStaysBelow360)
{
    // Over one solar day the mean sidereal time gains 360.9856° (3 min 56 s).
    const double t0 = CenturiesSince1900(2451545, 3.0);
    const double t1 = CenturiesSince1900(2451546, 3.0);
    double gain = LocalSiderealDegrees(t1, 3.0, 0.0) - LocalSiderealDegrees(t0, 3.0, 0.0);
    if (gain < 0.0)
        gain += 360.0;
    EXPECT_NEAR(gain, 0.9856, 1e-3);
    for (double ut = -12.0; ut <= 36.0; ut += 1.5) {
        SCOPED_TRACE(ut);
        const double theta = LocalSiderealDegrees(CenturiesSince1900(2451545, ut), ut, -150.0);
        EXPECT_LT(theta, 360.0);
        EXPECT_GE(theta, 0.0);
    }
}

TEST(SiderealFrame, AyanamsaGrowsAboutFiftySecondsAYear)
{
    // The offset becomes more negative with time at the rate of precession (≈ 50.3″ a year),
    // apart from the nutation wobble of up to ±18″.
    const double perCentury = (AyanamsaOffset2000(0.5) - AyanamsaOffset2000(-0.5)) * 3600.0;
    EXPECT_NEAR(perCentury, -5026.0, 40.0);
    // Both forms describe the same offset: they agree within 6″ (the sin L quirk, the
    // rounded constants) across the years.
    for (int year = 1901; year <= 2050; year += 7) {
        SCOPED_TRACE(year);
        const long j = JulianDayNumber(6, 1, year);
        EXPECT_NEAR(AyanamsaOffset1900(CenturiesSince1900(j, 0.0)), AyanamsaOffset2000(CenturiesSince2000(j, 0.0)),
                    6.0 / 3600.0);
    }
}

} // namespace
} // namespace tarameru
