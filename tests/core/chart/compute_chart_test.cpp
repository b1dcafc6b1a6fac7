#include "core/base/Angles.h"
#include "core/chart/ComputeChart.h"
#include "core/chart/SpecialLagnas.h"
#include "core/input/TimeZones.h"

#include <gtest/gtest.h>

namespace tarameru {
namespace {

BirthData Delhi(int year, int month, int day, int hour, int minute, int second = 0)
{
    BirthData b;
    b.name = "ASHA";
    b.year = year;
    b.month = month;
    b.day = day;
    b.hour = hour;
    b.minute = minute;
    b.second = second;
    b.latDegrees = 28;
    b.latMinutes = 36;
    b.lonDegrees = 77;
    b.lonMinutes = 12;
    b.lonEast = true;
    const ZonePair zone = *Zone_Calculation(34);
    b.zoneHours = zone.zoneHours;
    b.zoneMinutes = zone.zoneMinutes;
    return b;
}

TEST(ComputeChart, NightBirthCountsFromTheDaysOwnSunrise)
{
    const Chart chart = ComputeChart(Delhi(2000, 1, 1, 21, 0));
    EXPECT_EQ(IsoText(chart.referenceSunrise), "2000-01-01T07:14:00");
    EXPECT_EQ(chart.minutesFromSunrise, 826);
    EXPECT_EQ(chart.bhavaLagna.sign, Sign::Cancer); // 12° 35′ Cancer
    // The Bhava Lagna is the Sun at sunrise plus one sign per two hours.
    EXPECT_NEAR(Normalize360(chart.bhavaLagna.longitude - chart.sunAtSunrise), 826 * 0.25, 1e-9);
    EXPECT_NEAR(chart.horaLagna.longitude, Normalize360(chart.sunAtSunrise + 413.0), 1e-9);
    EXPECT_NEAR(chart.ghatiLagna.longitude, Normalize360(chart.sunAtSunrise + 1032.5), 1e-9);
}

TEST(ComputeChart, BirthAtSunriseGivesThreeLagnasAtTheSun)
{
    const Chart probe = ComputeChart(Delhi(2000, 6, 21, 12, 0));
    const CivilTime sunrise = ToCivil(probe.sunrise[1]);
    const Chart chart = ComputeChart(Delhi(2000, 6, 21, sunrise.hour, sunrise.minute));
    EXPECT_EQ(chart.referenceSunrise, probe.sunrise[1]);
    EXPECT_EQ(chart.minutesFromSunrise, 0);
    EXPECT_DOUBLE_EQ(chart.bhavaLagna.longitude, chart.sunAtSunrise);
    EXPECT_DOUBLE_EQ(chart.horaLagna.longitude, chart.sunAtSunrise);
    EXPECT_DOUBLE_EQ(chart.ghatiLagna.longitude, chart.sunAtSunrise);
    // The Sun moves about 1° a day: at sunrise it is within a few arcminutes of its birth place.
    EXPECT_NEAR(chart.sunAtSunrise, chart.bodyLongitude[Body::Sun], 0.01);
    EXPECT_EQ(chart.bhavaLagna.sign, chart.bodySign[Body::Sun]);
    // All three lagnas in the Sun's sign, placed after the arudhas: Ghati, Hora, Bhava last.
    const MarkerList& cell = chart.markers[chart.bodySign[Body::Sun]];
    ASSERT_GE(cell.size(), 3u);
    EXPECT_EQ(cell[cell.size() - 3], Marker::Ghati);
    EXPECT_EQ(cell[cell.size() - 2], Marker::Hora);
    EXPECT_EQ(cell[cell.size() - 1], Marker::Bhava);
}

TEST(ComputeChart, PreDawnBirthCountsFromTheDayBefore)
{
    const Chart chart = ComputeChart(Delhi(2000, 1, 2, 2, 0));
    EXPECT_EQ(chart.referenceSunrise, chart.sunrise[0]);
    EXPECT_GT(chart.minutesFromSunrise, 1100);
    EXPECT_LT(chart.minutesFromSunrise, 1200);
}

TEST(ComputeChart, PlacesSixteenMarkersAndKeepsEveryLongitudeInOneTurn)
{
    // 1 July 2020: Mercury, Jupiter and Saturn retrograde; the Sun, Mercury and Rahu in Gemini.
    const Chart chart = ComputeChart(Delhi(2020, 7, 1, 12, 0));
    EXPECT_TRUE(chart.retrograde[Body::Mercury]);
    EXPECT_TRUE(chart.retrograde[Body::Jupiter]);
    EXPECT_TRUE(chart.retrograde[Body::Saturn]);
    EXPECT_EQ(chart.bodySign[Body::Rahu], Sign::Gemini);

    // 13 arudha markers (house 1 places its lord as well), then Ghati, Hora and Bhava: 16, one of them Bhava.
    std::size_t markers = 0;
    int bhava = 0;
    for (const MarkerList& cell : chart.markers) {
        markers += cell.size();
        for (const Marker m : cell)
            bhava += m == Marker::Bhava ? 1 : 0;
    }
    EXPECT_EQ(markers, 16u);
    EXPECT_EQ(bhava, 1);
    EXPECT_EQ(chart.markers[chart.bhavaLagna.sign][chart.markers[chart.bhavaLagna.sign].size() - 1], Marker::Bhava);
    EXPECT_EQ(chart.markers[chart.arudhaSign[0]][0], Marker::Arudha);

    for (const Body body : kBodies) {
        SCOPED_TRACE(Index(body));
        EXPECT_GE(chart.bodyLongitude[body], 0.0);
        EXPECT_LT(chart.bodyLongitude[body], 360.0);
        EXPECT_EQ(chart.bodySign[body], SignOfLongitude(chart.bodyLongitude[body]));
    }
    EXPECT_NEAR(Normalize360(chart.bodyLongitude[Body::Ketu] - chart.bodyLongitude[Body::Rahu]), 180.0, 1e-9);
}

TEST(ComputeChart, ComputesPolarDaysAndSaysSo)
{
    BirthData b = Delhi(1990, 6, 21, 12, 0);
    b.latDegrees = 70;
    b.latMinutes = 0;
    b.lonDegrees = 25;
    b.lonMinutes = 0;
    b.zoneHours = -1;
    b.zoneMinutes = 0;
    const Chart chart = ComputeChart(b);
    EXPECT_TRUE(chart.substitutedSunTimes[0] && chart.substitutedSunTimes[1] && chart.substitutedSunTimes[2]);
    EXPECT_EQ(IsoText(chart.referenceSunrise), "1990-06-21T05:21:00");
    EXPECT_EQ(chart.minutesFromSunrise, 399);

    const Chart ordinary = ComputeChart(Delhi(1990, 6, 21, 12, 0));
    EXPECT_FALSE(ordinary.substitutedSunTimes[0] || ordinary.substitutedSunTimes[1] || ordinary.substitutedSunTimes[2]);
}

TEST(ComputeChart, DaylightSavingMovesEveryClockByAnHour)
{
    // The same instant typed as 13:00 with daylight saving and as 12:00 without gives the same
    // positions and the same Bhava Lagna: sunrise and birth are in one clock.
    BirthData summer = Delhi(1995, 7, 4, 13, 0);
    summer.dst = true;
    const Chart a = ComputeChart(summer);
    const Chart b = ComputeChart(Delhi(1995, 7, 4, 12, 0));
    EXPECT_EQ(a.bodySign, b.bodySign);
    for (const Body body : kBodies)
        EXPECT_NEAR(a.bodyLongitude[body], b.bodyLongitude[body], 1e-9) << Index(body);
    EXPECT_EQ(a.minutesFromSunrise, b.minutesFromSunrise);
    EXPECT_NEAR(a.bhavaLagna.longitude, b.bhavaLagna.longitude, 1e-6);
}

} // namespace
} // namespace tarameru
