#include "core/base/Notation.h"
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

// Bodies in body order (Sun … Asc) placed at the middle of the given signs.
std::array<std::string, kBodyCount> BodiesInSigns(const std::array<int, kBodyCount>& signs)
{
    std::array<std::string, kBodyCount> text{};
    for (std::size_t i = 0; i < signs.size(); ++i)
        text[i] = ShortPositionOf(30.0 * signs[i] + 15.0);
    return text;
}

TEST(HouseArudha, CountsFromTheHouseToItsLordAndAsFarAgain)
{
    //                              Sun Moon Mer Ven Mar Jup Sat Rahu Ketu Asc   (sign indices)
    const auto chart = BodiesInSigns({9, 3, 2, 10, 0, 5, 6, 1, 7, 0});
    struct Case {
        const char* what;
        int house;
        int ascendantSign;
        const char* lord;
        int arudha;
        int lordSign;
    };
    const Case cases[] = {
        // Aries rising, Mars in Aries: lord in the house itself, the tenth from it.
        {"lord in the house", 1, 1, "Mars", 10, 1},
        // House 2 Taurus, Venus in Aquarius (10th from Taurus): 2 × 9 = 18 → 6 → the 7th from
        // the house, so the tenth from that: Leo.
        {"seventh from the house", 2, 1, "Venus", 5, 11},
        // House 3 Gemini, Mercury in Gemini: the tenth from Gemini is Pisces.
        {"own sign, house 3", 3, 1, "Mercury", 12, 3},
        // House 4 Cancer, Moon in Cancer.
        {"own sign, house 4", 4, 1, "Moon", 1, 4},
        // House 6 Virgo, Mercury in Gemini (10th from Virgo): 2 × (3 − 6) = −6 → 6 → Pisces is
        // the 7th from Virgo, so the tenth from Pisces: Sagittarius.
        {"negative distance", 6, 1, "Mercury", 9, 3},
        // House 10 Capricorn, Saturn in Libra (10th from Capricorn) → same rule: Aries.
        {"wraps past Pisces", 10, 1, "Saturn", 1, 7},
        // House 9 Sagittarius, Jupiter in Virgo: 2 × (6 − 9) = −6 → 6 → Gemini, the seventh: Pisces.
        {"Jupiter", 9, 1, "Jupiter", 12, 6},
        // House 12 Pisces, Jupiter in Virgo (7th from Pisces): d = 0 → 9 → Sagittarius.
        {"lord in the seventh", 12, 1, "Jupiter", 9, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = HouseArudha(c.house, c.ascendantSign, c.lord, chart);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->arudhaSign, c.arudha);
        EXPECT_EQ(result->lordSign, c.lordSign);
    }

    // A plain count: Venus in Cancer for house 2 (Taurus): Cancer is 3rd from Taurus, the
    // 3rd from Cancer is Virgo.
    const auto other = BodiesInSigns({0, 0, 0, 3, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(HouseArudha(2, 1, "Venus", other)->arudhaSign, 6);
    EXPECT_EQ(HouseArudha(1, 1, "Nobody", other), std::nullopt);
}

TEST(Markers, StackInPlacementOrderSoBlFallsOnItsLine)
{
    MarkerCells markers{};
    // Sun at sunrise 350°, 60 minutes: Ghati in Gemini, Hora and Bhava in Aries.
    EXPECT_EQ(PlaceLongitudeMarker(markers, ShortPositionOf(SpecialLagna(350.0, 60, kGhatiRate)), ""), 2);
    EXPECT_EQ(PlaceLongitudeMarker(markers, ShortPositionOf(SpecialLagna(350.0, 60, kHoraRate)), ""), 0);
    EXPECT_EQ(PlaceLongitudeMarker(markers, ShortPositionOf(SpecialLagna(350.0, 60, kBhavaRate)), "BL"), 0);
    EXPECT_EQ(markers[0], "\r\n\r\nBL");
    EXPECT_EQ(markers[2], "\r\n");
    EXPECT_EQ(PlaceLongitudeMarker(markers, "12 Xyz 00", "BL"), std::nullopt);
    for (int k : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        EXPECT_EQ(markers[static_cast<std::size_t>(k)], "");
}

TEST(FillSignCells, ListsBodiesInBodyOrderOnePerLine)
{
    //                              Sun Moon Mer Ven Mar Jup Sat Rahu Ketu Asc
    const auto text = BodiesInSigns({9, 3, 9, 10, 0, 5, 9, 1, 7, 0});
    auto labels = std::array<std::string, kBodyCount>{};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = std::string(bodyNames[i]);
    labels[2] = "Mercury (R) ";
    labels[6] = "Saturn (R) ";
    auto withUnknown = text;
    withUnknown[5] = "15 Xyz 00";

    const auto cells = FillSignCells(withUnknown, labels);
    EXPECT_EQ(cells[9], "\r\nSun\r\nMercury (R) \r\nSaturn (R) ");
    EXPECT_EQ(cells[0], "\r\nMars\r\nAsc");
    EXPECT_EQ(cells[3], "\r\nMoon");
    EXPECT_EQ(cells[5], ""); // a text with no sign is placed nowhere
    EXPECT_EQ(cells[2], "");
}

} // namespace
} // namespace tarameru
