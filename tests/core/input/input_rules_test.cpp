/*
 * Checks the birth form's input rules. These are the per-keystroke filter for each box and the
 * whole-form check Input_Validation with its message, icon and field to focus. They also include
 * the place lookup checks and search text, and BuildBirthData, which turns checked entries and
 * list selections into a birth record. Failures are reported as MessageId values, whose English
 * texts are pinned word for word at the end. Checks stop at the first failure, so cases that break
 * two entries at once show which one wins.
 */
#include "core/input/InputRules.h"

#include <gtest/gtest.h>

namespace tarameru {
namespace {

using Kind = KeyVerdict::Kind;

TEST(Keystrokes, NameBoxTakesLettersAndBlanksAndShowsCapitals)
{
    struct Case {
        int code;
        Kind kind;
        int entered;
    };
    // Lowercase a … z come back Replaced by their capitals, while capitals, blank, backspace 8 and
    // Enter 13 pass unchanged. Digits, punctuation, the neighbours of the letter ranges ('@', '[',
    // '`', '{'), tab 9 and 0xE9 are Discarded with code 0.
    const Case cases[] = {
        {'a', Kind::Replaced, 'A'}, {'z', Kind::Replaced, 'Z'}, {'A', Kind::Accepted, 'A'},
        {'Z', Kind::Accepted, 'Z'}, {' ', Kind::Accepted, ' '}, {8, Kind::Accepted, 8},
        {13, Kind::Accepted, 13},   {'0', Kind::Discarded, 0},  {'9', Kind::Discarded, 0},
        {'.', Kind::Discarded, 0},  {'-', Kind::Discarded, 0},  {'@', Kind::Discarded, 0},
        {'[', Kind::Discarded, 0},  {'`', Kind::Discarded, 0},  {'{', Kind::Discarded, 0},
        {9, Kind::Discarded, 0},    {0xE9, Kind::Discarded, 0}, // é: a letter outside A … Z
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const KeyVerdict v = NameKeystroke(c.code);
        EXPECT_EQ(v.kind, c.kind);
        EXPECT_EQ(v.code, c.entered);
        // Only a discarded key carries a message: for the name box, OnlyLetters with the
        // Information icon.
        if (c.kind == Kind::Discarded) {
            ASSERT_TRUE(v.message.has_value());
            EXPECT_EQ(v.message->message, MessageId::OnlyLetters);
            EXPECT_EQ(v.message->icon, CheckIcon::Information);
        } else {
            EXPECT_FALSE(v.message.has_value());
        }
        // FilterKeystroke dispatched on FormField::Name must give exactly the verdict
        // NameKeystroke gives.
        EXPECT_EQ(FilterKeystroke(FormField::Name, c.code), v);
    }
}

TEST(Keystrokes, CoordinateBoxesTakeDigitsAndBackspaceOnly)
{
    const FormField boxes[] = {FormField::LonDegrees, FormField::LonMinutes, FormField::LatDegrees,
                               FormField::LatMinutes};
    for (const FormField box : boxes) {
        // Tries every 8-bit code on each of the four coordinate boxes. Accepted keys keep their
        // code and carry no message. Every other key is rejected with the Error icon, unlike the
        // Information icon of the name box.
        for (int code = 0; code < 256; ++code) {
            SCOPED_TRACE(code);
            const KeyVerdict v = FilterKeystroke(box, code);
            if ((code >= '0' && code <= '9') || code == 8) {
                EXPECT_EQ(v, (KeyVerdict{Kind::Accepted, code, std::nullopt}));
            } else {
                EXPECT_EQ(v.kind, Kind::Discarded);
                ASSERT_TRUE(v.message.has_value());
                EXPECT_EQ(v.message->message, MessageId::OnlyNumbers);
                EXPECT_EQ(v.message->icon, CheckIcon::Error);
            }
        }
    }
    // Enter and minus in particular.
    EXPECT_EQ(CoordinateKeystroke(13).kind, Kind::Discarded);
    EXPECT_EQ(CoordinateKeystroke('-').kind, Kind::Discarded);
}

TEST(Keystrokes, PlaceBoxesAreUnfilteredAndLimitsMatchTheBoxes)
{
    // City, state and country accept minus and digits, which the coordinate boxes refuse.
    for (const FormField box : {FormField::City, FormField::State, FormField::Country}) {
        EXPECT_EQ(FilterKeystroke(box, '-').kind, Kind::Accepted);
        EXPECT_EQ(FilterKeystroke(box, '7').kind, Kind::Accepted);
        EXPECT_EQ(MaxLength(box), 0);
    }
    EXPECT_EQ(MaxLength(FormField::Name), 0);
    // Longitude degrees takes three characters, for values up to 179. Latitude degrees and both
    // minute boxes take two, for 89 and 59.
    EXPECT_EQ(MaxLength(FormField::LonDegrees), 3);
    EXPECT_EQ(MaxLength(FormField::LonMinutes), 2);
    EXPECT_EQ(MaxLength(FormField::LatDegrees), 2);
    EXPECT_EQ(MaxLength(FormField::LatMinutes), 2);
}

// A form that passes every check. monthPosition and dayPosition are zero-based list positions, so
// 2 and 6 become month 3 and day 7 in BuildBirthData.
FormEntries ValidEntries()
{
    FormEntries e;
    e.name = "RAMA";
    e.lonDegrees = "73";
    e.lonMinutes = "51";
    e.latDegrees = "18";
    e.latMinutes = "31";
    e.monthPosition = 2;
    e.dayPosition = 6;
    e.year = 1975;
    return e;
}

TEST(InputValidation, ChecksInOrderWithMessageIconAndFocus)
{
    const MessageId lonDeg = MessageId::LonDegreesRange;
    const MessageId lonMin = MessageId::LonMinutesRange;
    const MessageId latDeg = MessageId::LatDegreesRange;
    const MessageId latMin = MessageId::LatMinutesRange;
    const MessageId feb = MessageId::FebruaryDay;
    const MessageId thirty = MessageId::ThirtyDayMonth;

    struct Case {
        const char* what;
        // A plain function pointer suffices because the lambdas below capture nothing.
        void (*change)(FormEntries&);
        std::optional<CheckFailure> expected;
    };
    // The cases bound longitude degrees to 0 … 179, latitude degrees to 0 … 89 and minutes to 0 …
    // 59. Blanks around a number are ignored, but empty or blank-only text, signs, letters,
    // fractions and over-long digit strings all count as out of range. Date failures use the
    // Information icon and focus no field, and the rest use Error and focus the box at fault.
    // February 29 passes in 2000 but fails in 1901.
    const Case cases[] = {
        {"valid", [](FormEntries&) {}, std::nullopt},
        {"empty name with empty coordinates",
         [](FormEntries& e) { e.name = e.lonDegrees = e.lonMinutes = e.latDegrees = e.latMinutes = ""; },
         CheckFailure{MessageId::EnterName, CheckIcon::Error, FormField::Name}},
        {"name of blanks", [](FormEntries& e) { e.name = "   "; },
         CheckFailure{MessageId::EnterName, CheckIcon::Error, FormField::Name}},
        {"179 59 passes", [](FormEntries& e) { e.lonDegrees = "179"; e.lonMinutes = "59"; }, std::nullopt},
        {"0 0 passes",
         [](FormEntries& e) { e.lonDegrees = e.lonMinutes = e.latDegrees = e.latMinutes = "0"; }, std::nullopt},
        {"blanks around numbers", [](FormEntries& e) { e.lonDegrees = " 5 "; e.latMinutes = "07 "; }, std::nullopt},
        {"lon degrees 180", [](FormEntries& e) { e.lonDegrees = "180"; },
         CheckFailure{lonDeg, CheckIcon::Error, FormField::LonDegrees}},
        {"lon degrees empty, the rest empty too",
         [](FormEntries& e) { e.lonDegrees = e.lonMinutes = e.latDegrees = e.latMinutes = ""; },
         CheckFailure{lonDeg, CheckIcon::Error, FormField::LonDegrees}},
        {"lon degrees blank", [](FormEntries& e) { e.lonDegrees = "  "; },
         CheckFailure{lonDeg, CheckIcon::Error, FormField::LonDegrees}},
        {"lon minutes 60", [](FormEntries& e) { e.lonMinutes = "60"; },
         CheckFailure{lonMin, CheckIcon::Error, FormField::LonMinutes}},
        {"lat degrees 90", [](FormEntries& e) { e.latDegrees = "90"; },
         CheckFailure{latDeg, CheckIcon::Error, FormField::LatDegrees}},
        {"lat degrees 89 passes", [](FormEntries& e) { e.latDegrees = "89"; }, std::nullopt},
        {"lat minutes 60", [](FormEntries& e) { e.latMinutes = "60"; },
         CheckFailure{latMin, CheckIcon::Error, FormField::LatMinutes}},
        {"lat minutes empty", [](FormEntries& e) { e.latMinutes = ""; },
         CheckFailure{latMin, CheckIcon::Error, FormField::LatMinutes}},
        // Text pasted past the keystroke filter.
        {"lon degrees negative", [](FormEntries& e) { e.lonDegrees = "-5"; },
         CheckFailure{lonDeg, CheckIcon::Error, FormField::LonDegrees}},
        {"lon degrees with letters", [](FormEntries& e) { e.lonDegrees = "12a"; },
         CheckFailure{lonDeg, CheckIcon::Error, FormField::LonDegrees}},
        {"lon degrees not a number", [](FormEntries& e) { e.lonDegrees = "abc"; },
         CheckFailure{lonDeg, CheckIcon::Error, FormField::LonDegrees}},
        {"lon minutes fraction", [](FormEntries& e) { e.lonMinutes = "1.5"; },
         CheckFailure{lonMin, CheckIcon::Error, FormField::LonMinutes}},
        {"lat minutes not a number", [](FormEntries& e) { e.latMinutes = "x"; },
         CheckFailure{latMin, CheckIcon::Error, FormField::LatMinutes}},
        {"huge digit string", [](FormEntries& e) { e.latDegrees = "99999999999999999999"; },
         CheckFailure{latDeg, CheckIcon::Error, FormField::LatDegrees}},
        {"29 February 2000", [](FormEntries& e) { e.monthPosition = 1; e.dayPosition = 28; e.year = 2000; },
         std::nullopt},
        {"29 February 1901", [](FormEntries& e) { e.monthPosition = 1; e.dayPosition = 28; e.year = 1901; },
         CheckFailure{feb, CheckIcon::Information, FormField::None}},
        {"30 February 2004", [](FormEntries& e) { e.monthPosition = 1; e.dayPosition = 29; e.year = 2004; },
         CheckFailure{feb, CheckIcon::Information, FormField::None}},
        {"31 February 2004", [](FormEntries& e) { e.monthPosition = 1; e.dayPosition = 30; e.year = 2004; },
         CheckFailure{feb, CheckIcon::Information, FormField::None}},
        {"28 February 1901", [](FormEntries& e) { e.monthPosition = 1; e.dayPosition = 27; e.year = 1901; },
         std::nullopt},
        {"31 April", [](FormEntries& e) { e.monthPosition = 3; e.dayPosition = 30; },
         CheckFailure{thirty, CheckIcon::Information, FormField::None}},
        {"31 June", [](FormEntries& e) { e.monthPosition = 5; e.dayPosition = 30; },
         CheckFailure{thirty, CheckIcon::Information, FormField::None}},
        {"31 September", [](FormEntries& e) { e.monthPosition = 8; e.dayPosition = 30; },
         CheckFailure{thirty, CheckIcon::Information, FormField::None}},
        {"31 November", [](FormEntries& e) { e.monthPosition = 10; e.dayPosition = 30; },
         CheckFailure{thirty, CheckIcon::Information, FormField::None}},
        {"30 June", [](FormEntries& e) { e.monthPosition = 5; e.dayPosition = 29; }, std::nullopt},
        {"31 July", [](FormEntries& e) { e.monthPosition = 6; e.dayPosition = 30; }, std::nullopt},
        {"31 December", [](FormEntries& e) { e.monthPosition = 11; e.dayPosition = 30; }, std::nullopt},
        // The first failing check wins: a bad name hides a bad date, a bad latitude a bad date.
        {"bad name and bad date",
         [](FormEntries& e) { e.name = ""; e.monthPosition = 1; e.dayPosition = 30; },
         CheckFailure{MessageId::EnterName, CheckIcon::Error, FormField::Name}},
        {"bad latitude and bad date",
         [](FormEntries& e) { e.latDegrees = "95"; e.monthPosition = 5; e.dayPosition = 30; },
         CheckFailure{latDeg, CheckIcon::Error, FormField::LatDegrees}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from fresh valid entries, so only the entries it changes can fail.
        FormEntries e = ValidEntries();
        c.change(e);
        EXPECT_EQ(Input_Validation(e), c.expected);
    }
}

TEST(Lookup, ChecksCityStateCountryAsTypedAndBuildsTheSearchText)
{
    // City, state and country are checked in that order, each with the Information icon and focus
    // on the first empty box.
    EXPECT_EQ(LookupChecks("", "Maharashtra", "India"),
              (CheckFailure{MessageId::EnterCity, CheckIcon::Information, FormField::City}));
    EXPECT_EQ(LookupChecks("Pune", "", "India"),
              (CheckFailure{MessageId::EnterState, CheckIcon::Information, FormField::State}));
    EXPECT_EQ(LookupChecks("Pune", "Maharashtra", ""),
              (CheckFailure{MessageId::EnterCountry, CheckIcon::Information, FormField::Country}));
    EXPECT_EQ(LookupChecks("", "", ""),
              (CheckFailure{MessageId::EnterCity, CheckIcon::Information, FormField::City}));
    // A city of one blank passes, because the lookup refuses only empty text, whereas the name
    // check also refuses blanks.
    EXPECT_EQ(LookupChecks(" ", "Maharashtra", "India"), std::nullopt);
    EXPECT_EQ(LookupChecks("Pune", "Maharashtra", "India"), std::nullopt);

    // The three parts are joined as typed with single blanks and followed by "Latitude Longitude".
    // The blank city therefore yields two leading blanks, and "&" passes through unchanged.
    EXPECT_EQ(PlaceSearchText("Pune", "Maharashtra", "India"), "Pune Maharashtra India Latitude Longitude");
    EXPECT_EQ(PlaceSearchText(" ", "A&B", "C"), "  A&B C Latitude Longitude");
}

TEST(BuildBirthData, CopiesTheFormIntoTheRecord)
{
    // " 073" still gives 73, while the blank before Maharashtra stays in the state text: only the
    // number boxes are parsed.
    FormEntries e = ValidEntries();
    e.name = "RAMA KRISHNA";
    e.lonDegrees = " 073";
    FormSelections s;
    s.hour = 14;
    s.minute = 5;
    s.second = 9;
    s.latSouth = true;
    s.lonEast = false;
    s.dst = true;
    s.city = "Pune";
    s.state = " Maharashtra";
    s.country = "India";
    // The ZonePair argument ends up unchanged in zoneHours and zoneMinutes. The zero-based
    // positions 2 and 6 become month 3 and day 7.
    const auto birth = BuildBirthData(e, s, ZonePair{-5, -30});
    ASSERT_TRUE(birth.has_value());
    EXPECT_EQ(birth->name, "RAMA KRISHNA");
    EXPECT_EQ(birth->month, 3);
    EXPECT_EQ(birth->day, 7);
    EXPECT_EQ(birth->year, 1975);
    EXPECT_EQ(birth->hour, 14);
    EXPECT_EQ(birth->minute, 5);
    EXPECT_EQ(birth->second, 9);
    EXPECT_EQ(birth->lonDegrees, 73);
    EXPECT_EQ(birth->lonMinutes, 51);
    EXPECT_EQ(birth->latDegrees, 18);
    EXPECT_EQ(birth->latMinutes, 31);
    EXPECT_TRUE(birth->latSouth);
    EXPECT_FALSE(birth->lonEast);
    EXPECT_TRUE(birth->dst);
    EXPECT_EQ(birth->zoneHours, -5);
    EXPECT_EQ(birth->zoneMinutes, -30);
    EXPECT_EQ(birth->city, "Pune");
    EXPECT_EQ(birth->state, " Maharashtra");
    EXPECT_EQ(birth->country, "India");
}

TEST(BuildBirthData, RefusesWhatTheChecksOrTheListsRefuse)
{
    const FormSelections s;
    FormEntries e = ValidEntries();
    e.latMinutes = "60";
    // Entries that Input_Validation rejects make BuildBirthData return nullopt instead of a
    // record.
    EXPECT_FALSE(BuildBirthData(e, s, {}).has_value());

    struct Case {
        const char* what;
        int monthPosition, dayPosition, year;
    };
    // Outside the lists (a caller other than the form may send these).
    const Case dates[] = {{"month 13", 12, 0, 1975}, {"month -1", -1, 0, 1975}, {"day 32", 0, 31, 1975},
                          {"day 0", 0, -1, 1975},    {"29 Feb 1900", 1, 28, 1900}};
    // Month positions outside 0 … 11 are refused, as are day positions giving day 0 or 32.
    // February 29 of 1900 is refused too, since 1900 is divisible by 4 but is not a leap year.
    for (const auto& c : dates) {
        SCOPED_TRACE(c.what);
        e = ValidEntries();
        e.monthPosition = c.monthPosition;
        e.dayPosition = c.dayPosition;
        e.year = c.year;
        EXPECT_FALSE(BuildBirthData(e, s, {}).has_value());
    }
    // Hour 24 and second 60 lie outside the selection lists and are refused like bad dates.
    FormSelections late;
    late.hour = 24;
    EXPECT_FALSE(BuildBirthData(ValidEntries(), late, {}).has_value());
    FormSelections bad;
    bad.second = 60;
    EXPECT_FALSE(BuildBirthData(ValidEntries(), bad, {}).has_value());
}

// The English texts are the program's own, word for word: the double blanks of the minute messages
// and the blank before "!" in the thirty-day message included (the two date messages differ only
// there). A retyped text that "corrects" either shows here.
TEST(Messages, EnglishTextsAreExact)
{
    // Each MessageId is paired with the exact text EnglishText must return for it.
    const std::pair<MessageId, std::string_view> texts[] = {
        {MessageId::OnlyLetters, "Please Enter only Letters"},
        {MessageId::OnlyNumbers, "Only Numbers Are Accepted"},
        {MessageId::EnterName, "Please Enter Name"},
        {MessageId::LonDegreesRange, "Please Enter Value Between 0 And 179 in the Degree of Longitude"},
        {MessageId::LonMinutesRange, "Please Enter Value Between 0 And 59 in the  Minute of Longitude"},
        {MessageId::LatDegreesRange, "Please Enter Value Between 0 And 89 in the Degree of Latitude"},
        {MessageId::LatMinutesRange, "Please Enter Value Between 0 And 59 in the  Minute of Latitude"},
        {MessageId::FebruaryDay, "Please Enter Correct Date Or Month!"},
        {MessageId::ThirtyDayMonth, "Please Enter Correct Date Or Month !"},
        {MessageId::EnterCity, "Please Enter City"},
        {MessageId::EnterState, "Please Enter State"},
        {MessageId::EnterCountry, "Please Enter Country"},
    };
    // A table whose length differs from kMessageIdCount fails to compile, so adding a MessageId
    // forces a new entry here.
    static_assert(std::size(texts) == kMessageIdCount);
    for (const auto& [id, text] : texts)
        EXPECT_EQ(EnglishText(id), text) << static_cast<int>(id);
}

} // namespace
} // namespace tarameru
