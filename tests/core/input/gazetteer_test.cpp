/*
 * Checks the place-search side of the birth form. It turns decimal degrees into whole degrees and
 * minutes, and matches a clock offset in seconds East to a row of TimeZoneTable. ChooseZone turns
 * the LocalClock found for a birth moment into a row, a state for the "Daylight Saving Time" box
 * and an optional Notice. A Notice carries a NoticeId plus string arguments that EnglishText fills
 * into numbered templates, so the tests compare the rendered English rather than the raw
 * arguments. RankPlaces orders search results, and the last test runs against the system gazetteer
 * only when OpenSystemGazetteer finds one.
 */
#include "core/input/Gazetteer.h"
#include "core/input/TimeZones.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarameru {
namespace {

// Minutes come from the fraction times 60, cut rather than rounded: 0.5196 × 60 = 31.18 gives 31,
// and 40.99999 gives 59 minutes instead of rounding up to 41°00'. Negative input keeps positive
// degrees and minutes and sets the third field instead.
TEST(ToDegreesMinutes, TruncatesToWholeMinutes)
{
    EXPECT_EQ(ToDegreesMinutes(18.5196), (DegreesMinutes{18, 31, false}));
    EXPECT_EQ(ToDegreesMinutes(73.8554), (DegreesMinutes{73, 51, false}));
    EXPECT_EQ(ToDegreesMinutes(-74.0060), (DegreesMinutes{74, 0, true}));
    EXPECT_EQ(ToDegreesMinutes(-33.8679), (DegreesMinutes{33, 52, true}));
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
    // Each offset is in seconds East of Greenwich: 19800 is 5 h 30 min. Guam and Sydney share
    // +10:00, and Shanghai and Perth share +8:00, yet each pair gets two different rows. The zone
    // name, not only the offset, therefore decides the row. 20700 (+5:45) matches no row at all.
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
        // A null expected row means ZoneRowForOffset must return nullopt, and there is no row text
        // to compare.
        if (!c.row) {
            EXPECT_EQ(row, std::nullopt);
            continue;
        }
        ASSERT_TRUE(row.has_value());
        // The returned row is a position into TimeZoneTable, so the test checks that row's display
        // text rather than the number.
        EXPECT_EQ(TimeZoneTable()[static_cast<std::size_t>(*row)].displayText, c.row);
    }
    // OffsetText writes the sign, the hours and two-digit minutes, adding seconds only when they
    // are not zero. For example, 20700 = 5 × 3600 + 45 × 60 gives +5:45, and zero still gets a
    // plus sign.
    EXPECT_EQ(OffsetText(20700), "+5:45");
    EXPECT_EQ(OffsetText(-12600), "-3:30");
    EXPECT_EQ(OffsetText(3600), "+1:00");
    EXPECT_EQ(OffsetText(0), "+0:00");
    // 19270 = 5 × 3600 + 21 × 60 + 10, hence +5:21:10. 17762 West is 4 h 56 min 2 s, with the
    // seconds padded to 02.
    EXPECT_EQ(OffsetText(19270), "+5:21:10");  // Madras mean time
    EXPECT_EQ(OffsetText(-17762), "-4:56:02"); // New York's local mean time
}

