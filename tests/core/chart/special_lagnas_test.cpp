#include "core/base/Angles.h"
#include "core/chart/SpecialLagnas.h"

#include <gtest/gtest.h>

namespace tarameru {
namespace {

TEST(ChooseReferenceSunrise, CountsFromTheSunriseBeforeTheBirth)
{
    const LocalTime dayBefore = MakeLocalTime(2000, 1, 1, 6, 4);
    const LocalTime ofBirthDate = MakeLocalTime(2000, 1, 2, 6, 5);
    struct Case {
        const char* what;
        LocalTime birth;
        LocalTime reference;
        long minutes;
    };
    const Case cases[] = {
        {"at sunrise", ofBirthDate, ofBirthDate, 0},
        {"seconds after sunrise", MakeLocalTime(2000, 1, 2, 6, 5, 59), ofBirthDate, 0},
        {"a second before sunrise", MakeLocalTime(2000, 1, 2, 6, 4, 59), dayBefore, 1440},
        {"before dawn", MakeLocalTime(2000, 1, 2, 2, 0), dayBefore, 1196},
        {"forenoon, seconds dropped", MakeLocalTime(2000, 1, 2, 6, 35, 59), ofBirthDate, 30},
        // A night birth counts the time elapsed since the day's sunrise, not the time until the
        // next one: 21:00 after a 06:05 sunrise is 895 minutes, the Sun + 223.75°.
        {"after sunset", MakeLocalTime(2000, 1, 2, 21, 0), ofBirthDate, 895},
        {"just before midnight", MakeLocalTime(2000, 1, 2, 23, 59, 59), ofBirthDate, 1074},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ReferenceSunrise r = ChooseReferenceSunrise(c.birth, dayBefore, ofBirthDate);
        EXPECT_EQ(r.sunrise, c.reference);
        EXPECT_EQ(r.minutes, c.minutes);
    }
}

TEST(SpecialLagna, AdvancesAtItsRateAndWrapsBelow360)
{
    EXPECT_DOUBLE_EQ(SpecialLagna(350.0, 60, kBhavaRate), 5.0);
    EXPECT_DOUBLE_EQ(SpecialLagna(350.0, 60, kHoraRate), 20.0);
    EXPECT_DOUBLE_EQ(SpecialLagna(350.0, 60, kGhatiRate), 65.0);
    EXPECT_DOUBLE_EQ(SpecialLagna(300.0, 240, kBhavaRate), 0.0); // exactly 360 is Aries
    EXPECT_DOUBLE_EQ(SpecialLagna(123.4, 0, kGhatiRate), 123.4); // at sunrise all three are the Sun
    EXPECT_DOUBLE_EQ(SpecialLagna(10.0, 1439, kGhatiRate), 10.0 + 1798.75 - 1800.0);
    // One sign per 120 minutes, whatever the start.
    for (double sun : {0.0, 17.3, 359.9}) {
        SCOPED_TRACE(sun);
        EXPECT_NEAR(Normalize360(SpecialLagna(sun, 120, kBhavaRate) - sun), 30.0, 1e-9);
    }
}

// Each body's sign from sign indices in body order (Sun … Asc).
PerBody<Sign> Signs(const std::array<int, kBodyCount>& indices)
{
    PerBody<Sign> signs{};
    for (const Body body : kBodies)
        signs[body] = static_cast<Sign>(indices[Index(body)]);
    return signs;
}

TEST(HouseArudha, CountsFromTheHouseToItsLordAndAsFarAgain)
{
    //                            Sun Moon Mer Ven Mar Jup Sat Rahu Ketu Asc   (sign indices)
    const PerBody<Sign> chart = Signs({9, 3, 2, 10, 0, 5, 6, 1, 7, 0});
    struct Case {
        const char* what;
        int house;
        int arudha;   // sign number
        int lordSign; // sign number
    };
    // Aries rising: house n is sign number n.
    const Case cases[] = {
        // House 1 Aries, Mars in Aries: lord in the house itself, the tenth from it.
        {"lord in the house", 1, 10, 1},
        // House 2 Taurus, Venus in Aquarius (10th from Taurus): 2 × 9 = 18 → 6 → the 7th from
        // the house, so the tenth from that: Leo.
        {"seventh from the house", 2, 5, 11},
        // House 3 Gemini, Mercury in Gemini: the tenth from Gemini is Pisces.
        {"own sign, house 3", 3, 12, 3},
        // House 4 Cancer, Moon in Cancer.
        {"own sign, house 4", 4, 1, 4},
        // House 5 Leo, the Sun in Capricorn (6th from Leo): 2 × 5 = 10 signs on → Gemini.
        {"plain count past Pisces", 5, 3, 10},
        // House 6 Virgo, Mercury in Gemini (10th from Virgo): 2 × (3 − 6) = −6 → 6 → Pisces is
        // the 7th from Virgo, so the tenth from Pisces: Sagittarius.
        {"negative distance", 6, 9, 3},
        // House 10 Capricorn, Saturn in Libra (10th from Capricorn) → same rule: Aries.
        {"wraps past Pisces", 10, 1, 7},
        // House 9 Sagittarius, Jupiter in Virgo: 2 × (6 − 9) = −6 → 6 → Gemini, the seventh: Pisces.
        {"Jupiter", 9, 12, 6},
        // House 12 Pisces, Jupiter in Virgo (7th from Pisces): d = 0 → 9 → Sagittarius.
        {"lord in the seventh", 12, 9, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ArudhaResult result = HouseArudha(c.house, Sign::Aries, chart);
        EXPECT_EQ(Number(result.arudha), c.arudha);
        EXPECT_EQ(Number(result.lord), c.lordSign);
    }

    // A plain count: Venus in Cancer for house 2 (Taurus): Cancer is 3rd from Taurus, the
    // 3rd from Cancer is Virgo.
    const PerBody<Sign> other = Signs({0, 0, 0, 3, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(HouseArudha(2, Sign::Aries, other).arudha, Sign::Virgo);
    // The houses count from the ascendant: with Scorpio rising house 4 is Aquarius, ruled by
    // Saturn, here in Aries (3rd from Aquarius): 2 × 2 = 4 signs on → Gemini.
    EXPECT_EQ(HouseArudha(4, Sign::Scorpio, other), (ArudhaResult{Sign::Gemini, Sign::Aries}));
}

} // namespace
} // namespace tarameru
