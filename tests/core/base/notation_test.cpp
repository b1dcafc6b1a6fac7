/*
 * Checks the text forms of longitudes and birth details: the long "D° M' S\" Sss" position, its
 * short "DD Sss MM" form reached two ways, reading a sign back from short text, and the driver
 * texts for dates, times and coordinates. The short cut ShortPositionOf is held to the long way
 * over 200000 pseudo-random longitudes plus chosen edge values.
 */
#include "core/base/Notation.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace tarameru {
namespace {

// A longitude with the long and the short text it must give.
struct PositionCase {
    double degrees;
    const char* longText;
    const char* shortText;
};

// Every split truncates: 123.5125 is stored a hair above its decimal value and gives 45", while
// 29.99999 stays in Aries.
TEST(PositionText, TruncatesEverySplit)
{
    const PositionCase cases[] = {
        {0.0, "0° 0' 0\" Ari", "00 Ari 00"},
        {10.5, "10° 30' 0\" Ari", "10 Ari 30"},
        {123.5125, "3° 30' 45\" Leo", "03 Leo 30"},
        {-15.25, "15° 15' 0\" Ari", "15 Ari 15"},
        {29.99999, "29° 59' 59\" Ari", "29 Ari 59"},
        {359.9999, "29° 59' 59\" Pis", "29 Pis 59"},
        {238.044, "28° 2' 38\" Sco", "28 Sco 02"},
        {199.46238, "19° 27' 44\" Lib", "19 Lib 27"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(PositionText(c.degrees), c.longText);
        EXPECT_EQ(ShortPositionText(PositionText(c.degrees)), c.shortText);
        EXPECT_EQ(ShortPositionOf(c.degrees), c.shortText);
    }
}

// ShortPositionOf takes a short cut; it must agree with the long way to the last character.
TEST(ShortPositionOf, AgreesWithTheLongTextForEveryLongitude)
{
    // A fixed seed keeps the sequence the same on every run.
    std::uint64_t state = 1901;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 53 bits of each 64-bit step, scaled to a longitude in [−360, 360).
        const double x = static_cast<double>(state >> 11) / 9007199254740992.0 * 720.0 - 360.0;
        ASSERT_EQ(ShortPositionOf(x), ShortPositionText(PositionText(x))) << x;
    }
    // Sign boundaries, the last double below 360, exactly 360, beyond a turn, negative zero and a
    // tiny positive value.
    for (double x : {0.0, 29.999999999, 30.0, 359.99999999999994, 360.0, 400.0, -0.0, 1e-300}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(ShortPositionOf(x), ShortPositionText(PositionText(x)));
    }
}

TEST(PositionText, LongitudeOf360HasNoSign)
{
    EXPECT_EQ(PositionText(360.0), "0° 0' 0\" ");
}

TEST(SignOfText, ReadsCharactersFourToSix)
{
    for (int k = 0; k < kSignCount; ++k) {
        SCOPED_TRACE(k);
        // Round trip: the sign written into the short text reads back as the same index.
        EXPECT_EQ(SignOfText(ShortPositionOf(30.0 * k + 12.3)), k);
        EXPECT_EQ(SignOfLongitude(30.0 * k + 29.9), k);
    }
    EXPECT_EQ(SignOfText("12 Xyz 30"), std::nullopt);
    // Text too short to hold an abbreviation gives no sign.
    EXPECT_EQ(SignOfText("12 Ar"), std::nullopt);
    EXPECT_EQ(SignOfText("12 ari 30"), std::nullopt); // abbreviations compare exactly
}

TEST(Normalize360, KeepsEveryLongitudeInOneTurn)
{
    EXPECT_DOUBLE_EQ(Normalize360(360.0), 0.0);
    EXPECT_DOUBLE_EQ(Normalize360(-30.0), 330.0);
    EXPECT_DOUBLE_EQ(Normalize360(725.0), 5.0);
    EXPECT_LT(Normalize360(-1e-15), 360.0);
    // −1e-9 plus 360 stays below 360, so it lands in Pisces.
    EXPECT_EQ(SignOfLongitude(-1e-9), 11);
    EXPECT_EQ(SignOfLongitude(-1e-15), 0); // rounds to 360, which is 0
}

TEST(DriverTexts, MatchTheFormsNumbersWithoutLeadingZeros)
{
    BirthData birth;
    birth.month = 3;
    birth.day = 7;
    birth.year = 1975;
    birth.hour = 14;
    birth.minute = 5;
    birth.second = 9;
    // Month names are written in full, with no space after the comma.
    EXPECT_EQ(DateText(3, 7, 1975), "March 7,1975");
    EXPECT_EQ(DobText(1, 1, 2000), "January/1/2000");
    EXPECT_EQ(TobText(7, 5), "7:5");
    EXPECT_EQ(TobText(0, 0), "0:0");
    EXPECT_EQ(BirthInstantText(birth), "March/7/1975 14:5:9");
    EXPECT_EQ(LatitudeText(33, 52, true), "33° 52' S");
    EXPECT_EQ(LatitudeText(28, 38, false), "28° 38' N");
    EXPECT_EQ(LongitudeText(77, 12, true), "77° 12' E");
    EXPECT_EQ(LongitudeText(3, 42, false), "3° 42' W");

    // ReferenceInstantOf gives each part of the instant as its own unpadded string.
    const ReferenceInstantParts parts = ReferenceInstantOf(MakeLocalTime(1975, 3, 8, 6, 21));
    EXPECT_EQ(parts.day, "8");
    EXPECT_EQ(parts.monthName, "March");
    EXPECT_EQ(parts.year, "1975");
    EXPECT_EQ(parts.hour, "6");
    EXPECT_EQ(parts.minute, "21");
}

} // namespace
} // namespace tarameru