// A clock offset with daylight saving of other than one hour is looked for among the daylight,
// summer and war rows of the place's region first.
TEST(ZoneRowForOffset, FindsWholeDaylightOffsetsAmongTheRegionsDaylightRows)
{
    struct Case {
        int offsetSecondsEast;
        const char* zone;
        const char* row;
    };
    // Lord Howe's +11:00 has no row of its own, so with the Daylight kind it lands on the eastern
    // daylight row. Dublin's offset of 0 lands on the GMT row.
    const Case cases[] = {
        {7200, "Europe/London", "British Double Summer Time,BDST,+2.0"},            // 1944 summer
        {39600, "Australia/Lord_Howe", "Australian Eastern Daylight Time,AEDT,+11.0"}, // half-hour summer time
        {0, "Europe/Dublin", "Greenwich Mean Time,GMT,0.0"},                        // winter behind standard time
        {-25200, "America/Los_Angeles", "Pacific Daylight Time,PDT,-7.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        // ZoneRowKind::Daylight makes the region's daylight rows be tried first. The earlier test
        // leaves the argument out and gets standard rows preferred.
        const auto row = ZoneRowForOffset(c.offsetSecondsEast, c.zone, ZoneRowKind::Daylight);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(TimeZoneTable()[static_cast<std::size_t>(*row)].displayText, c.row);
    }
}

// The offset of a zone row in seconds East of Greenwich.
int RowOffsetEast(int position)
{
    // Table rows keep the offset with its sign reversed, so it is negated back. IST holds {-5,
    // -30} and gives -(-5 × 3600 - 30 × 60) = 19800.
    const auto& row = TimeZoneTable()[static_cast<std::size_t>(position)];
    return -(row.zoneHours * 3600 + row.zoneMinutes * 60);
}

TEST(ChooseZone, GivesTheRowAndBoxOfTheClockAtTheBirth)
{
    using Kind = LocalClock::Kind;
    // Row positions in TimeZoneTable, compared directly with choice.zoneRow. IST at 34 is the row
    // time_zones_test also checks.
    constexpr int EST = 27, GMT = 29, BDST = 15, IST = 34;
    struct Case {
        const char* what;
        // A LocalClock holds a kind and two readings. Each reading is the offset East, the offset
        // without daylight saving (as the NoRowForDaylightOffset notice shows), and whether
        // daylight saving is on. For Skipped and Repeated moments the second reading is the clock
        // on the other side of the change.
        LocalClock clock;
        const char* zone;
        CivilTime birth;
        // A nullopt row or box means ChooseZone leaves the zone list or the box as it was.
        std::optional<int> row;
        std::optional<bool> dst;
        const char* notice; // a part of the notice; "" for none
    };
    // New York summer reads -14400 with daylight on: the EST row gives -18000, and a ticked box
    // adds 3600 to match. India in war time is 23400 = 19800 + 3600, so it gets IST with the box
    // ticked. Dublin winter is flagged as daylight saving yet equals GMT's offset, so the box is
    // cleared. Skipped and Repeated New York moments still get a row but leave the box alone.
    const Case cases[] = {
        {"New York summer", {Kind::Single, {-14400, -18000, true}, {}}, "America/New_York", {1995, 7, 4, 12}, EST, true, ""},
        {"New York winter", {Kind::Single, {-18000, -18000, false}, {}}, "America/New_York", {1995, 1, 4, 12}, EST, false, ""},
        {"India in war time", {Kind::Single, {23400, 19800, true}, {}}, "Asia/Kolkata", {1943, 1, 1, 12}, IST, true, ""},
        // Irish winter time is daylight saving one hour behind the standard +1:00: the clock is at
        // GMT, and ticking the box there would put it two hours wrong.
        {"Dublin winter", {Kind::Single, {0, 3600, true}, {}}, "Europe/Dublin", {1995, 1, 15, 12}, GMT, false, ""},
        {"London double summer time", {Kind::Single, {7200, 0, true}, {}}, "Europe/London", {1944, 7, 1, 12}, BDST, false, ""},
        {"Kathmandu", {Kind::Single, {20700, 20700, false}, {}}, "Asia/Kathmandu", {1990, 6, 1, 12}, std::nullopt,
         std::nullopt, "No time zone of the list has the offset +5:45 from Universal Time that the clocks of "
                       "Asia/Kathmandu showed at 12:00:00 on June 1,1990"},
        {"Madras mean time", {Kind::Single, {19270, 19270, false}, {}}, "Asia/Kolkata", {1901, 1, 1}, std::nullopt,
         std::nullopt, "the offset +5:21:10 from Universal Time"},
        {"clocks put forward", {Kind::Skipped, {-18000, -18000, false}, {-14400, -18000, true}}, "America/New_York",
         {1995, 4, 2, 2, 30}, EST, std::nullopt,
         "The time 02:30:00 on April 2,1995 did not exist in America/New_York: the clocks were put forward over it, "
         "from -5:00 to -4:00."},
        {"clocks put back", {Kind::Repeated, {-14400, -18000, true}, {-18000, -18000, false}}, "America/New_York",
         {1995, 10, 29, 1, 30}, EST, std::nullopt,
         "The time 01:30:00 on October 29,1995 happened twice in America/New_York: first at -4:00, then again at "
         "-5:00 after the clocks were put back, so it is ambiguous. The \"Daylight Saving Time\" box stays as it "
         "is: tick it for the first, clear it for the second."},
        {"Nepal moves its clocks", {Kind::Skipped, {19800, 19800, false}, {20700, 20700, false}}, "Asia/Kathmandu",
         {1986, 1, 1, 0, 5}, std::nullopt, std::nullopt,
         "The time zone and the \"Daylight Saving Time\" box stay as they are."},
        {"zone unknown", {Kind::UnknownZone, {}, {}}, "Mars/Olympus", {1995, 1, 1}, std::nullopt, std::nullopt,
         "The time zone of this place, Mars/Olympus, is not in this computer's time zone database"},
        {"no zone", {Kind::UnknownZone, {}, {}}, "", {1995, 1, 1}, std::nullopt, std::nullopt,
         "The place list gives no time zone for this place"},
        {"31 June", {Kind::Single, {3600, 3600, false}, {}}, "Europe/Madrid", {1995, 6, 31}, std::nullopt, std::nullopt,
         "The date of birth on the form, June 31,1995, does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ZoneChoice choice = ChooseZone(c.clock, c.zone, c.birth);
        EXPECT_EQ(choice.zoneRow, c.row);
        EXPECT_EQ(choice.dst, c.dst);
        // An empty expected notice demands no notice at all. Otherwise only a fragment must
        // appear, because the next test pins the exact wording.
        if (*c.notice == '\0') {
            EXPECT_EQ(choice.notice, std::nullopt);
        } else {
            ASSERT_TRUE(choice.notice.has_value());
            const std::string text = EnglishText(*choice.notice);
            EXPECT_NE(text.find(c.notice), std::string::npos) << text;
        }
        // Whenever both are set, the row and the box give the clock's own offset.
        if (choice.zoneRow && choice.dst) {
            // Checks the invariant against the first reading: the row offset plus one hour when
            // ticked must equal the clock's offset East. For example, BDST with the box clear
            // gives its own 7200.
            EXPECT_EQ(RowOffsetEast(*choice.zoneRow) + (*choice.dst ? 3600 : 0), c.clock.first.offsetSecondsEast);
        }
    }
}

// Every notice, as identifier and as English sentence: the sentences are the ones the place
// search showed before its notices became identifiers, word for word.
TEST(ChooseZone, SaysWhatItLeavesAsItWasWithANoticeOfEachKind)
{
    using Kind = LocalClock::Kind;
    struct Case {
        NoticeId id;
        LocalClock clock;
        const char* zone;
        CivilTime birth;
        const char* english;
    };
    // The second case differs from the first only in the reading's daylight flag and standard
    // offset. That difference switches to the template that also names the offset without daylight
    // saving. The two Repeated New York cases differ in which reading is daylight saving. Only
    // when the first reading is daylight saving does the notice say to tick the box for the first
    // occurrence.
    const Case cases[] = {
        {NoticeId::NoRowForOffset, {Kind::Single, {20700, 20700, false}, {}}, "Asia/Kathmandu", {1990, 6, 1, 12},
         "No time zone of the list has the offset +5:45 from Universal Time that the clocks of Asia/Kathmandu "
         "showed at 12:00:00 on June 1,1990, so the time zone and the \"Daylight Saving Time\" box stay as "
         "they are. Convert the time of birth to one of the listed zones and choose that zone."},
        {NoticeId::NoRowForDaylightOffset, {Kind::Single, {20700, 18000, true}, {}}, "Asia/Kathmandu", {1990, 6, 1, 12},
         "No time zone of the list has the offset +5:45 (+5:00 without daylight saving) from Universal Time "
         "that the clocks of Asia/Kathmandu showed at 12:00:00 on June 1,1990, so the time zone and the "
         "\"Daylight Saving Time\" box stay as they are. Convert the time of birth to one of the listed zones "
         "and choose that zone."},
        {NoticeId::SkippedBoxLeft, {Kind::Skipped, {-18000, -18000, false}, {-14400, -18000, true}}, "America/New_York", {1995, 4, 2, 2, 30},
         "The time 02:30:00 on April 2,1995 did not exist in America/New_York: the clocks were put forward "
         "over it, from -5:00 to -4:00. Check the time of birth. The \"Daylight Saving Time\" box stays as it "
         "is."},
        {NoticeId::SkippedBothLeft, {Kind::Skipped, {19800, 19800, false}, {20700, 20700, false}}, "Asia/Kathmandu", {1986, 1, 1, 0, 5},
         "The time 00:05:00 on January 1,1986 did not exist in Asia/Kathmandu: the clocks were put forward "
         "over it, from +5:30 to +5:45. Check the time of birth. The time zone and the \"Daylight Saving "
         "Time\" box stay as they are."},
        {NoticeId::RepeatedTickFirst, {Kind::Repeated, {-14400, -18000, true}, {-18000, -18000, false}}, "America/New_York", {1995, 10, 29, 1, 30},
         "The time 01:30:00 on October 29,1995 happened twice in America/New_York: first at -4:00, then again "
         "at -5:00 after the clocks were put back, so it is ambiguous. The \"Daylight Saving Time\" box stays "
         "as it is: tick it for the first, clear it for the second."},
        {NoticeId::RepeatedBoxLeft, {Kind::Repeated, {-18000, -18000, false}, {-14400, -18000, true}}, "America/New_York", {1995, 10, 29, 1, 30},
         "The time 01:30:00 on October 29,1995 happened twice in America/New_York: first at -5:00, then again "
         "at -4:00 after the clocks were put back, so it is ambiguous. The \"Daylight Saving Time\" box stays "
         "as it is."},
        {NoticeId::RepeatedBothLeft, {Kind::Repeated, {19800, 19800, false}, {20700, 20700, false}}, "Asia/Kathmandu", {1986, 1, 1, 0, 5},
         "The time 00:05:00 on January 1,1986 happened twice in Asia/Kathmandu: first at +5:30, then again at "
         "+5:45 after the clocks were put back, so it is ambiguous. The time zone and the \"Daylight Saving "
         "Time\" box stay as they are."},
        {NoticeId::UnknownTimeZone, {Kind::UnknownZone, {}, {}}, "Mars/Olympus", {1995, 1, 1},
         "The time zone of this place, Mars/Olympus, is not in this computer's time zone database, so the "
         "time zone and the \"Daylight Saving Time\" box stay as they are."},
        {NoticeId::NoTimeZone, {Kind::UnknownZone, {}, {}}, "", {1995, 1, 1},
         "The place list gives no time zone for this place, so the time zone and the \"Daylight Saving Time\" "
         "box stay as they are."},
        {NoticeId::InvalidDate, {Kind::Single, {3600, 3600, false}, {}}, "Europe/Madrid", {1995, 6, 31},
         "The date of birth on the form, June 31,1995, does not exist, so the time zone and the \"Daylight "
         "Saving Time\" box stay as they are."},
    };
    // A set ignores repeats, so its size reaches kNoticeIdCount only if the cases cover that many
    // distinct NoticeIds.
    std::set<NoticeId> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        const ZoneChoice choice = ChooseZone(c.clock, c.zone, c.birth);
        ASSERT_TRUE(choice.notice.has_value());
        EXPECT_EQ(choice.notice->id, c.id);
        EXPECT_EQ(EnglishText(*choice.notice), c.english);
        seen.insert(c.id);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kNoticeIdCount));
}

