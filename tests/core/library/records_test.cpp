// The pure parts of the library: the default file, case folding, zones and JSON lines.
#include "core/library/FoldCase.h"
#include "core/library/JsonLines.h"
#include "core/library/LibraryPath.h"
#include "core/library/SavedBirth.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace tarameru::library {
namespace {

TEST(DefaultLibraryPath, FollowsTheXdgDataHomeRules)
{
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<std::string> expected;
    };
    // XDG_DATA_HOME is used only when it is absolute; otherwise the path falls back to
    // .local/share under home, and an empty or relative home gives no path.
    const Case cases[] = {
        {"/data", "/home/asha", "/data/tarameru/library.sqlite"},
        {"", "/home/asha", "/home/asha/.local/share/tarameru/library.sqlite"},
        {"relative/data", "/home/asha", "/home/asha/.local/share/tarameru/library.sqlite"},
        {"", "", std::nullopt},
        {"", "relative", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.xdg) + " | " + c.home);
        const auto path = DefaultLibraryPath(c.xdg, c.home);
        ASSERT_EQ(path.has_value(), c.expected.has_value());
        if (path) {
            EXPECT_EQ(path->string(), *c.expected);
        }
    }
}

TEST(FoldCase, LowersTheCapitalsOfTheLatinGreekAndCyrillicBlocks)
{
    struct Case {
        const char* text;
        const char* folded;
    };
    // Each row pairs an input with its folding; only capitals with a small letter in the Latin,
    // Greek and Cyrillic blocks change.
    const Case cases[] = {
        {"ASHA Rao 42", "asha rao 42"},
        {"@[`{", "@[`{"},                                  // the neighbours of A … Z and a … z
        {"ÀÉÎÕÜÞ × ß ÿ", "àéîõüþ × ß ÿ"},                 // Latin-1: × is no letter
        {"ĀĂĄ ŁŃŇ ŹŻŽ Ÿ", "āăą łńň źżž ÿ"},               // Latin Extended-A, even and odd runs
        {"İ ĸ ŉ", "İ ĸ ŉ"},                                // no small letter of their own here
        {"ΑΘΗΝΑ ΆΈΉΊΌΎΏ ΣΩ", "αθηνα άέήίόύώ σω"},          // Greek
        {"МОСКВА ЁЖ Ѐ Џ", "москва ёж ѐ џ"},               // Cyrillic
        {"नोट 東京", "नोट 東京"},                           // no case: unchanged
        {"A\xff\xc3" "B\xc1\x81", "a\xff\xc3" "b\xc1\x81"}, // broken and overlong UTF-8 kept as bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FoldCase(c.text), c.folded);
    }
}

// SortKey folds case, then maps Latin-1 letters to their base letters, spelling ß as ss, Æ as ae
// and Þ as th; this is what sorts Århus with the a's in the place order.
TEST(SortKey, PutsLatinOneLettersWithTheirBaseLetters)
{
    struct Case {
        const char* text;
        const char* key;
    };
    const Case cases[] = {
        {"Élodie", "elodie"},  {"ÅRHUS", "arhus"},     {"Straße", "strasse"}, {"Ærø", "aero"},
        {"Þór", "thor"},       {"ÿ Ÿ", "y y"},          {"÷ ×", "÷ ×"},       {"Łódź", "łodź"}, // outside Latin-1: folded only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SortKey(c.text), c.key);
    }
}

TEST(ZonePairOfOffset, ReadsSignedHoursAndMinutesWestPositive)
{
    struct Case {
        const char* text;
        std::optional<ZonePair> pair;
    };
    // An offset must be a sign, two digits, a colon and two digits, with minutes below 60 and at
    // most 14:00; the sign is flipped and carried by both parts, so -00:25 gives {0, 25}.
    const Case cases[] = {
        {"+05:45", ZonePair{-5, -45}}, {"-03:30", ZonePair{3, 30}}, {"+00:00", ZonePair{0, 0}},
        {"-00:25", ZonePair{0, 25}},   {"+14:00", ZonePair{-14, 0}}, {"+14:01", std::nullopt},
        {"+05:60", std::nullopt},      {"+5:45", std::nullopt},      {"05:45", std::nullopt},
        {"+05:45 ", std::nullopt},     {"LMT", std::nullopt},        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZonePairOfOffset(c.text), c.pair);
    }
}

// The reference birth used by the tests below, with zone row 34 and no place; kAshaLine is its
// JSON form.
SavedBirth Asha()
{
    SavedBirth b;
    b.name = "ASHA";
    b.year = 1975, b.month = 3, b.day = 7;
    b.hour = 14, b.minute = 5, b.second = 9;
    b.latDeg = 28, b.latMin = 38, b.south = false;
    b.lonDeg = 77, b.lonMin = 12, b.east = true;
    b.zone = 34;
    return b;
}

