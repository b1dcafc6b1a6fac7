/*
 * Checks the ascendant and Moon longitudes against worked examples and a published ephemeris, and
 * checks how both handle time zones, daylight saving, southern latitudes and date changes. `Birth`
 * builds every input, turning a zone's list position into hours and minutes through
 * `Zone_Calculation`, so all tests reach `ComputeAscendant` and `ComputeMoon` through the same
 * fields. Other tests check properties rather than fixed values: the ascendant passes every sign
 * in a day, and the Moon stays in range and moves 11.5° to 15.5° a day.
 */
#include "core/astro/Ascendant.h"
#include "core/astro/Moon.h"
#include "core/astro/TimeBase.h"
#include "core/input/TimeZones.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarameru {
namespace {

// `.value()` ends the test with an exception if the zone position is not in the list.
BirthData Birth(int year, int month, int day, int hour, int minute, int latD, int latM, bool south, int lonD, int lonM,
                bool east, int zonePosition, bool dst = false)
{
    BirthData b;
    b.year = year;
    b.month = month;
    b.day = day;
    b.hour = hour;
    b.minute = minute;
    b.latDegrees = latD;
    b.latMinutes = latM;
    b.latSouth = south;
    b.lonDegrees = lonD;
    b.lonMinutes = lonM;
    b.lonEast = east;
    const ZonePair zone = Zone_Calculation(zonePosition).value();
    b.zoneHours = zone.zoneHours;
    b.zoneMinutes = zone.zoneMinutes;
    b.dst = dst;
    return b;
}

// Positions in the zone list read by `Zone_Calculation`, not hour offsets.
constexpr int kIndianTime = 34;
constexpr int kCentralEuropeanTime = 20;
constexpr int kGreenwich = 29;

// New Delhi, 1 January 2000, 06:00 IST: the worked example of the method.
BirthData Delhi2000()
{
    return Birth(2000, 1, 1, 6, 0, 28, 36, false, 77, 12, true, kIndianTime);
}

TEST(Ascendant, WorkedExampleNewDelhi2000)
{
    const BirthData b = Delhi2000();
    const double t = CenturiesSince1900(JulianDayNumber(1, 1, 2000), 0.5);
    EXPECT_NEAR(TropicalAscendant(LocalSiderealDegrees(t, 0.5, GeoLongitude(b)), Obliquity(t), GeoLatitude(b)), 261.898,
                5e-4);

    const AscendantStep step = ComputeAscendant(b);
    // The sidereal result is the tropical ascendant plus this offset: 261.898 − 23.854 = 238.044,
    // which is 28.044° into the eighth sign.
    EXPECT_NEAR(step.ayanamsaOffset1900, -23.85397, 5e-6);
    EXPECT_NEAR(step.longitude, 238.044, 5e-4); // 28° 2′ Scorpio
}

TEST(Ascendant, ZoneDirectionComesFromTheZoneNotTheHemisphere)
{
    // Madrid (40° 25′ N, 3° 42′ W) on Central European Time, 15 January 1980, 10:30: 09:30 UT.
    // A published ephemeris gives the rising degree 07 Aqu 37 (307.62°); taking the zone's direction
    // from the West longitude instead would compute 11:30 UT and give 28 Pis 17.
    const BirthData madrid = Birth(1980, 1, 15, 10, 30, 40, 25, false, 3, 42, false, kCentralEuropeanTime);
    const double rising = ComputeAscendant(madrid).longitude;
    // The bounds accept anything within the minute 307° 37′, so rounding below a minute does not
    // matter.
    EXPECT_GE(rising, 307.0 + 37.0 / 60.0);
    EXPECT_LT(rising, 307.0 + 38.0 / 60.0);

    // The same instant written as 09:30 Greenwich time gives the same ascendant.
    const BirthData greenwich = Birth(1980, 1, 15, 9, 30, 40, 25, false, 3, 42, false, kGreenwich);
    // Exact equality holds only if both inputs reach the same universal time.
    EXPECT_DOUBLE_EQ(ComputeAscendant(madrid).longitude, ComputeAscendant(greenwich).longitude);
}

TEST(Ascendant, DaylightSavingIsOneHourEarlierInBothHemispheres)
{
    struct Row {
        const char* what;
        BirthData withDst;
        BirthData hourEarlier;
    };
    // Each row pairs a birth with DST against the same clock time an hour earlier without it; the
    // Sydney row also crosses midnight back to 19 January.
    const Row rows[] = {
        {"Madrid, West", Birth(1980, 7, 15, 11, 30, 40, 25, false, 3, 42, false, kCentralEuropeanTime, true),
         Birth(1980, 7, 15, 10, 30, 40, 25, false, 3, 42, false, kCentralEuropeanTime)},
        {"New Delhi, East", Birth(2000, 1, 1, 6, 0, 28, 36, false, 77, 12, true, kIndianTime, true),
         Birth(2000, 1, 1, 5, 0, 28, 36, false, 77, 12, true, kIndianTime)},
        {"Sydney, South East", Birth(1995, 1, 20, 0, 10, 33, 52, true, 151, 12, true, 8, true),
         Birth(1995, 1, 19, 23, 10, 33, 52, true, 151, 12, true, 8)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_NEAR(ComputeAscendant(r.withDst).longitude, ComputeAscendant(r.hourEarlier).longitude, 1e-9);
        EXPECT_NEAR(ComputeMoon(r.withDst).longitude, ComputeMoon(r.hourEarlier).longitude, 1e-9);
    }
}

TEST(Ascendant, RisesThroughEveryLongitudeInOneDayAndStaysInRange)
{
    // Every 10 minutes the ascendant moves forward (roughly 2° to 4° at 52° N) and passes all twelve
    // signs in a sidereal day; also near the poles it stays a valid longitude.
    struct Row {
        int latDegrees;
        bool south;
    };
    constexpr Row rows[] = {{52, false}, {0, false}, {33, true}, {66, false}, {89, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.latDegrees << (r.south ? " S" : " N"));
        double travelled = 0.0;
        double previous = ComputeAscendant(Birth(2010, 6, 1, 0, 0, r.latDegrees, 0, r.south, 0, 0, true, kGreenwich))
                              .longitude;
        // 144 steps of ten minutes; at 1440 minutes the day becomes 2 and the clock 00:00.
        for (int minutes = 10; minutes <= 24 * 60; minutes += 10) {
            const AscendantStep step = ComputeAscendant(
                Birth(2010, 6, 1 + minutes / 1440, minutes / 60 % 24, minutes % 60, r.latDegrees, 0, r.south, 0, 0,
                      true, kGreenwich));
            ASSERT_GE(step.longitude, 0.0);
            ASSERT_LT(step.longitude, 360.0);
            // A move across 0° is unwrapped: from 359° to 2° gives −357 + 360 = 3°.
            double move = step.longitude - previous;
            if (move < 0.0)
                move += 360.0;
            travelled += move;
            previous = step.longitude;
        }
        if (r.latDegrees < 66) { // inside the polar circles parts of the ecliptic never rise
            // Twenty-four solar hours are slightly more than one sidereal day, so the ascendant
            // travels one full circle plus about one degree.
            EXPECT_NEAR(travelled, 361.0, 3.0);
        }
    }
}

TEST(Ascendant, SouthernLatitudeMirrorsTheFormula)
{
    // Only φ changes sign: at the equator north and south give the same point.
    const BirthData north = Birth(1990, 3, 3, 8, 0, 0, 0, false, 36, 49, true, 12);
    // At 0° latitude the south flag flips the sign of zero, so the result must not change at all.
    BirthData south = north;
    south.latSouth = true;
    EXPECT_DOUBLE_EQ(ComputeAscendant(north).longitude, ComputeAscendant(south).longitude);
    // A small nonzero southern latitude must change the result, so the flag is not simply ignored.
    BirthData nairobi = north;
    nairobi.latDegrees = 1;
    nairobi.latMinutes = 17;
    nairobi.latSouth = true;
    EXPECT_NE(ComputeAscendant(nairobi).longitude, ComputeAscendant(north).longitude);
}

TEST(Moon, WorkedExampleJ2000)
{
    // Checking the part above 218.3164591 on its own separates an error in the periodic terms from
    // one in the constant.
    EXPECT_NEAR(MoonTropicalLongitude(0.0) - 218.3164591, 4.99964, 5e-6);
    EXPECT_NEAR(MoonTropicalLongitude(0.0), 223.31610, 5e-6);

    // 1 January 2000, 12:00 at Greenwich: T₂₀₀₀ = 0.
    const MoonStep step = ComputeMoon(Birth(2000, 1, 1, 12, 0, 51, 28, false, 0, 0, true, kGreenwich));
    // 223.31610 − 199.46238 = 23.85372, close to the shift seen in the Delhi example on the same
    // date.
    EXPECT_NEAR(step.longitude, 199.46238, 5e-6); // 19° 27′ 44″ Libra
}

TEST(Moon, UniversalTimeOutsideTheDayKeepsTheCivilDate)
{
    // 00:30 in India is 19:00 UT on the day before; 22:00 in Newfoundland is 01:30 UT on the day after.
    struct Row {
        const char* what;
        BirthData local;
        BirthData greenwich;
    };
    const Row rows[] = {
        {"India after midnight", Birth(1975, 3, 1, 0, 30, 28, 36, false, 77, 12, true, kIndianTime),
         Birth(1975, 2, 28, 19, 0, 28, 36, false, 77, 12, true, kGreenwich)},
        {"Newfoundland late evening", Birth(1960, 12, 31, 22, 0, 47, 34, false, 52, 43, false, 50),
         Birth(1961, 1, 1, 1, 30, 47, 34, false, 52, 43, false, kGreenwich)},
    };
    // Each local birth must equal the same instant written in Greenwich time, with the date moved
    // back or forward.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_NEAR(ComputeMoon(r.local).longitude, ComputeMoon(r.greenwich).longitude, 1e-9);
        EXPECT_NEAR(ComputeAscendant(r.local).longitude, ComputeAscendant(r.greenwich).longitude, 1e-9);
    }
}

TEST(Moon, StaysInRangeAndMovesAboutThirteenDegreesADay)
{
    // Twelve years, 1901 to 2044 in steps of 13; each compares noon on 10 and 11 May.
    for (int year = 1901; year <= 2050; year += 13) {
        SCOPED_TRACE(year);
        const MoonStep today = ComputeMoon(Birth(year, 5, 10, 12, 0, 0, 0, false, 0, 0, true, kGreenwich));
        const MoonStep tomorrow = ComputeMoon(Birth(year, 5, 11, 12, 0, 0, 0, false, 0, 0, true, kGreenwich));
        EXPECT_GE(today.longitude, 0.0);
        EXPECT_LT(today.longitude, 360.0);
        // Unwraps a move across 0° as in the ascendant test.
        double move = tomorrow.longitude - today.longitude;
        if (move < 0.0)
            move += 360.0;
        EXPECT_GT(move, 11.5);
        EXPECT_LT(move, 15.5);
    }
}

} // namespace
} // namespace tarameru
