/*
 * Tests the step that fills every body's sidereal longitude: the Kepler solver, longitudes from
 * the element table at the J2000 epoch, the shift to the equinox of date, and the mean lunar node
 * with its Rahu and Ketu wrap. Each chart test builds BirthData, runs ComputeAscendant and
 * ComputeMoon on it, and passes both results with an instant into ComputePlanetPositions, so those
 * two steps must come first. Every birth uses one fixed place; only the date, clock, zone and
 * daylight-saving flag vary between cases.
 */
#include "core/astro/Ascendant.h"
#include "core/astro/Moon.h"
#include "core/astro/Planets.h"
#include "core/astro/TimeBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace tarameru {
namespace {

// The zone fields take the sign the tests use: India is -5, -30 (5 h 30 min ahead of Greenwich),
// and places west of Greenwich are positive. latSouth keeps its default.
BirthData Birth(int year, int month, int day, int hour, int minute, int zoneHours, int zoneMinutes, bool dst = false)
{
    BirthData b;
    b.year = year;
    b.month = month;
    b.day = day;
    b.hour = hour;
    b.minute = minute;
    b.latDegrees = 28;
    b.latMinutes = 36;
    b.lonDegrees = 77;
    b.lonMinutes = 12;
    b.lonEast = true;
    b.zoneHours = zoneHours;
    b.zoneMinutes = zoneMinutes;
    b.dst = dst;
    return b;
}

PlanetStep BirthPositions(const BirthData& b)
{
    // The ascendant and Moon come from the same BirthData. The planet step copies their longitudes
    // rather than computing its own, as a later test checks.
    return ComputePlanetPositions(PlanetMode::Birth, b.birthInstant(), b, ComputeAscendant(b), ComputeMoon(b));
}

TEST(Kepler, SolvesKeplersEquation)
{
    struct Row {
        double meanAnomaly, eccentricity;
    };
    constexpr Row rows[] = {{0.0, 0.2056}, {0.3, 0.2056}, {3.0, 0.2056}, {3.1415, 0.0934}, {5.9, 0.0484},
                            {6.2831, 0.0167}, {1.0, 0.0}, {2.5, 0.0068}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "M " << r.meanAnomaly << " e " << r.eccentricity);
        const double nu = SolveKepler(r.meanAnomaly, r.eccentricity);
        ASSERT_GE(nu, 0.0);
        ASSERT_LT(nu, 2.0 * kPi);
        // Back from the true to the eccentric and the mean anomaly.
        const double e = r.eccentricity;
        // Recovers the eccentric anomaly E from tan(E/2) = sqrt((1−e)/(1+e))·tan(ν/2). atan
        // returns E in (−π, π), so the mean anomaly can come out negative, and the next lines wrap
        // it up by one turn.
        const double ecc = 2.0 * std::atan(std::sqrt((1.0 - e) / (1.0 + e)) * std::tan(nu / 2.0));
        double mean = ecc - e * std::sin(ecc);
        if (mean < 0.0)
            mean += 2.0 * kPi;
        // remainder folds the difference into [−π, π]. An input of M = 0 that comes back as a
        // value just below 2π therefore still counts as a match.
        EXPECT_NEAR(std::remainder(mean - r.meanAnomaly, 2.0 * kPi), 0.0, 1e-11);
    }
}

TEST(Kepler, NonFiniteArgumentEndsTheIteration)
{
    // A NaN makes every convergence comparison false, so the solver has to stop by itself. The
    // test asks only that the NaN comes back out.
    EXPECT_TRUE(std::isnan(SolveKepler(std::nan(""), 0.2)));
}

TEST(Planets, TropicalJ2000LongitudesAtTheEpoch)
{
    // d = 0, 2000 January 1, 12:00: the values the element table gives (J2000 equinox).
    struct Row {
        OrbitSlot slot;
        const char* name;
        double expected;
    };
    const Row rows[] = {{OrbitSlot::Earth, "Sun", 280.380},    {OrbitSlot::Mercury, "Mercury", 271.906},
                        {OrbitSlot::Venus, "Venus", 241.578},  {OrbitSlot::Mars, "Mars", 327.983},
                        {OrbitSlot::Jupiter, "Jupiter", 25.361}, {OrbitSlot::Saturn, "Saturn", 40.215}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A tolerance of 5e-4° is half a unit in the last printed digit of the expected values.
        EXPECT_NEAR(EclipticLongitude(r.slot, 0.0), r.expected, 5e-4);
    }
}

