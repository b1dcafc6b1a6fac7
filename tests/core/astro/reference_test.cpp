// Whole charts against Swiss Ephemeris 2.10.03 (Debian libswe-dev with swe-basic-data): sidereal
// Lahiri (SE_SIDM_LAHIRI), apparent geocentric longitudes, the mean node for Rahu, the ascendant
// from swe_houses_ex with the sidereal flag, at the universal instant local clock + zone − the
// daylight-saving hour. The rows are the first eight births of tools/ephemeris-check, printed with
//   build-ephemeris-check/ephemeris-check 8 --rows 8
// Tolerances are the accuracy these methods keep over 1901 … 2050 (see the tool's 12,000-birth run).
#include "core/astro/Ascendant.h"
#include "core/astro/Moon.h"
#include "core/astro/Planets.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>

namespace tarameru {
namespace {

struct ReferenceChart {
    int year, month, day, hour, minute;
    int latDegrees, latMinutes;
    bool latSouth;
    int lonDegrees, lonMinutes;
    bool lonEast;
    int zoneHours, zoneMinutes;
    bool dst;
    std::array<double, kBodyCount> longitude; // body order, sidereal degrees
};

// Arc minutes, body order: Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Rahu, Ketu, Asc.
constexpr std::array<double, kBodyCount> kToleranceArcMinutes{1.0, 3.5, 2.0, 2.0, 6.0, 12.0, 13.0, 0.5, 0.5, 1.5};

// clang-format off
constexpr ReferenceChart kCharts[] = {
    // year month day hour minute, latitude, longitude, zone, dst,
    //  {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Rahu, Ketu, Asc}
    {1909, 6, 29, 19, 50, 33, 14, true, 153, 2, false, 0, 0, false,
     {74.7915, 209.9378, 56.8162, 91.4656, 327.6096, 136.7319, 359.5138, 52.9815, 232.9815, 116.5144}},
    {2029, 4, 11, 12, 23, 23, 10, true, 110, 26, false, -9, 0, false,
     {357.2608, 327.1882, 12.7787, 1.9258, 154.5624, 178.4030, 17.2469, 254.5630, 74.5630, 216.9717}},
    {1971, 8, 1, 17, 54, 33, 38, true, 7, 45, false, 8, 0, false,
     {105.6824, 225.5264, 132.5667, 98.6209, 295.6333, 213.2377, 41.0775, 291.2140, 111.2140, 27.2949}},
    {1966, 8, 19, 16, 18, 21, 39, true, 39, 38, false, -10, 0, false,
     {122.4383, 161.7171, 104.1817, 101.1622, 92.4901, 89.4931, 335.1049, 27.0669, 207.0669, 77.9601}},
    {1909, 4, 30, 10, 1, 25, 38, false, 163, 34, false, -8, 0, false,
     {16.4999, 136.5578, 25.8572, 16.8529, 290.8034, 131.9468, 353.7676, 56.2004, 236.2004, 152.0566}},
    {1933, 4, 7, 6, 39, 7, 28, true, 153, 0, false, -8, 0, true,
     {353.7045, 126.0258, 331.7415, 349.8799, 128.1024, 142.0320, 291.4744, 312.9002, 132.9002, 70.0228}},
    {1961, 11, 21, 0, 55, 39, 6, true, 52, 46, false, -2, 0, false,
     {215.0708, 16.5287, 201.0658, 198.8548, 221.7498, 279.0994, 272.2367, 118.8654, 298.8654, 41.1317}},
    {2025, 4, 4, 10, 40, 56, 29, true, 5, 44, true, -10, -30, false,
     {350.2709, 66.5587, 333.1665, 332.0669, 90.4006, 52.2424, 330.6387, 332.3624, 152.3624, 290.5334}},
};
// clang-format on

TEST(Reference, TenBodiesAgreeWithSwissEphemeris)
{
    for (const ReferenceChart& c : kCharts) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute);
        BirthData b;
        b.year = c.year;
        b.month = c.month;
        b.day = c.day;
        b.hour = c.hour;
        b.minute = c.minute;
        b.latDegrees = c.latDegrees;
        b.latMinutes = c.latMinutes;
        b.latSouth = c.latSouth;
        b.lonDegrees = c.lonDegrees;
        b.lonMinutes = c.lonMinutes;
        b.lonEast = c.lonEast;
        b.zoneHours = c.zoneHours;
        b.zoneMinutes = c.zoneMinutes;
        b.dst = c.dst;
        const AscendantStep asc = ComputeAscendant(b);
        const MoonStep moon = ComputeMoon(b);
        const PlanetStep step = ComputePlanetPositions(PlanetMode::Birth, b.birthInstant(), b, asc, moon);
        for (const Body body : kBodies) {
            const std::size_t i = Index(body);
            SCOPED_TRACE(i);
            const double arcMinutes = std::fabs(std::remainder(step.bodyLongitude[body] - c.longitude[i], 360.0)) * 60.0;
            EXPECT_LE(arcMinutes, kToleranceArcMinutes[i]);
        }
    }
}

} // namespace
} // namespace tarameru
