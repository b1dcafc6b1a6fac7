#include "core/base/Angles.h"
#include "core/format/Position.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace tarameru {
namespace {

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
    std::uint64_t state = 1901;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double x = static_cast<double>(state >> 11) / 9007199254740992.0 * 720.0 - 360.0;
        ASSERT_EQ(ShortPositionOf(x), ShortPositionText(PositionText(x))) << x;
    }
    for (double x : {0.0, 29.999999999, 30.0, 359.99999999999994, 360.0, 400.0, -0.0, 1e-300}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(ShortPositionOf(x), ShortPositionText(PositionText(x)));
    }
}

// The chart computes each sign from the longitude (SignOfLongitude) and never reads it back from
// a text; the sign its text names must be the same one, right up to each boundary.
TEST(PositionSign, IsTheChartsSignBelow360AndNoneFrom360On)
{
    for (int k = 0; k < kSignCount; ++k) {
        SCOPED_TRACE(k);
        for (const double x : {30.0 * k, std::nextafter(30.0 * k, 0.0), std::nextafter(30.0 * k, 400.0),
                               30.0 * k + 29.999999999999996}) {
            if (x < 0.0 || x >= 360.0)
                continue;
            EXPECT_EQ(PositionSign(x), SignOfLongitude(x)) << x;
            EXPECT_EQ(ShortPositionOf(x).substr(3, 3), PositionText(x).substr(PositionText(x).size() - 3)) << x;
        }
    }
    std::uint64_t state = 2050;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double x = static_cast<double>(state >> 11) / 9007199254740992.0 * 360.0;
        ASSERT_EQ(PositionSign(x), SignOfLongitude(x)) << x;
    }
    // From 360 on a text has no sign, where the numeric sign turns round to Aries: the chart keeps
    // every longitude below 360 (Normalize360, ReduceFromAbove360) so that the two never meet there.
    EXPECT_EQ(PositionSign(360.0), std::nullopt);
    EXPECT_EQ(PositionText(360.0), "0° 0' 0\" ");
    // The short text takes the long text's last three characters for the sign, blanks trimmed.
    EXPECT_EQ(ShortPositionOf(360.0), "00 0\" 00");
    EXPECT_EQ(SignOfLongitude(360.0), Sign::Aries);
    EXPECT_EQ(PositionSign(Normalize360(360.0)), Sign::Aries);
    EXPECT_EQ(PositionSign(ReduceFromAbove360(719.99)), Sign::Pisces);
    EXPECT_EQ(PositionSign(std::nan("")), std::nullopt);
}

TEST(DetailTexts, WriteTheFormsNumbersWithoutLeadingZeros)
{
    EXPECT_EQ(DobText(1, 1, 2000), "January/1/2000");
    EXPECT_EQ(DobText(12, 31, 1999), "December/31/1999");
    EXPECT_EQ(TobText(7, 5), "7:5");
    EXPECT_EQ(TobText(0, 0), "0:0");
    EXPECT_EQ(LatitudeText(33, 52, true), "33° 52' S");
    EXPECT_EQ(LatitudeText(28, 38, false), "28° 38' N");
    EXPECT_EQ(LongitudeText(77, 12, true), "77° 12' E");
    EXPECT_EQ(LongitudeText(3, 42, false), "3° 42' W");
}

} // namespace
} // namespace tarameru