TEST(Planets, SunAndPlanetsAreCarriedToTheEquinoxOfDate)
{
    // A birth on 10 March 1901, 12:00 at Greenwich: T ≈ −0.988, so the J2000 frame stands 1.38°
    // ahead of the equinox of date, on which the ayanamsa is counted.
    const BirthData b = Birth(1901, 3, 10, 12, 0, 0, 0);
    const AscendantStep asc = ComputeAscendant(b);
    const PlanetStep step = BirthPositions(b);
    const double d = DayNumber2000({1901, 3, 10, 12, 0, 0});
    const double ayanamsa = std::fabs(asc.ayanamsaOffset1900);

    struct Row {
        Body body;
        OrbitSlot slot;
    };
    constexpr Row rows[] = {
        {Body::Sun, OrbitSlot::Earth}, {Body::Mercury, OrbitSlot::Mercury}, {Body::Saturn, OrbitSlot::Saturn}};
    for (const Row& r : rows) {
        SCOPED_TRACE(Index(r.body));
        // This is the longitude the J2000 frame gives against the birth ayanamsa. The step's
        // result must lie 1.3806° behind it for the Sun and for the planets alike. That figure is
        // about 98.8 years of precession at roughly 50.3″ a year. fabs makes the check independent
        // of the sign in which the offset is stored.
        const double j2000Frame = Normalize360(EclipticLongitude(r.slot, d) - ayanamsa);
        EXPECT_NEAR(std::remainder(step.bodyLongitude[r.body] - j2000Frame, 360.0), -1.3806,
                    2e-3);
    }
}

TEST(Planets, RahuIsTheMeanLunarNodeOfDate)
{
    // At d = 0 only the constant term of the mean-node formula is left.
    EXPECT_DOUBLE_EQ(MeanLunarNode(0.0), 125.0445479);
    // 1 January 2000, 12:00 UT (17:30 in India).
    const BirthData b = Birth(2000, 1, 1, 17, 30, -5, -30);
    const AscendantStep asc = ComputeAscendant(b);
    const PlanetStep step = BirthPositions(b);
    EXPECT_NEAR(step.bodyLongitude[Body::Rahu] + std::fabs(asc.ayanamsaOffset1900), 125.0445479, 1e-9);
    EXPECT_NEAR(step.bodyLongitude[Body::Ketu], step.bodyLongitude[Body::Rahu] + 180.0, 1e-9);

    // The node regresses 19.35° a year; Ketu stays opposite, both in 0 ≤ L < 360, across the years.
    for (int year = 1901; year <= 2050; year += 3) {
        SCOPED_TRACE(year);
        const PlanetStep s = BirthPositions(Birth(year, 8, 20, 4, 0, 0, 0));
        const double rahu = s.bodyLongitude[Body::Rahu];
        const double ketu = s.bodyLongitude[Body::Ketu];
        EXPECT_GE(rahu, 0.0);
        EXPECT_LT(rahu, 360.0);
        EXPECT_GE(ketu, 0.0);
        EXPECT_LT(ketu, 360.0);
        // remainder accepts a difference of either +180° or −180°, because Ketu may have wrapped
        // below Rahu.
        EXPECT_NEAR(std::remainder(ketu - rahu - 180.0, 360.0), 0.0, 1e-9);
    }
}

TEST(Planets, NodesWrapIntoTheCircle)
{
    struct Row {
        double meanNode, offset, rahu, ketu;
    };
    // Each rahu is meanNode + offset brought into 0 … 360, and ketu is rahu + 180 brought into the
    // same range. For example, 10 − 23.85 = −13.85 becomes 346.15 with Ketu at 166.15, and 278 +
    // 180 = 458 becomes 98.
    constexpr Row rows[] = {
        {203.5, -23.5, 180.0, 0.0},     // Ketu at exactly 0°, in Aries
        {10.0, -23.85, 346.15, 166.15}, // Rahu wraps below 0°
        {300.0, -22.0, 278.0, 98.0},    // Ketu wraps past 360°
        {23.85, -23.85, 0.0, 180.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.meanNode);
        const LunarNodes nodes = SiderealNodes(r.meanNode, r.offset);
        EXPECT_NEAR(nodes.rahu, r.rahu, 1e-12);
        EXPECT_NEAR(nodes.ketu, r.ketu, 1e-12);
        EXPECT_LT(nodes.ketu, 360.0);
    }
    // 203.5 − 23.5 + 180 is exactly 360 in binary, so exact equality proves that a full turn is
    // mapped to 0.
    EXPECT_EQ(SiderealNodes(203.5, -23.5).ketu, 0.0); // exactly 0: Aries, not 360
    // A Rahu a hair below 0 would be 360 after adding a turn, which is no longitude: it is 0.
    EXPECT_EQ(SiderealNodes(23.85, -(23.85 + 1e-14)).rahu, 0.0);
}

