#include "core/base/Angles.h"
#include "core/base/Zodiac.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace tarameru {
namespace {

constexpr double kTrueFullTurn = 6.283185307179586;

// The reductions differ only at the edges; each row shows where one of them parts from the others.
TEST(AngleReductions, DifferWhereTheirMethodsDiffer)
{
    struct Row {
        const char* what;
        double in;
        double normalized;   // Normalize360: [0, 360)
        double fromAbove;    // ReduceFromAbove360: negatives untouched
        double closed;       // ReduceIntoClosedTurn: [0, 360]
        double once;         // NormalizeDegreesOnce: one step each way
    };
    const Row rows[] = {
        {"inside the turn", 123.5, 123.5, 123.5, 123.5, 123.5},
        {"exactly 360", 360.0, 0.0, 0.0, 360.0, 360.0},
        {"two turns", 720.0, 0.0, 0.0, 360.0, 360.0},
        {"past two turns", 725.0, 5.0, 5.0, 5.0, 365.0},
        {"negative", -30.0, 330.0, -30.0, 330.0, 330.0},
        {"more than a turn below zero", -400.0, 320.0, -400.0, 320.0, -40.0},
        {"minus a whole turn", -360.0, 0.0, -360.0, 0.0, 0.0},
        // A hair below zero: the sum with 360 rounds to 360, which Normalize360 turns into 0.
        {"a hair below zero", -1e-20, 0.0, -1e-20, 360.0, 360.0},
        {"a hair below 360", 359.99999999999994, 359.99999999999994, 359.99999999999994, 359.99999999999994,
         359.99999999999994},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(Normalize360(r.in), r.normalized);
        EXPECT_EQ(ReduceFromAbove360(r.in), r.fromAbove);
        EXPECT_EQ(ReduceIntoClosedTurn(r.in), r.closed);
        EXPECT_EQ(NormalizeDegreesOnce(r.in), r.once);
    }
    EXPECT_FALSE(std::signbit(ReduceIntoClosedTurn(-360.0))); // +0, as −360 + 360 gives
}

// fmod is exact, and so is each subtraction of 360: the fast forms agree to the last bit with the
// loops that the methods describe.
TEST(AngleReductions, AgreeToTheLastBitWithRepeatedSteps)
{
    const auto loopFromAbove = [](double x) {
        while (x >= 360.0)
            x -= 360.0;
        return x;
    };
    const auto loopClosed = [](double x) {
        while (x > 360.0)
            x -= 360.0;
        while (x < 0.0)
            x += 360.0;
        return x;
    };
    std::uint64_t state = 1901;
    for (int i = 0; i < 100000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double x = static_cast<double>(state >> 11) / 9007199254740992.0 * 80000.0 - 40000.0;
        ASSERT_EQ(ReduceFromAbove360(x), loopFromAbove(x)) << x;
        ASSERT_EQ(ReduceIntoClosedTurn(x), loopClosed(x)) << x;
        // Whole turns of 360 are exact steps too, so the loop form lands where Normalize360 does.
        ASSERT_EQ(ReduceByTurns(x, 360.0), Normalize360(x)) << x;
    }
}

TEST(AngleReductions, ReduceByTurnsStepsByTheGivenTurn)
{
    // The truncated turn of the sunrise model: every step subtracts 6.28319, not 2π.
    constexpr double q4 = 6.28319;
    EXPECT_DOUBLE_EQ(ReduceByTurns(7.0, q4), 7.0 - q4);
    EXPECT_DOUBLE_EQ(ReduceByTurns(-0.5, q4), q4 - 0.5);
    // Three steps, each rounded: not the same double as one subtraction of 3 × 6.28319.
    EXPECT_EQ(ReduceByTurns(20.0, q4), ((20.0 - q4) - q4) - q4);
    EXPECT_NE(ReduceByTurns(20.0, q4), 20.0 - 3.0 * q4);
    EXPECT_EQ(ReduceByTurns(q4, q4), 0.0);
    EXPECT_EQ(ReduceByTurns(0.0, q4), 0.0);
    // The truncated turn is a hair longer than 2π, so 2π stays as it is.
    EXPECT_EQ(ReduceByTurns(kTrueFullTurn, q4), kTrueFullTurn);
}

TEST(AngleRoutines, NormalizeDegreesOnceTakesOneStepEachWay)
{
    struct Row {
        double in, out;
    };
    constexpr Row rows[] = {{-400.0, -40.0}, {725.0, 365.0}, {360.0, 360.0}, {-10.0, 350.0}, {0.0, 0.0}, {370.0, 10.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.in);
        EXPECT_DOUBLE_EQ(NormalizeDegreesOnce(r.in), r.out);
    }
}

TEST(AngleRoutines, ReduceRadiansLandsInOneTurn)
{
    const double fullTurn = 2.0 * kPi;
    struct Row {
        double in, out;
    };
    const Row rows[] = {{-0.5, fullTurn - 0.5}, {7.0, 7.0 - fullTurn}, {0.0, 0.0}, {-20.0, -20.0 + 4.0 * fullTurn},
                        {100.0, 100.0 - 15.0 * fullTurn}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.in);
        const double got = ReduceRadians(r.in);
        EXPECT_NEAR(got, r.out, 1e-12);
        EXPECT_GE(got, 0.0);
        EXPECT_LT(got, fullTurn);
    }
    // The 14-digit π is kept on purpose: one turn is a hair short of the true 2π.
    EXPECT_GT(ReduceRadians(kTrueFullTurn), 0.0);
}