TEST(CheckedBirthData, GivesTheChartsBirthDataForEachKindOfZone)
{
    struct Case {
        SavedZone zone;
        bool east;
        ZonePair pair;
    };
    // For LMT the offset comes from the longitude: 308.8 minutes is 5 h 8.8 min, rounded to 9
    // minutes, signed like the other zones.
    const Case cases[] = {
        {34, true, {-5, -30}},                   // "Indian Time, IST, +5.3"
        {std::string("+05:45"), true, {-5, -45}},
        {std::string("LMT"), true, {-5, -9}},    // 77°12′ E × 4 min/° = 308.8 min ahead of UT
        {std::string("LMT"), false, {5, 9}},     // the same longitude west: behind UT
    };
    for (const auto& c : cases) {
        SavedBirth b = Asha();
        b.zone = c.zone;
        b.east = c.east;
        b.city = "Delhi";
        const auto result = CheckedBirthData(b);
        ASSERT_TRUE(std::holds_alternative<BirthData>(result)) << std::get<std::string>(result);
        const BirthData& d = std::get<BirthData>(result);
        EXPECT_EQ((ZonePair{d.zoneHours, d.zoneMinutes}), c.pair);
        // All other fields must pass through to the chart's data unchanged.
        EXPECT_EQ(std::tie(d.year, d.month, d.day, d.hour, d.minute, d.second), std::make_tuple(1975, 3, 7, 14, 5, 9));
        EXPECT_EQ(std::tie(d.latDegrees, d.latMinutes, d.lonDegrees, d.lonMinutes), std::make_tuple(28, 38, 77, 12));
        EXPECT_EQ(d.lonEast, c.east);
        EXPECT_EQ(d.city, "Delhi");
    }
}

// The exact text ToJsonLine writes for Asha(): birth keys first, then city, state, country and
// note, with empty texts written out.
constexpr const char* kAshaLine =
    R"({"name":"ASHA","year":1975,"month":3,"day":7,"hour":14,"minute":5,"second":9,"latDeg":28,"latMin":38,)"
    R"("south":false,"lonDeg":77,"lonMin":12,"east":true,"zone":34,"dst":false,"city":"","state":"","country":"",)"
    R"("note":""})";

TEST(JsonLines, WritesTheBatchKeysThenPlaceAndNote)
{
    EXPECT_EQ(ToJsonLine(Asha()), kAshaLine);
    SavedBirth nepal = Asha();
    nepal.zone = std::string("+05:45");
    nepal.south = true;
    nepal.east = false;
    nepal.dst = true;
    // A text zone is written as a JSON string, a list row as a number.
    EXPECT_NE(ToJsonLine(nepal).find(R"("south":true,"lonDeg":77,"lonMin":12,"east":false,"zone":"+05:45","dst":true)"),
              std::string::npos);
}

TEST(JsonLines, ReadsBackEveryFieldOfWhatItWrites)
{
    SavedBirth b;
    b.name = "Ñandú \"Ōkami\" Сергей";
    b.year = 2050, b.month = 12, b.day = 31;
    b.hour = 23, b.minute = 59, b.second = 58;
    b.latDeg = 89, b.latMin = 59, b.south = true;
    b.lonDeg = 179, b.lonMin = 58, b.east = false;
    b.zone = std::string("LMT");
    b.dst = true;
    b.city = "São Paulo";
    b.state = "SP\\";
    b.country = "Brasil\t";
    b.note = "line one\nline \"two\"\r\n\x01 नोट";
    const std::string line = ToJsonLine(b);
    // Line breaks inside fields are escaped, so each record stays on one line.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto read = FromJsonLine(line);
    ASSERT_TRUE(std::holds_alternative<SavedBirth>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<SavedBirth>(read), b);
}