TEST(Notice, FillsNumberedPlaceholdersOnceAndInTheirOwnPlaces)
{
    // Arguments go where their numbers stand, not in the order given; a "%2" inside an argument is
    // not read again; a placeholder without an argument stays as it is, as QString::arg leaves it.
    const Notice notice{NoticeId::NoRowForDaylightOffset, {"+5:45", "%2", "Asia/Kathmandu", "12:00:00", "June 1,1990"}};
    // Argument 2 is the literal "%2". It must come out as is, not be filled a second time, while
    // %1 and %3 … %5 take their own arguments.
    EXPECT_EQ(EnglishText(notice),
              "No time zone of the list has the offset +5:45 (%2 without daylight saving) from Universal Time that the "
              "clocks of Asia/Kathmandu showed at 12:00:00 on June 1,1990, so the time zone and the \"Daylight Saving "
              "Time\" box stay as they are. Convert the time of birth to one of the listed zones and choose that zone.");
    // With no arguments, the placeholder %1 stays in the text, and the first 31 characters end
    // exactly at it.
    EXPECT_EQ(EnglishText(Notice{NoticeId::UnknownTimeZone, {}}).substr(0, 31), "The time zone of this place, %1");
    // Every template names each of its arguments once, %1 … %n without gaps.
    for (int i = 0; i < kNoticeIdCount; ++i) {
        const std::string_view text = EnglishTemplate(static_cast<NoticeId>(i));
        SCOPED_TRACE(std::string(text));
        // Counts placeholders by looking for %1, %2, … in turn and stopping at the first one
        // missing, so count is n when %1 … %n all appear.
        int count = 0;
        while (text.find("%" + std::to_string(count + 1)) != std::string_view::npos)
            ++count;
        for (int n = 1; n <= count; ++n) {
            const std::string placeholder = "%" + std::to_string(n);
            // The first and last occurrences of a placeholder coincide only if it occurs once.
            EXPECT_EQ(text.find(placeholder), text.rfind(placeholder));
        }
        // %(count+2) must be absent, which catches a template that skips %(count+1) but goes on
        // numbering.
        EXPECT_EQ(text.find("%" + std::to_string(count + 2)), std::string_view::npos);
    }
}

