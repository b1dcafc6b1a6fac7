// The precise ephemeris against Swiss Ephemeris 2.10 (data files, sidereal SE_SIDM_LAHIRI, apparent
// geocentric positions, mean node, swe_houses_ex ascendant, swe_rise_trans_true_hor with the disc's centre,
// no refraction and the horizon 50′ down) for eight random births of 1901–2024. The rows come from
//   build-precise-check/precise-check 12 --seed 7 --rows 8
// (tools/precise-check; its header tells how to build it).
#include "core/precise/Positions.h"
#include "core/precise/SunRiseSet.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using namespace tarameru::precise;

struct Row {
    double jdUT;
    double latitude, longitude; // degrees, North and East positive
    int zoneHours;              // the local date's zone
    CivilDate localDate;
    std::array<double, kBodyCount> longitudes; // Sun … Saturn, Rahu, Ketu, ascendant
    std::array<double, 8> speeds;              // Sun … Saturn, Rahu; degrees per day
    double sunrise, sunset;                    // Julian Dates (UT) in the local date
};

// clang-format off
constexpr Row kRows[] = {
    {2456716.007659, 53.9161, -137.7309, -9, {2014, 2, 27},
     {314.759898, 289.224558, 294.168634, 270.906887, 183.446084, 76.464085, 209.252978, 187.165362, 7.165362, 233.872074},
     {1.005053, 15.037466, -0.121377, 0.743705, 0.026507, -0.023054, 0.005485, -0.052992},
     2456716.1690373, 2456716.6143316},
    {2454717.398745, 30.6894, 34.6280, 2, {2008, 9, 7},
     {141.638506, 235.043401, 168.208575, 166.176403, 168.564974, 258.551873, 138.417842, 293.075646, 113.075646, 66.401164},
     {0.970835, 11.863717, 1.092442, 1.224908, 0.652385, -0.000950, 0.125894, -0.052992},
     2454716.6398544, 2454717.1645262},
    {2437160.344111, -22.9766, 119.5806, 8, {1960, 8, 14},
     {117.739062, 23.307525, 101.423826, 132.101317, 44.299327, 240.543553, 259.366707, 143.459560, 323.459560, 80.986564},
     {0.960385, 12.386658, 1.640073, 1.231763, 0.639789, -0.021448, -0.049252, -0.052992},
     2437160.4359043, 2437160.9063674},
    {2432041.030943, 59.4314, 177.7150, 12, {1946, 8, 9},
     {112.247836, 242.096030, 102.794713, 155.983767, 156.253549, 178.454718, 97.647472, 54.742492, 234.742492, 77.307098},
     {0.958464, 11.906663, -0.449623, 1.101783, 0.624915, 0.139592, 0.126591, -0.052992},
     2432041.1729127, 2432041.8463140},
    {2431400.807877, -54.8135, -167.9586, -11, {1944, 11, 5},
     {200.683353, 94.130297, 210.566069, 234.746849, 203.267534, 148.130759, 77.522596, 88.669234, 268.669234, 29.431396},
     {1.003361, 12.555474, 1.540496, 1.218880, 0.696651, 0.168226, -0.025949, -0.052992},
     2431400.1350334, 2431400.7763023},
    {2422161.605105, -39.7531, -47.8417, -3, {1919, 7, 21},
     {95.502241, 27.250100, 121.950904, 139.711007, 76.233553, 94.758442, 124.651195, 218.273777, 38.273777, 352.297261},
     {0.954856, 14.272093, 0.765069, 0.788138, 0.665344, 0.223060, 0.116379, -0.052992},
     2422160.9345435, 2422161.3400152},
    {2433516.314112, 20.0358, 51.1668, 3, {1950, 8, 22},
     {125.954761, 244.570365, 153.224568, 104.414644, 194.285645, 309.774642, 146.520106, 336.564196, 156.564196, 31.136927},
     {0.963482, 14.130313, 0.885142, 1.221491, 0.629135, -0.131151, 0.119643, -0.052992},
     2433515.5950929, 2433516.1246034},
    {2442782.572820, -57.8625, -82.4934, -5, {1976, 1, 4},
     {260.318295, 301.413186, 279.312722, 220.756830, 52.871922, 352.328733, 97.227798, 205.526174, 25.526174, 70.155969},
     {1.019527, 12.406021, 1.206925, 1.204107, -0.212729, 0.084833, -0.076845, -0.052992},
     2442781.8592743, 2442782.6051041},
};
// clang-format on

// The accuracy targets in arc seconds, body order: 2″ for the Sun and planets, 3″ for the Moon, 1″ for the
// nodes, 5″ for the ascendant. A missing or reversed aberration (20″) or nutation (up to 17″), a planet's
// light time (up to 30″ for Mercury), a ΔT off by ten seconds for the Moon, a mean node of libnova's kind
// (15″) or an ayanamsa off by a digit show against them; the Moon's light time (0.7″) does not.
constexpr std::array<double, kBodyCount> kTolerance{2.0, 3.0, 2.0, 2.0, 2.0, 2.0, 2.0, 1.0, 1.0, 5.0};

double ArcSeconds(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0)) * 3600.0;
}

TEST(Reference, LongitudesWithinTargets)
{
    for (const Row& row : kRows) {
        const Positions p = ComputePositions(row.jdUT, {row.latitude, row.longitude});
        for (std::size_t i = 0; i < kBodyCount; ++i)
            EXPECT_LE(ArcSeconds(p.body[i].longitude, row.longitudes[i]), kTolerance[i])
                << "body " << i << " at JD " << row.jdUT;
    }
}

// Speeds within 0.002 °/day for the Sun and planets and 0.003 °/day for the Moon: a speed of the wrong sign
// (a retrograde Mercury of the first row, a Mars of the last), in radians, or tropical where sidereal is
// meant (0.00004 °/day apart, within this bound; the nodes below catch that) fails.
TEST(Reference, SpeedsAgree)
{
    for (const Row& row : kRows) {
        const Positions p = ComputePositions(row.jdUT, {row.latitude, row.longitude});
        for (std::size_t i = 0; i < row.speeds.size(); ++i)
            EXPECT_NEAR(p.body[i].speed, row.speeds[i], i == Index(Body::Moon) ? 0.003 : 0.002)
                << "body " << i << " at JD " << row.jdUT;
        EXPECT_NEAR(p.body[Index(Body::Rahu)].speed, row.speeds[Index(Body::Rahu)], 1e-6);
    }
}

// Sunrise and sunset of the local date within 5 s of the reference (a refraction of 34′ taken instead of
// 50′, a missing semidiameter or a zone applied with the wrong sign moves them by minutes; the parallax,
// about a second, is inside the bound).
TEST(Reference, SunriseAndSunsetWithinFiveSeconds)
{
    for (const Row& row : kRows) {
        const SunEvents e = SunriseSunset(row.localDate, row.zoneHours, {row.latitude, row.longitude});
        ASSERT_TRUE(e.sunrise.has_value() && e.sunset.has_value()) << "JD " << row.jdUT;
        EXPECT_NEAR(*e.sunrise, row.sunrise, 5.0 / 86400.0) << "JD " << row.jdUT;
        EXPECT_NEAR(*e.sunset, row.sunset, 5.0 / 86400.0) << "JD " << row.jdUT;
        EXPECT_FALSE(e.polarDay || e.polarNight);
    }
}

} // namespace
