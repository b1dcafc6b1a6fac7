#include "core/precise/Ayanamsa.h"

#include <gtest/gtest.h>

namespace {

using namespace tarameru::precise;

constexpr double kArcsec = 1.0 / 3600.0;

// Swiss Ephemeris 2.10 (SE_SIDM_LAHIRI, data files) at 1901-01-01 0h, 1956-03-21 0h, J2000.0 and
// 2050-01-01 0h TT: the mean ayanamsa (SEFLG_NONUT), the true one, and the mean node (tropical, mean
// equinox of date). From `build-precise-check/precise-check --pins` (tools/precise-check).
struct Pin {
    double jdTT;
    double meanAyanamsa;
    double trueAyanamsa;
    double meanNode;
};
// clang-format off
constexpr Pin kPins[] = {
    {2415385.5, 22.474483805, 22.478731696, 239.8282974},
    {2435553.5, 23.245560955, 23.250221199, 251.8551064},
    {2451545.0, 23.857092325, 23.853222456, 125.0445550},
    {2469807.5, 24.555613070, 24.559827403, 237.9769153},
};
// clang-format on

// The mean ayanamsa matches the reference within 0.001″ (a wrong digit of the J2000 value or of a precession
// coefficient, or years instead of centuries, fails); the true one within 0.01″ (the two IAU 2000 nutation
// models differ by about a milliarcsecond; a nutation of the wrong sign is 30″ off).
TEST(Ayanamsa, MatchesTheReferenceEphemeris)
{
    for (const Pin& p : kPins) {
        EXPECT_NEAR(LahiriAyanamsa(p.jdTT), p.meanAyanamsa, 0.001 * kArcsec) << "JD " << p.jdTT;
        EXPECT_NEAR(LahiriTrueAyanamsa(p.jdTT), p.trueAyanamsa, 0.01 * kArcsec) << "JD " << p.jdTT;
    }
}

// Lahiri's defining value: 23°15′00.658″ on 1956 March 21, 0h TT, counted from the true equinox. The
// reference ephemeris (and so this expression) gives 23°15′00.797″ there: 0.14″ more, from the way it carries
// the definition with the precession; the bound allows that and nothing more.
TEST(Ayanamsa, LahiriDefiningValue)
{
    constexpr double kDefinition = 23.0 + 15.0 / 60.0 + 0.658 / 3600.0;
    EXPECT_NEAR(LahiriTrueAyanamsa(2435553.5), kDefinition, 0.15 * kArcsec);
    // The nutation of that instant, +16.78″, is what separates the true value from the mean one.
    EXPECT_NEAR(NutationInLongitude(2435553.5) * 3600.0, 16.777, 0.01);
}

TEST(Ayanamsa, RateIsTheGeneralPrecession)
{
    // 5028.796195″ a century at J2000: 50.29″ a year.
    EXPECT_NEAR(LahiriAyanamsaRate(2451545.0) * 365.25 * 3600.0, 50.28796195, 1e-6);
    EXPECT_NEAR(GeneralPrecessionArcsec(2451545.0 + 36525.0),
                5028.796195 + 1.1054348 + 0.00007964 - 0.000023857 - 0.0000000383, 1e-9);
}

// The mean node against the reference (whose polynomial differs from the published one by about 0.1″ at
// the century's ends) and against J. Meeus' worked example 22.a (1987 April 10, 0h TD: Ω = 11.2531°).
// libnova's ln_get_lunar_long_asc_node, with its wrong-signed higher terms, is 14.6″ off in 1901.
TEST(MeanLunarNode, PublishedPolynomial)
{
    for (const Pin& p : kPins)
        EXPECT_NEAR(MeanLunarNode(p.jdTT), p.meanNode, 0.15 * kArcsec) << "JD " << p.jdTT;
    EXPECT_NEAR(MeanLunarNode(2446895.5), 11.2531, 0.00005);
    // Retrograde by 19.34° a year.
    EXPECT_NEAR(MeanLunarNodeRate(2451545.0) * 365.25, -1934.1362891 / 100.0, 1e-6);
}

TEST(MeanLunarNode, StaysInOneTurn)
{
    for (double jd = 2415020.5; jd < 2470172.5; jd += 397.3) {
        const double node = MeanLunarNode(jd);
        EXPECT_GE(node, 0.0);
        EXPECT_LT(node, 360.0);
    }
}

} // namespace