TEST(RankPlaces, PutsTheTypedCityStateAndCountryFirst)
{
    // The two Madrids differ in country and population, and one New York entry's name contains the
    // other's.
    std::vector<GazetteerPlace> places{
        {"West New York", "New Jersey", "United States of America", "America/New_York", 40.8, -74.0, 53366},
        {"Madrid", "Cundinamarca", "Colombia", "America/Bogota", 4.7, -74.3, 50437},
        {"Madrid", "Madrid", "Spain", "Europe/Madrid", 40.4, -3.7, 3255944},
        {"New York", "New York", "United States of America", "America/New_York", 40.7, -74.0, 8804190},
    };
    // The typed city matches regardless of case. With state and country empty, the Spanish Madrid
    // (population 3255944 against 50437) comes first.
    auto ranked = RankPlaces(places, "madrid", "", "");
    EXPECT_EQ(ranked[0].country, "Spain"); // the larger city first when nothing else is typed
    EXPECT_EQ(ranked[1].country, "Colombia");
    // Typing the country, in any case, lifts the smaller Colombian Madrid above the Spanish one.
    ranked = RankPlaces(places, "Madrid", "", "colombia");
    EXPECT_EQ(ranked[0].country, "Colombia");
    // The place whose name equals the typed text must rank ahead of "West New York".
    ranked = RankPlaces(places, "New York", "", "");
    EXPECT_EQ(ranked[0].name, "New York");
}

