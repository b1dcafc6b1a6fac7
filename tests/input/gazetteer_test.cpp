/*
 * Tests the gazetteer and time-zone helpers. They cover turning decimal degrees into whole degrees
 * and minutes, matching a UTC offset and zone to a time-zone table row, writing offsets as text,
 * ranking candidate places, and searching the system gazetteer where it is installed.
 */
#include "input/Gazetteer.h"
#include "input/TimeZones.h"

#include <gtest/gtest.h>

namespace tarameru {
namespace {

TEST(ToDegreesMinutes, TruncatesToWholeMinutes)
{
    // The fraction is truncated, not rounded: 0.5196 × 60 = 31.18 gives 31.
    EXPECT_EQ(ToDegreesMinutes(18.5196), (DegreesMinutes{18, 31, false}));
    EXPECT_EQ(ToDegreesMinutes(73.8554), (DegreesMinutes{73, 51, false}));
    // A negative value keeps its magnitude and sets the flag; 0.0060 × 60 = 0.36 truncates to 0.
    EXPECT_EQ(ToDegreesMinutes(-74.0060), (DegreesMinutes{74, 0, true}));
    EXPECT_EQ(ToDegreesMinutes(-33.8679), (DegreesMinutes{33, 52, true}));
    // 0.99999 × 60 = 59.9994 stays 59 rather than rounding up to 41° 0'.
    EXPECT_EQ(ToDegreesMinutes(40.99999), (DegreesMinutes{40, 59, false}));
    EXPECT_EQ(ToDegreesMinutes(18.5), (DegreesMinutes{18, 30, false}));
}

TEST(ZoneRowForOffset, PrefersStandardRowsOfThePlacesRegion)
{
    struct Case {
        int offsetSecondsEast;
        const char* zone;
        const char* row; // nullptr: no row has the offset
    };
    // Equal offsets can map to different rows by zone, as Sydney and Guam at 36000 show; an offset
    // no row holds, like 5 h 45, gives nullopt.
    const Case cases[] = {
        {19800, "Asia/Kolkata", "Indian Time, IST, +5.3"},
        {-18000, "America/New_York", "Eastern Standard Time,EST,-5.0"},
        {3600, "Europe/Madrid", "Central European Time,CET,+1.0"},
        {0, "Europe/London", "Greenwich Mean Time,GMT,0.0"},
        {36000, "Australia/Sydney", "Australian Eastern Standard Time,AEST,+10.0"},
        {36000, "Pacific/Guam", "Guam Standard Time,GST,+10.0"},
        {28800, "Asia/Shanghai", "China Coast Time,CCT,+8.0"},
        {28800, "Australia/Perth", "Australian Western Standard Time,AWST,+8.0"},
        {-28800, "America/Los_Angeles", "Pacific Standard Time,PST,-8.0"},
        {20700, "Asia/Kathmandu", nullptr},
        {19800 + 60 * 21, "Asia/Kolkata", nullptr}, // local mean time of the early years
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const auto row = ZoneRowForOffset(c.offsetSecondsEast, c.zone);
        if (!c.row) {
            EXPECT_EQ(row, std::nullopt);
            continue;
        }
        ASSERT_TRUE(row.has_value());
        // The returned value is an index into TimeZoneTable().
        EXPECT_EQ(TimeZoneTable()[static_cast<std::size_t>(*row)].displayText, c.row);
    }
    // 20700 s is 5 h 45 min, giving "+5:45"; negative offsets keep the sign before the hours.
    EXPECT_EQ(OffsetText(20700), "+5:45");
    EXPECT_EQ(OffsetText(-12600), "-3:30");
    EXPECT_EQ(OffsetText(3600), "+1:00");
}

TEST(RankPlaces, PutsTheTypedCityStateAndCountryFirst)
{
    std::vector<GazetteerPlace> places{
        {"West New York", "New Jersey", "United States of America", "America/New_York", 40.8, -74.0, 53366},
        {"Madrid", "Cundinamarca", "Colombia", "America/Bogota", 4.7, -74.3, 50437},
        {"Madrid", "Madrid", "Spain", "Europe/Madrid", 40.4, -3.7, 3255944},
        {"New York", "New York", "United States of America", "America/New_York", 40.7, -74.0, 8804190},
    };
    // Matching ignores case; with only the city typed, the larger population (3255944 over 50437)
    // ranks first.
    auto ranked = RankPlaces(places, "madrid", "", "");
    EXPECT_EQ(ranked[0].country, "Spain"); // the larger city first when nothing else is typed
    EXPECT_EQ(ranked[1].country, "Colombia");
    // A typed country outranks population.
    ranked = RankPlaces(places, "Madrid", "", "colombia");
    EXPECT_EQ(ranked[0].country, "Colombia");
    // An exact name match beats "West New York", which merely contains the text.
    ranked = RankPlaces(places, "New York", "", "");
    EXPECT_EQ(ranked[0].name, "New York");
}

// The system gazetteer, where it is installed (Debian's libgeonames0).
TEST(SystemGazetteer, FindsCitiesWithTheirZones)
{
    const auto gazetteer = OpenSystemGazetteer();
    // A missing gazetteer skips the test rather than failing it.
    if (!gazetteer)
        GTEST_SKIP() << "libgeonames is not installed";
    const auto pune = RankPlaces(gazetteer->FindCities("Pune"), "Pune", "", "");
    ASSERT_FALSE(pune.empty());
    EXPECT_EQ(pune[0].state, "Maharashtra");
    EXPECT_EQ(pune[0].country, "India");
    EXPECT_EQ(pune[0].timeZone, "Asia/Kolkata");
    EXPECT_EQ(ToDegreesMinutes(pune[0].latitude), (DegreesMinutes{18, 31, false}));
    EXPECT_EQ(ToDegreesMinutes(pune[0].longitude), (DegreesMinutes{73, 51, false}));
    // A blank query finds nothing.
    EXPECT_TRUE(gazetteer->FindCities("   ").empty());
    EXPECT_TRUE(gazetteer->FindCities("Qqxxzzv").empty());
}

} // namespace
} // namespace tarameru
