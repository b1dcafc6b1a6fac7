#include "core/base/Notation.h"
#include "core/chart/SpecialLagnas.h"
#include "core/chart/ComputeChart.h"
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
    const ChartResult chart = ComputeChart(Delhi(2000, 1, 1, 21, 0));
    EXPECT_EQ(IsoText(chart.referenceSunrise), "2000-01-01T07:14:00");
    EXPECT_EQ(chart.minutesFromSunrise, 826);
    EXPECT_EQ(chart.bhavaLagnaText, "12 Can 35");
    EXPECT_EQ(chart.bhavaLagnaSign, 3);
    EXPECT_EQ(chart.bhavaLagnaDetails[1], "Cancer");
    EXPECT_EQ(chart.bhavaLagnaDetails[0], "Kataka");
    // The Bhava Lagna is the Sun at sunrise plus one sign per two hours.
    EXPECT_NEAR(Normalize360(chart.bhavaLagna - chart.sunAtSunrise), 826 * 0.25 - 180.0 + 180.0, 1e-9);
    EXPECT_NEAR(chart.horaLagna, Normalize360(chart.sunAtSunrise + 413.0), 1e-9);
    EXPECT_NEAR(chart.ghatiLagna, Normalize360(chart.sunAtSunrise + 1032.5), 1e-9);
}

TEST(ComputeChart, BirthAtSunriseGivesThreeLagnasAtTheSun)
{
    const ChartResult probe = ComputeChart(Delhi(2000, 6, 21, 12, 0));
    const CivilTime sunrise = ToCivil(probe.sunrise[1]);
    const ChartResult chart = ComputeChart(Delhi(2000, 6, 21, sunrise.hour, sunrise.minute));
    EXPECT_EQ(chart.referenceSunrise, probe.sunrise[1]);
    EXPECT_EQ(chart.minutesFromSunrise, 0);
    EXPECT_DOUBLE_EQ(chart.bhavaLagna, chart.sunAtSunrise);
    EXPECT_DOUBLE_EQ(chart.horaLagna, chart.sunAtSunrise);
    EXPECT_DOUBLE_EQ(chart.ghatiLagna, chart.sunAtSunrise);
    // The Sun moves about 1° a day: at sunrise it is within a few arcminutes of its birth place.
    EXPECT_NEAR(chart.sunAtSunrise, chart.bodyLongitude[Sun], 0.01);
    EXPECT_EQ(chart.bhavaLagnaSign, SignOfLongitude(chart.bodyLongitude[Sun]));
}

TEST(ComputeChart, PreDawnBirthCountsFromTheDayBefore)
{
    const ChartResult chart = ComputeChart(Delhi(2000, 1, 2, 2, 0));
    EXPECT_EQ(chart.referenceSunrise, chart.sunrise[0]);
    EXPECT_GT(chart.minutesFromSunrise, 1100);
    EXPECT_LT(chart.minutesFromSunrise, 1200);
}

TEST(ComputeChart, FillsCellsMarkersAndDetailsConsistently)
{
    // 1 July 2020: Mercury, Jupiter and Saturn retrograde; the Sun, Mercury and Rahu in Gemini.
    const ChartResult chart = ComputeChart(Delhi(2020, 7, 1, 12, 0));
    EXPECT_TRUE(chart.retrograde[0]);
    EXPECT_TRUE(chart.retrograde[3]);
    EXPECT_TRUE(chart.retrograde[4]);
    EXPECT_EQ(chart.bodyLabels[Saturn], "Saturn (R) ");
    EXPECT_EQ(chart.signCellText[2], "\r\nSun\r\nMercury (R) \r\nRahu");
    EXPECT_EQ(chart.signCellText[8], "\r\nJupiter (R) \r\nKetu");
    EXPECT_EQ(chart.signCellText[9], "\r\nSaturn (R) ");

    int bodiesPlaced = 0;
    for (int sign = 0; sign < kSignCount; ++sign) {
        const std::string& cell = chart.signCellText[static_cast<std::size_t>(sign)];
        for (std::size_t at = cell.find("\r\n"); at != std::string::npos; at = cell.find("\r\n", at + 2))
            ++bodiesPlaced;
    }
    EXPECT_EQ(bodiesPlaced, kBodyCount);

    // Markers: 13 arudha lines (house 1 places two), then Ghati, Hora and Bhava: 16 lines, one "BL".
    int lines = 0;
    int bl = 0;
    for (const std::string& marker : chart.markerCellText) {
        for (std::size_t at = marker.find("\r\n"); at != std::string::npos; at = marker.find("\r\n", at + 2))
            ++lines;
        bl += marker.find("BL") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 16);
    EXPECT_EQ(bl, 1);
    const std::string& blCell = chart.markerCellText[static_cast<std::size_t>(chart.bhavaLagnaSign)];
    EXPECT_EQ(blCell.substr(blCell.size() - 4), "\r\nBL");

    EXPECT_EQ(chart.dobText, "July/1/2020");
    EXPECT_EQ(chart.tobText, "12:0");
    EXPECT_EQ(chart.latitudeText, "28° 36' N");
    EXPECT_EQ(chart.longitudeText, "77° 12' E");
    for (int house = 0; house < 12; ++house) {
        EXPECT_GE(chart.arudhaSign[static_cast<std::size_t>(house)], 1);
        EXPECT_LE(chart.arudhaSign[static_cast<std::size_t>(house)], 12);
    }
    EXPECT_NEAR(Normalize360(chart.bodyLongitude[Ketu] - chart.bodyLongitude[Rahu]), 180.0, 1e-9);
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
    const ChartResult chart = ComputeChart(b);
    EXPECT_TRUE(chart.substitutedSunTimes[0] && chart.substitutedSunTimes[1] && chart.substitutedSunTimes[2]);
    EXPECT_EQ(IsoText(chart.referenceSunrise), "1990-06-21T05:21:00");
    EXPECT_EQ(chart.minutesFromSunrise, 399);

    const ChartResult ordinary = ComputeChart(Delhi(1990, 6, 21, 12, 0));
    EXPECT_FALSE(ordinary.substitutedSunTimes[0] || ordinary.substitutedSunTimes[1] || ordinary.substitutedSunTimes[2]);
}

TEST(ComputeChart, DaylightSavingMovesEveryClockByAnHour)
{
    // The same instant typed as 13:00 with daylight saving and as 12:00 without gives the same
    // positions and the same Bhava Lagna: sunrise and birth are in one clock.
    BirthData summer = Delhi(1995, 7, 4, 13, 0);
    summer.dst = true;
    const ChartResult a = ComputeChart(summer);
    const ChartResult b = ComputeChart(Delhi(1995, 7, 4, 12, 0));
    EXPECT_EQ(a.bodyText, b.bodyText);
    EXPECT_EQ(a.minutesFromSunrise, b.minutesFromSunrise);
    EXPECT_NEAR(a.bhavaLagna, b.bhavaLagna, 1e-6);
}

} // namespace
} // namespace tarameru
