#include "core/precise/SunRiseSet.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace tarameru::precise;

constexpr GeoPlace kTromso{69.65, 18.96}; // clocks at UT + 1 in winter, + 2 in summer

// Beyond the polar circle: in mid-December the Sun's centre stays below 90°50′ all day, in midsummer above.
TEST(SunRiseSet, PolarNightAndPolarDay)
{
    const SunEvents night = SunriseSunset({2020, 12, 15}, 1.0, kTromso);
    EXPECT_TRUE(night.polarNight);
    EXPECT_FALSE(night.polarDay);
    EXPECT_FALSE(night.sunrise.has_value());
    EXPECT_FALSE(night.sunset.has_value());

    const SunEvents day = SunriseSunset({2020, 6, 21}, 2.0, kTromso);
    EXPECT_TRUE(day.polarDay);
    EXPECT_FALSE(day.polarNight);
    EXPECT_FALSE(day.sunrise.has_value() || day.sunset.has_value());

    // A month before midwinter the Sun still rises and sets there, a short day in the local date.
    const SunEvents november = SunriseSunset({2020, 11, 20}, 1.0, kTromso);
    ASSERT_TRUE(november.sunrise && november.sunset);
    EXPECT_LT(*november.sunrise, *november.sunset);
    EXPECT_LT(*november.sunset - *november.sunrise, 0.2);
}

// The local day is the zone's: New Delhi (UT + 5:30) sees the Sun rise at about 06:40 local in early March,
// which is 01:10 UT of the same date — inside [local midnight, next local midnight) once the zone is applied
// with the right sign, on the day before in UT terms if it is applied the wrong way.
TEST(SunRiseSet, EventsFallInTheLocalDay)
{
    const CivilDate date{1975, 3, 7};
    const double localMidnight = JulianDateAtMidnight(date) - 5.5 / 24.0;
    const SunEvents e = SunriseSunset(date, 5.5, {28.0 + 38.0 / 60.0, 77.2});
    ASSERT_TRUE(e.sunrise && e.sunset);
    EXPECT_NEAR((*e.sunrise - localMidnight) * 24.0, 6.7, 0.1);
    EXPECT_NEAR((*e.sunset - localMidnight) * 24.0, 18.4, 0.1);
}

// Several days at once share the Sun's samples; each day must come out as it does alone (a window shifted
// by a day, or samples misindexed, moves the events by minutes).
TEST(SunRiseSet, SharedDaysMatchSingleDays)
{
    const GeoPlace sydney{-33.87, 151.21};
    const CivilDate first{1979, 12, 31};
    const std::vector<SunEvents> days = SunriseSunsetDays(first, 3, 11.0, sydney);
    ASSERT_EQ(days.size(), 3u);
    const CivilDate dates[] = {{1979, 12, 31}, {1980, 1, 1}, {1980, 1, 2}};
    for (std::size_t k = 0; k < 3; ++k) {
        const SunEvents alone = SunriseSunset(dates[k], 11.0, sydney);
        ASSERT_TRUE(days[k].sunrise && days[k].sunset && alone.sunrise && alone.sunset);
        EXPECT_NEAR(*days[k].sunrise, *alone.sunrise, 0.01 / 86400.0);
        EXPECT_NEAR(*days[k].sunset, *alone.sunset, 0.01 / 86400.0);
    }
}

TEST(SunRiseSet, RejectsEmptyWindows)
{
    EXPECT_THROW(SunEventsBetween(2451545.0, 2451545.0, kTromso), std::invalid_argument);
    EXPECT_THROW(SunriseSunsetDays({2000, 1, 1}, 0, 0.0, kTromso), std::invalid_argument);
    EXPECT_THROW(JulianDateAtMidnight({2000, 13, 1}), std::invalid_argument);
}

} // namespace