// The system gazetteer, where it is installed (Debian's libgeonames0).
TEST(SystemGazetteer, FindsCitiesWithTheirZones)
{
    // When no gazetteer is found, the test skips instead of failing.
    const auto gazetteer = OpenSystemGazetteer();
    if (!gazetteer)
        GTEST_SKIP() << "libgeonames is not installed";
    // The raw results of FindCities pass through RankPlaces, so pune[0] is the best-ranked match.
    // Its coordinates must convert to the same 18°31' and 73°51' as in the first test.
    const auto pune = RankPlaces(gazetteer->FindCities("Pune"), "Pune", "", "");
    ASSERT_FALSE(pune.empty());
    EXPECT_EQ(pune[0].state, "Maharashtra");
    EXPECT_EQ(pune[0].country, "India");
    EXPECT_EQ(pune[0].timeZone, "Asia/Kolkata");
    EXPECT_EQ(ToDegreesMinutes(pune[0].latitude), (DegreesMinutes{18, 31, false}));
    EXPECT_EQ(ToDegreesMinutes(pune[0].longitude), (DegreesMinutes{73, 51, false}));
    // A query of blanks only and a string matching no city both give an empty list.
    EXPECT_TRUE(gazetteer->FindCities("   ").empty());
    EXPECT_TRUE(gazetteer->FindCities("Qqxxzzv").empty());
}

} // namespace
} // namespace tarameru