TEST(AngleRoutines, Atan2FullCoversTheCircle)
{
    struct Row {
        double y, x, expected;
    };
    const Row rows[] = {{0.0, -1.0, kPi},        {0.0, 0.0, 0.0},          {1.0, 0.0, kPi / 2.0},
                        {-1.0, 0.0, -kPi / 2.0}, {1.0, 1.0, kPi / 4.0},    {1.0, -1.0, 3.0 * kPi / 4.0},
                        {-1.0, -1.0, -3.0 * kPi / 4.0}, {-1.0, 1.0, -kPi / 4.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "y " << r.y << " x " << r.x);
        EXPECT_NEAR(Atan2Full(r.y, r.x), r.expected, 1e-13);
    }
    for (int k = 0; k < 360; k += 7) {
        SCOPED_TRACE(k);
        const double a = k * kDegToRad;
        EXPECT_NEAR(Atan2Full(3.0 * std::sin(a), 3.0 * std::cos(a)), std::atan2(std::sin(a), std::cos(a)), 2e-14);
    }
}

// ⌊L / 30⌋ of the longitude, which the position text's ⌊⌊L⌋ / 30⌋ equals below 360.
TEST(SignOfLongitude, TakesTheThirtyDegreeSpanEvenAHairBelowABoundary)
{
    for (int k = 0; k < kSignCount; ++k) {
        SCOPED_TRACE(k);
        const double boundary = 30.0 * k;
        EXPECT_EQ(SignOfLongitude(boundary), static_cast<Sign>(k));
        EXPECT_EQ(SignOfLongitude(boundary + 29.9), static_cast<Sign>(k));
        if (k > 0) {
            // The largest double below the boundary divided by 30 must not round up to k.
            EXPECT_EQ(SignOfLongitude(std::nextafter(boundary, 0.0)), static_cast<Sign>(k - 1));
        }
    }
    EXPECT_EQ(SignOfLongitude(std::nextafter(360.0, 0.0)), Sign::Pisces);
    EXPECT_EQ(SignOfLongitude(360.0), Sign::Aries);
    EXPECT_EQ(SignOfLongitude(-1e-9), Sign::Pisces);
    EXPECT_EQ(SignOfLongitude(-1e-15), Sign::Aries); // rounds to 360, which is 0
    EXPECT_EQ(SignOfLongitude(400.0), Sign::Taurus);
}

TEST(Zodiac, CountsSignsRoundTheCircle)
{
    EXPECT_EQ(Advance(Sign::Pisces, 1), Sign::Aries);
    EXPECT_EQ(Advance(Sign::Aries, 13), Sign::Taurus);
    EXPECT_EQ(Advance(Sign::Aries, -1), Sign::Pisces);
    EXPECT_EQ(Advance(Sign::Leo, -17), Sign::Pisces);
    EXPECT_EQ(SignsFrom(Sign::Leo, Sign::Cancer), 11);
    EXPECT_EQ(SignsFrom(Sign::Cancer, Sign::Leo), 1);
    EXPECT_EQ(SignsFrom(Sign::Virgo, Sign::Virgo), 0);
    EXPECT_EQ(Number(Sign::Aries), 1);
    EXPECT_EQ(Number(Sign::Pisces), 12);
}

TEST(Zodiac, SignLordsAreTheClassicalRulers)
{
    // The Moon rules Cancer and the Sun Leo; each other planet rules one sign on either side of the
    // Cancer–Leo line, mirrored about it (sign index i and 7 − i): Mars Aries and Scorpio, Venus
    // Taurus and Libra, Mercury Gemini and Virgo, Jupiter Sagittarius and Pisces, Saturn Capricorn
    // and Aquarius.
    EXPECT_EQ(kSignLord[Sign::Cancer], Body::Moon);
    EXPECT_EQ(kSignLord[Sign::Leo], Body::Sun);
    EXPECT_EQ(kSignLord[Sign::Aries], Body::Mars);
    EXPECT_EQ(kSignLord[Sign::Taurus], Body::Venus);
    EXPECT_EQ(kSignLord[Sign::Gemini], Body::Mercury);
    EXPECT_EQ(kSignLord[Sign::Sagittarius], Body::Jupiter);
    EXPECT_EQ(kSignLord[Sign::Capricorn], Body::Saturn);
    for (const Sign s : kSigns) {
        SCOPED_TRACE(Number(s));
        if (s != Sign::Cancer && s != Sign::Leo) {
            EXPECT_EQ(kSignLord[s], kSignLord[Advance(Sign::Aries, 7 - static_cast<int>(s))]);
        }
    }
}

} // namespace
} // namespace tarameru
