#include "core/precise/DeltaT.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tarameru::precise;

// ΔT on 1 January, 0h UT, of years from the yearly table of the Astronomical Almanac (the U.S. Naval
// Observatory's historic values to 1984, the IERS after). A sign slip on UT1 − UTC, a missing 32.184 s or
// TAI − UTC step, or an interpolation between the wrong rows shows here.
TEST(DeltaT, PublishedYears)
{
    struct Case {
        double jd;
        double seconds;
    };
    constexpr Case cases[] = {
        {2415020.5, -2.70}, // 1900
        {2424151.5, 23.63}, // 1925
        {2435108.5, 31.07}, // 1955
        {2442413.5, 45.48}, // 1975
        {2447892.5, 56.86}, // 1990
        {2451544.5, 63.83}, // 2000
        {2455197.5, 66.07}, // 2010
        {2458849.5, 69.36}, // 2020
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DeltaTSeconds(c.jd), c.seconds, 0.02) << "JD " << c.jd;
}

// Between rows the value is interpolated: halfway through 1955 (31.07 s → 31.24 s half a year later) it lies
// between its neighbours, not on either.
TEST(DeltaT, InterpolatesBetweenRows)
{
    EXPECT_NEAR(DeltaTSeconds((2435108.5 + 2435291.5) / 2.0), (31.07 + 31.24) / 2.0, 1e-9);
}

// No jumps: across 2010.0 (where libnova's ΔT steps by 45 s), across the end of the observed table, and
// across 2050.0 where the extrapolation changes polynomial. A day moves ΔT by a few milliseconds at most.
TEST(DeltaT, ContinuousAcrossJoins)
{
    const double tableEnd = ObservedDeltaT().back().jd;
    for (const double jd : {2455197.5, tableEnd, 2469807.5}) {
        EXPECT_LT(std::fabs(DeltaTSeconds(jd + 1e-6) - DeltaTSeconds(jd - 1e-6)), 1e-4) << "JD " << jd;
        EXPECT_LT(std::fabs(DeltaTSeconds(jd + 1.0) - DeltaTSeconds(jd - 1.0)), 0.01) << "JD " << jd;
    }
}

// After the observations the extrapolation continues from the last observed value and rises at the
// Espenak–Meeus rate: 0.32217 + 2 · 0.005589 (year − 2000) seconds a year, about 0.58 s a year in 2023.
TEST(DeltaT, ExtrapolationRisesFromTheLastObservation)
{
    const DeltaTSample last = ObservedDeltaT().back();
    const double yearLater = last.jd + 365.25;
    const double lastYear = 2000.0 + (last.jd - 2451545.0) / 365.25;
    EXPECT_NEAR(DeltaTSeconds(yearLater) - last.seconds, 0.32217 + 0.005589 * (2.0 * lastYear - 4000.0 + 1.0), 1e-6);
}

TEST(DeltaT, TerrestrialTimeIsLater)
{
    const double jd = 2451544.5;
    EXPECT_NEAR((TerrestrialFromUniversal(jd) - jd) * 86400.0, DeltaTSeconds(jd),
                1e-4); // a Julian Date's last bit is 40 µs
}

} // namespace