TEST(Planets, UniversalDateRollsBackAndDaylightSavingTakesAnHourOff)
{
    struct Row {
        const char* what;
        BirthData local;
        BirthData greenwich; // the same instant on the Greenwich clock
    };
    const Row rows[] = {
        {"02:00 in India is 20:30 UT the day before", Birth(1980, 3, 1, 2, 0, -5, -30),
         Birth(1980, 2, 29, 20, 30, 0, 0)},
        {"daylight saving on CET", Birth(1985, 7, 1, 0, 45, -1, 0, true), Birth(1985, 6, 30, 22, 45, 0, 0)},
        {"west of Greenwich over the new year", Birth(1999, 12, 31, 21, 15, 5, 0), Birth(2000, 1, 1, 2, 15, 0, 0)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const AscendantStep asc = ComputeAscendant(r.local);
        const MoonStep moon = ComputeMoon(r.local);
        // The ascendant and Moon from the local row are passed to both calls. Only the instant
        // differs between them, and it must give bit-equal longitudes. In the first row, 02:00 at
        // 5 h 30 min ahead is 20:30 on 29 February, since 1980 is a leap year. CET with daylight
        // saving is 2 h ahead of Greenwich.
        const PlanetStep local = ComputePlanetPositions(PlanetMode::Birth, r.local.birthInstant(), r.local, asc, moon);
        const PlanetStep greenwich =
            ComputePlanetPositions(PlanetMode::Birth, r.greenwich.birthInstant(), r.greenwich, asc, moon);
        for (const Body body : kBodies) {
            SCOPED_TRACE(Index(body));
            EXPECT_DOUBLE_EQ(local.bodyLongitude[body], greenwich.bodyLongitude[body]);
        }
    }
}

TEST(Planets, SecondsOfTheMomentAreIgnored)
{
    const BirthData b = Birth(1975, 3, 7, 14, 5, -5, -30);
    const AscendantStep asc = ComputeAscendant(b);
    const MoonStep moon = ComputeMoon(b);
    const PlanetStep whole = ComputePlanetPositions(PlanetMode::Birth, MakeLocalTime(1975, 3, 7, 14, 5, 0), b, asc, moon);
    const PlanetStep late = ComputePlanetPositions(PlanetMode::Birth, MakeLocalTime(1975, 3, 7, 14, 5, 59), b, asc, moon);
    // Whole arrays are compared exactly: 59 seconds within the same minute must change no body at
    // all.
    EXPECT_EQ(whole.bodyLongitude, late.bodyLongitude);
}

TEST(Planets, LongitudesStayInOneTurnAndTakeTheEarlierSteps)
{
    const BirthData b = Birth(1975, 3, 7, 14, 5, -5, -30);
    const AscendantStep asc = ComputeAscendant(b);
    const MoonStep moon = ComputeMoon(b);
    const PlanetStep step = ComputePlanetPositions(PlanetMode::Birth, b.birthInstant(), b, asc, moon);

    // Exact equality shows that the Moon and ascendant are taken over unchanged from the earlier
    // steps.
    EXPECT_EQ(step.bodyLongitude[Body::Moon], moon.longitude);
    EXPECT_EQ(step.bodyLongitude[Body::Ascendant], asc.longitude);
    for (const Body body : kBodies) {
        SCOPED_TRACE(Index(body));
        EXPECT_GE(step.bodyLongitude[body], 0.0);
        EXPECT_LT(step.bodyLongitude[body], 360.0);
    }
    // In Birth mode sunAtSunrise is left at 0.
    EXPECT_EQ(step.sunAtSunrise, 0.0);
}

TEST(Planets, ReferenceModeGivesTheSunAtTheReferenceMomentAndKeepsTheBirthSteps)
{
    const BirthData b = Birth(1975, 3, 7, 14, 5, -5, -30);
    const AscendantStep asc = ComputeAscendant(b);
    const MoonStep moon = ComputeMoon(b);
    const PlanetStep birth = ComputePlanetPositions(PlanetMode::Birth, b.birthInstant(), b, asc, moon);
    const LocalTime sunrise = MakeLocalTime(1975, 3, 7, 6, 37);
    // Reference mode is handed the sunrise instant together with the birth's own ascendant and
    // Moon steps.
    const PlanetStep reference = ComputePlanetPositions(PlanetMode::Reference, sunrise, b, asc, moon);

    EXPECT_DOUBLE_EQ(reference.sunAtSunrise, reference.bodyLongitude[Body::Sun]);
    // The Sun moves about 0.99° a day: 7 h 28 min before birth it stood about 0.31° further back.
    EXPECT_NEAR(birth.bodyLongitude[Body::Sun] - reference.sunAtSunrise, 0.309, 0.01);
    // The Moon and ascendant are not recomputed for the reference moment; they stay those of the
    // birth steps passed in.
    EXPECT_EQ(reference.bodyLongitude[Body::Moon], birth.bodyLongitude[Body::Moon]);
    EXPECT_EQ(reference.bodyLongitude[Body::Ascendant], birth.bodyLongitude[Body::Ascendant]);
    // The ayanamsa stays the birth moment's: the reference Sun equals a birth-mode Sun at sunrise.
    const PlanetStep atSunrise = ComputePlanetPositions(PlanetMode::Birth, sunrise, b, asc, moon);
    EXPECT_EQ(atSunrise.bodyLongitude, reference.bodyLongitude);
}

} // namespace
} // namespace tarameru