TEST(JsonLines, NamesWhatIsWrongWithALine)
{
    struct Case {
        const char* what;
        const char* patch; // merged into the good line; a null value removes the key
        const char* reason;
    };
    const Case cases[] = {
        {"missing key", R"({"latMin":null})", "missing key \"latMin\""},
        {"unknown key", R"({"nome":"X"})", "unknown key \"nome\""},
        {"fraction", R"({"hour":14.5})", "key \"hour\" must be a whole number"},
        {"number as text", R"({"year":"1975"})", "key \"year\" must be a whole number"},
        {"flag as number", R"({"dst":1})", "key \"dst\" must be true or false"},
        {"place as number", R"({"city":7})", "key \"city\" must be a text"},
        {"coordinate text", R"({"latDeg":"2x"})", "key \"latDeg\" must be a whole number"},
        {"zone as flag", R"({"zone":true})", "key \"zone\" must be a list position or a clock offset text"},
        {"zone row 71", R"({"zone":71})", "the zone must be a list position from 0 to 70 (see --zones)"},
        {"zone row -1", R"({"zone":-1})", "the zone must be a list position from 0 to 70 (see --zones)"},
        {"zone offset", R"({"zone":"+5:45"})",
         "the zone \"+5:45\" must be a list position from 0 to 70, a clock offset such as +05:45 or -03:30, or LMT"},
        {"empty name", R"({"name":"  "})", "Please Enter Name"},
        {"longitude", R"({"lonDeg":180})", "Please Enter Value Between 0 And 179 in the Degree of Longitude"},
        {"latitude minutes", R"({"latMin":60})", "Please Enter Value Between 0 And 59 in the  Minute of Latitude"},
        {"29 February 1975", R"({"month":2,"day":29})", "Please Enter Correct Date Or Month!"},
        {"31 June", R"({"month":6,"day":31})", "Please Enter Correct Date Or Month !"},
        {"year 1900", R"({"year":1900})", "the year must lie between 1901 and 2050"},
        {"month 13", R"({"month":13})", "the month must lie between 1 and 12"},
        {"second 60", R"({"second":60})", "the time must lie between 0:0:0 and 23:59:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // merge_patch replaces the patched keys, and a null value deletes its key, giving the
        // missing-key case.
        nlohmann::json line = nlohmann::json::parse(kAshaLine);
        line.merge_patch(nlohmann::json::parse(c.patch));
        const auto read = FromJsonLine(line.dump());
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_EQ(std::get<std::string>(read), c.reason);
    }
    // Truncated JSON and a valid non-object are reported apart.
    EXPECT_EQ(std::get<std::string>(FromJsonLine("{\"name\":")), "not a valid JSON line");
    EXPECT_EQ(std::get<std::string>(FromJsonLine("[1]")), "a line must be a JSON object");
}

TEST(JsonLines, TakesABatchLineWithoutPlaceAndCoordinatesAsTexts)
{
    // The place keys may be absent and read as empty, and coordinates may be texts; the leading
    // blank in " 28" is accepted.
    const auto read = FromJsonLine(
        R"({"name":"ASHA","year":1975,"month":3,"day":7,"hour":14,"minute":5,"second":9,"latDeg":" 28","latMin":"38",)"
        R"("south":false,"lonDeg":77,"lonMin":12,"east":true,"zone":34,"dst":false})");
    ASSERT_TRUE(std::holds_alternative<SavedBirth>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<SavedBirth>(read), Asha());
}

TEST(SameBirth, IgnoresCaseBlanksPlaceAndNoteButNoBirthField)
{
    SavedBirth other = Asha();
    // Case and surrounding blanks in the name, the place, the note and the id are all ignored by
    // SameBirth, though SameFields sees them.
    other.name = "  asha ";
    other.city = "Delhi";
    other.note = "x";
    other.id = 9;
    EXPECT_TRUE(SameBirth(Asha(), other));
    EXPECT_FALSE(SameFields(Asha(), other));

    // Each lambda changes a single birth field, and any one of them must make the births differ,
    // including a zone row versus an offset text.
    const std::function<void(SavedBirth&)> changes[] = {
        [](SavedBirth& b) { b.name = "ASHA R"; }, [](SavedBirth& b) { b.year = 1976; },
        [](SavedBirth& b) { b.month = 4; },       [](SavedBirth& b) { b.day = 8; },
        [](SavedBirth& b) { b.hour = 15; },       [](SavedBirth& b) { b.minute = 6; },
        [](SavedBirth& b) { b.second = 10; },     [](SavedBirth& b) { b.latDeg = 29; },
        [](SavedBirth& b) { b.latMin = 39; },     [](SavedBirth& b) { b.south = true; },
        [](SavedBirth& b) { b.lonDeg = 78; },     [](SavedBirth& b) { b.lonMin = 13; },
        [](SavedBirth& b) { b.east = false; },    [](SavedBirth& b) { b.zone = 35; },
        [](SavedBirth& b) { b.zone = std::string("+05:30"); }, [](SavedBirth& b) { b.dst = true; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        SavedBirth changed = Asha();
        changes[i](changed);
        EXPECT_FALSE(SameBirth(Asha(), changed));
    }
}

TEST(SavedBirthTexts, WriteDateTimeAndPlaceForTheList)
{
    SavedBirth b = Asha();
    b.hour = 4;
    b.city = " Pune ";
    b.country = "India";
    // The date and time are zero-padded; the place trims its blanks, joins city and country with a
    // comma, and is empty when no place is set.
    EXPECT_EQ(DateText(b), "1975-03-07");
    EXPECT_EQ(TimeText(b), "04:05:09");
    EXPECT_EQ(PlaceText(b), "Pune, India");
    EXPECT_EQ(PlaceText(Asha()), "");
}

} // namespace
} // namespace tarameru::library
