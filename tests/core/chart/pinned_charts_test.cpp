// Whole charts of six births, every field compared with values obtained without the program.
//
// How the expected values were obtained:
//  - Longitudes, and the Sun at the sunrise the day is counted from: Swiss Ephemeris 2.10.03
//    (Debian libswe-dev, swe-basic-data; sidereal Lahiri, apparent geocentric, mean node, the
//    ascendant of swe_houses_ex), printed by tools/pinned-charts (its header gives the command).
//    Compared within the per-body accuracy of the reference test (tests/core/astro/reference_test.cpp).
//  - Sunrise and sunset: the same tool, Swiss Ephemeris' rising and setting of the Sun's upper limb
//    with standard refraction on the birth's clock; where the Sun neither rises nor sets (Tromsø in
//    June), its meridian transit ∓ 6 hours. The program's low-precision method is allowed 3 minutes.
//    The whole minutes from that sunrise to the birth, and the three lagnas from them (the Sun there
//    plus 1.25°, 0.5° and 0.25° a minute), carry the same 3-minute allowance.
//  - Retrograde flags: the sign of Swiss Ephemeris' longitude speed at the birth.
//  - Signs: read by hand off those longitudes (none of the bodies or lagnas lies nearer a sign
//    boundary than its allowance, except Saturn in the Tromsø chart, 3.7′ below 270°, which both the
//    reference and the program put in Sagittarius).
//  - Arudhas, the house-1 lord's sign and the marker lines: worked out by hand from those signs,
//    house by house (the workings are in the comment of each chart): h the house's sign number,
//    s its lord's, d = 2 (s − h) mod 12, 9 when that is 0 (the lord in the house or in the 7th from
//    it); the arudha is h + d, and when that is the 7th from the house, 9 signs further (the 10th
//    from it).
//  - Sign cells and labels: written out by hand from the signs and the retrograde flags.
#include "core/chart/ComputeChart.h"
#include "core/format/ChartTexts.h"
#include "core/input/TimeZones.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace tarameru {
namespace {

constexpr std::array<const char*, 12> kAbbreviation{"Ari", "Tau", "Gem", "Can", "Leo", "Vir",
                                                    "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};
constexpr std::array<const char*, 12> kEnglishName{"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                                   "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// Arc minutes, body order: Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Rahu, Ketu, Asc.
constexpr std::array<double, 10> kToleranceArcMinutes{1.0, 3.5, 2.0, 2.0, 6.0, 12.0, 13.0, 0.5, 0.5, 1.5};
constexpr long kSunriseToleranceMinutes = 3;

struct Place {
    int latDegrees, latMinutes;
    bool south;
    int lonDegrees, lonMinutes;
    bool east;
    int zoneRow;
    bool dst;
};

struct Pinned {
    const char* what;
    int year, month, day, hour, minute, second;
    Place place;
    // The "Your Details" texts.
    const char* dobText;
    const char* tobText;
    const char* latitudeText;
    const char* longitudeText;
    // Swiss Ephemeris.
    std::array<double, 10> longitude;
    std::array<int, 10> sign; // sign indices 0 Aries … 11 Pisces
    std::array<bool, 5> retrograde; // Mercury … Saturn
    std::array<const char*, 3> sunrise; // day before, birth date, day after: "YYYY-MM-DD HH:MM"
    std::array<const char*, 3> sunset;
    bool substituted;
    int referenceDay; // 0: counted from the day before's sunrise, 1: from the birth date's
    long minutes;
    double sunAtSunrise;
    // By hand.
    std::array<int, 3> lagnaSign; // Ghati, Hora, Bhava
    std::array<int, 12> arudha;   // houses 1 … 12 → sign numbers 1 … 12
    int lordSign;                 // the house-1 lord's sign number
    // Markers per sign in placement order: A an arudha, L the house-1 lord, G Ghati, H Hora, B Bhava.
    std::array<const char*, 12> markers;
    // Body labels per sign in body order, "|" between them.
    std::array<const char*, 12> cells;
};

constexpr Place kDelhi{28, 36, false, 77, 12, true, 34, false};

// clang-format off
const Pinned kPinned[] = {
    // Asc Leo (5). Lords' signs: Sun 9, Mercury 9, Venus 8, Mars 11, Jupiter 1, Saturn 1, Moon 7.
    //  h1 Leo 5, Sun 9: d 8 → 1.            h2 Vir 6, Mercury 9: d 6 → 12, the 7th → 9.
    //  h3 Lib 7, Venus 8: d 2 → 9.          h4 Sco 8, Mars 11: d 6 → 2, the 7th → 11.
    //  h5 Sag 9, Jupiter 1: d 8 → 5.        h6 Cap 10, Saturn 1: d 6 → 4, the 7th → 1.
    //  h7 Aqu 11, Saturn 1: d 4 → 3.        h8 Pis 12, Jupiter 1: d 2 → 2.
    //  h9 Ari 1, Mars 11: d 8 → 9.          h10 Tau 2, Venus 8 (the 7th): d 0 → 9 → 11.
    //  h11 Gem 3, Mercury 9 (the 7th) → 12. h12 Can 4, Moon 7: d 6 → 10, the 7th → 7.
    // Markers in order: Ari, L Sag, Sag, Sag, Aqu, Leo, Ari, Gem, Tau, Sag, Aqu, Pis, Lib; G Lib, H Aqu, B Can.
    {"night birth, New Delhi", 2000, 1, 1, 21, 0, 0, kDelhi,
     "January/1/2000", "21:0", "28° 36' N", "77° 12' E",
     {256.6644, 201.2221, 248.2631, 217.8889, 304.2232, 1.4058, 16.5395, 101.1797, 281.1797, 121.4557},
     {8, 6, 8, 7, 10, 0, 0, 3, 9, 4},
     {false, false, false, false, true},
     {"1999-12-31 07:13", "2000-01-01 07:13", "2000-01-02 07:14"},
     {"1999-12-31 17:34", "2000-01-01 17:35", "2000-01-02 17:35"},
     false, 1, 827, 256.0795,
     {6, 10, 3},
     {1, 9, 9, 11, 5, 1, 3, 2, 9, 11, 12, 7}, 9,
     {"AA", "A", "A", "B", "A", "", "AG", "", "LAAA", "", "AAH", "A"},
     {"Jupiter|Saturn (R) ", "", "", "Rahu", "Asc", "", "Moon", "Venus", "Sun|Mercury", "Ketu", "Mars", ""}},

    // Before dawn: the day is counted from the sunrise of 7 March.
    // Asc Cap (10). Lords' signs: Saturn 3, Jupiter 12, Mars 10, Venus 12, Mercury 10, Moon 9, Sun 11.
    //  h1 Cap 10, Saturn 3: d 10 → 8.       h2 Aqu 11, Saturn 3: d 8 → 7.
    //  h3 Pis 12, Jupiter 12 (in it) → 9.   h4 Ari 1, Mars 10: d 6 → 7, the 7th → 4.
    //  h5 Tau 2, Venus 12: d 8 → 10.        h6 Gem 3, Mercury 10: d 2 → 5.
    //  h7 Can 4, Moon 9: d 10 → 2.          h8 Leo 5, Sun 11 (the 7th) → 2.
    //  h9 Vir 6, Mercury 10: d 8 → 2.       h10 Lib 7, Venus 12: d 10 → 5.
    //  h11 Sco 8, Mars 10: d 4 → 12.        h12 Sag 9, Jupiter 12: d 6 → 3, the 7th → 12.
    // Markers: Sco, L Gem, Lib, Sag, Can, Cap, Leo, Tau, Tau, Tau, Leo, Pis, Pis; G Vir, H Sag, B Cap.
    {"pre-dawn birth, New Delhi", 1975, 3, 8, 4, 30, 15, kDelhi,
     "March/8/1975", "4:30", "28° 36' N", "77° 12' E",
     {323.2329, 268.4317, 296.0542, 351.9153, 280.0454, 333.8906, 78.4666, 221.5888, 41.5888, 280.4108},
     {10, 8, 9, 11, 9, 11, 2, 7, 1, 9},
     {false, false, false, false, true},
     {"1975-03-07 06:40", "1975-03-08 06:39", "1975-03-09 06:38"},
     {"1975-03-07 18:24", "1975-03-08 18:24", "1975-03-09 18:25"},
     false, 0, 1310, 322.3230,
     {5, 8, 9},
     {8, 7, 9, 4, 10, 5, 2, 2, 2, 5, 12, 12}, 3,
     {"", "AAA", "L", "A", "AA", "G", "A", "A", "AH", "AB", "", "AA"},
     {"", "Ketu", "Saturn (R) ", "", "", "", "", "Rahu", "Moon", "Mercury|Mars|Asc", "Sun", "Venus|Jupiter"}},

    // South and east, on daylight saving time (Australian Eastern Standard Time with the box).
    // Asc Cap (10). Lords' signs: Saturn 6, Jupiter 5, Mars 5, Venus 10, Mercury 9, Moon 2, Sun 9.
    //  h1 Cap 10, Saturn 6: d 4 → 2.        h2 Aqu 11, Saturn 6: d 2 → 1.
    //  h3 Pis 12, Jupiter 5: d 10 → 10.     h4 Ari 1, Mars 5: d 8 → 9.
    //  h5 Tau 2, Venus 10: d 4 → 6.         h6 Gem 3, Mercury 9 (the 7th) → 12.
    //  h7 Can 4, Moon 2: d 8 → 12.          h8 Leo 5, Sun 9: d 8 → 1.
    //  h9 Vir 6, Mercury 9: d 6 → 12, the 7th → 9.   h10 Lib 7, Venus 10: d 6 → 1, the 7th → 10.
    //  h11 Sco 8, Mars 5: d 6 → 2, the 7th → 11.     h12 Sag 9, Jupiter 5: d 4 → 1.
    // Markers: Tau, L Vir, Ari, Cap, Sag, Vir, Pis, Pis, Ari, Sag, Cap, Aqu, Ari; G Pis, H Cap, B Cap.
    {"southern birth on daylight saving time, Sydney", 1980, 1, 1, 7, 5, 0, {33, 52, true, 151, 12, true, 8, true},
     "January/1/1980", "7:5", "33° 52' S", "151° 12' E",
     {255.9732, 57.4224, 244.1316, 287.6207, 140.3675, 136.6253, 153.4097, 128.3293, 308.3293, 271.5856},
     {8, 1, 8, 9, 4, 4, 5, 4, 10, 9},
     {false, false, false, true, false},
     {"1979-12-31 05:46", "1980-01-01 05:47", "1980-01-02 05:47"},
     {"1979-12-31 20:09", "1980-01-01 20:09", "1980-01-02 20:09"},
     false, 1, 78, 255.9180,
     {11, 9, 9},
     {2, 1, 10, 9, 6, 12, 12, 1, 9, 10, 11, 1}, 6,
     {"AAA", "A", "", "", "", "LA", "", "", "AA", "AAHB", "A", "AAG"},
     {"", "Moon", "", "", "Mars|Jupiter (R) |Rahu", "Saturn", "", "", "Sun|Mercury", "Venus|Asc", "Ketu", ""}},

    // South and west (Brazil Zone 2, three hours behind Greenwich).
    // Asc Ari (1). Lords' signs: Mars 8, Venus 7, Mercury 7, Moon 1, Sun 8, Jupiter 10, Saturn 10.
    //  h1 Ari 1, Mars 8: d 2 → 3.           h2 Tau 2, Venus 7: d 10 → 12.
    //  h3 Gem 3, Mercury 7: d 8 → 11.       h4 Can 4, Moon 1: d 6 → 10, the 7th → 7.
    //  h5 Leo 5, Sun 8: d 6 → 11, the 7th → 8.       h6 Vir 6, Mercury 7: d 2 → 8.
    //  h7 Lib 7, Venus 7 (in it) → 4.       h8 Sco 8, Mars 8 (in it) → 5.
    //  h9 Sag 9, Jupiter 10: d 2 → 11.      h10 Cap 10, Saturn 10 (in it) → 7.
    //  h11 Aqu 11, Saturn 10: d 10 → 9.     h12 Pis 12, Jupiter 10: d 8 → 8.
    // Markers: Gem, L Sco, Pis, Aqu, Lib, Sco, Sco, Can, Leo, Aqu, Lib, Sag, Sco; G Pis, H Lib, B Ari.
    {"southern and western birth, Buenos Aires", 1961, 11, 21, 16, 49, 30, {34, 36, true, 58, 22, false, 14, false},
     "November/21/1961", "16:49", "34° 36' S", "58° 22' W",
     {215.9501, 28.6016, 202.4109, 199.9465, 222.3797, 279.2414, 272.3078, 118.8192, 298.8192, 1.2899},
     {7, 0, 6, 6, 7, 9, 9, 3, 9, 0},
     {false, false, false, false, false},
     {"1961-11-20 05:37", "1961-11-21 05:37", "1961-11-22 05:36"},
     {"1961-11-20 19:41", "1961-11-21 19:42", "1961-11-22 19:43"},
     false, 1, 672, 215.4789,
     {11, 6, 0},
     {3, 12, 11, 7, 8, 8, 4, 5, 11, 7, 9, 8}, 8,
     {"B", "", "A", "A", "A", "", "AAH", "LAAA", "A", "", "AA", "AG"},
     {"Moon|Asc", "", "", "Rahu", "", "", "Mercury|Venus", "Sun|Mars", "", "Jupiter|Saturn|Ketu", "", ""}},

    // Polar day: the Sun stays above the horizon on all three days.
    // Asc Vir (6). Lords' signs: Mercury 2, Venus 2, Mars 12, Jupiter 3, Saturn 9, Moon 2, Sun 3.
    //  h1 Vir 6, Mercury 2: d 4 → 10.       h2 Lib 7, Venus 2: d 2 → 9.
    //  h3 Sco 8, Mars 12: d 8 → 4.          h4 Sag 9, Jupiter 3 (the 7th) → 6.
    //  h5 Cap 10, Saturn 9: d 10 → 8.       h6 Aqu 11, Saturn 9: d 8 → 7.
    //  h7 Pis 12, Jupiter 3: d 6 → 6, the 7th → 3.   h8 Ari 1, Mars 12: d 10 → 11.
    //  h9 Tau 2, Venus 2 (in it) → 11.      h10 Gem 3, Mercury 2: d 10 → 1.
    //  h11 Can 4, Moon 2: d 8 → 12.         h12 Leo 5, Sun 3: d 8 → 1.
    // Markers: Cap, L Tau, Sag, Can, Vir, Sco, Lib, Gem, Aqu, Aqu, Ari, Pis, Ari; G Vir, H Sag, B Vir.
    {"polar day, Tromso", 1990, 6, 21, 12, 0, 0, {69, 39, false, 18, 57, true, 20, false},
     "June/21/1990", "12:0", "69° 39' N", "18° 57' E",
     {66.0916, 47.4106, 52.9723, 32.0727, 351.5761, 83.4622, 269.9381, 285.6548, 105.6548, 157.9479},
     {2, 1, 1, 1, 11, 2, 8, 9, 3, 5},
     {false, false, false, false, true},
     {"1990-06-20 05:45", "1990-06-21 05:45", "1990-06-22 05:46"},
     {"1990-06-20 17:45", "1990-06-21 17:45", "1990-06-22 17:46"},
     true, 1, 375, 65.8436,
     {5, 8, 5},
     {10, 9, 4, 6, 8, 7, 3, 11, 11, 1, 12, 1}, 2,
     {"AA", "L", "A", "A", "", "AGB", "A", "A", "AH", "A", "AA", "A"},
     {"", "Moon|Mercury|Venus", "Sun|Jupiter", "Ketu", "", "Asc", "", "", "Saturn (R) ", "Rahu", "", "Mars"}},

    // Mercury, Jupiter and Saturn retrograde.
    // Asc Vir (6). Lords' signs: Mercury 3, Venus 2, Mars 12, Jupiter 9, Saturn 10, Moon 7, Sun 3.
    //  h1 Vir 6, Mercury 3: d 6 → 12, the 7th → 9.   h2 Lib 7, Venus 2: d 2 → 9.
    //  h3 Sco 8, Mars 12: d 8 → 4.          h4 Sag 9, Jupiter 9 (in it) → 6.
    //  h5 Cap 10, Saturn 10 (in it) → 7.    h6 Aqu 11, Saturn 10: d 10 → 9.
    //  h7 Pis 12, Jupiter 9: d 6 → 6, the 7th → 3.   h8 Ari 1, Mars 12: d 10 → 11.
    //  h9 Tau 2, Venus 2 (in it) → 11.      h10 Gem 3, Mercury 3 (in it) → 12.
    //  h11 Can 4, Moon 7: d 6 → 10, the 7th → 7.     h12 Leo 5, Sun 3: d 8 → 1.
    // Markers: Sag, L Gem, Sag, Can, Vir, Lib, Sag, Gem, Aqu, Aqu, Pis, Lib, Ari; G Lib, H Cap, B Vir.
    {"retrograde planets, New Delhi", 2020, 7, 1, 12, 0, 0, kDelhi,
     "July/1/2020", "12:0", "28° 36' N", "77° 12' E",
     {75.7488, 204.7084, 75.5141, 41.8600, 337.7847, 269.8466, 275.9091, 64.4485, 244.4485, 159.8033},
     {2, 6, 2, 1, 11, 8, 9, 2, 8, 5},
     {true, false, false, true, true},
     {"2020-06-30 05:26", "2020-07-01 05:27", "2020-07-02 05:27"},
     {"2020-06-30 19:23", "2020-07-01 19:23", "2020-07-02 19:23"},
     false, 1, 393, 75.4888,
     {6, 9, 5},
     {9, 9, 4, 6, 7, 9, 3, 11, 11, 12, 7, 1}, 3,
     {"A", "", "LA", "A", "", "AB", "AAG", "", "AAA", "H", "AA", "A"},
     {"", "Venus", "Sun|Mercury (R) |Rahu", "", "", "Asc", "Moon", "", "Jupiter (R) |Ketu", "Saturn (R) ", "", "Mars"}},
};
// clang-format on

BirthData BirthOf(const Pinned& p)
{
    BirthData b;
    b.name = "PINNED";
    b.year = p.year;
    b.month = p.month;
    b.day = p.day;
    b.hour = p.hour;
    b.minute = p.minute;
    b.second = p.second;
    b.latDegrees = p.place.latDegrees;
    b.latMinutes = p.place.latMinutes;
    b.latSouth = p.place.south;
    b.lonDegrees = p.place.lonDegrees;
    b.lonMinutes = p.place.lonMinutes;
    b.lonEast = p.place.east;
    const ZonePair zone = Zone_Calculation(p.place.zoneRow).value();
    b.zoneHours = zone.zoneHours;
    b.zoneMinutes = zone.zoneMinutes;
    b.dst = p.place.dst;
    b.city = "City";
    b.state = "State";
    b.country = "Country";
    return b;
}

LocalTime ClockOf(const char* text)
{
    int y = 0, m = 0, d = 0, h = 0, mi = 0;
    EXPECT_EQ(std::sscanf(text, "%d-%d-%d %d:%d", &y, &m, &d, &h, &mi), 5) << text;
    return MakeLocalTime(y, m, d, h, mi);
}

double ArcMinutesBetween(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0)) * 60.0;
}

// "\r\n" before each line of a cell; `joined` has "|" between the lines.
std::string CellText(std::string joined)
{
    if (joined.empty())
        return {};
    std::string text = "\r\n";
    for (const char c : joined)
        text += c == '|' ? std::string("\r\n") : std::string(1, c);
    return text;
}

// The markers of a sign from their letters.
MarkerList MarkersOf(std::string_view letters)
{
    MarkerList list;
    for (const char c : letters) {
        switch (c) {
        case 'A': list.Add(Marker::Arudha); break;
        case 'L': list.Add(Marker::Lord); break;
        case 'G': list.Add(Marker::Ghati); break;
        case 'H': list.Add(Marker::Hora); break;
        case 'B': list.Add(Marker::Bhava); break;
        default: ADD_FAILURE() << "marker letter " << c;
        }
    }
    return list;
}

// The marker lines of a cell as the window gets them: a line break per marker, "BL" after Bhava's.
std::string MarkerText(std::string_view letters)
{
    std::string text;
    for (const char c : letters)
        text += c == 'B' ? "\r\nBL" : "\r\n";
    return text;
}

// A short position text "DD Sss MM" as degrees, with its sign abbreviation.
double DegreesOfShortText(const std::string& text, int expectedSign)
{
    EXPECT_EQ(text.size(), 9u) << text;
    EXPECT_EQ(text.substr(3, 3), kAbbreviation[static_cast<std::size_t>(expectedSign)]) << text;
    return 30.0 * expectedSign + std::stoi(text.substr(0, 2)) + std::stoi(text.substr(7, 2)) / 60.0;
}

TEST(PinnedCharts, EveryFieldAgreesWithTheIndependentValues)
{
    for (const Pinned& p : kPinned) {
        SCOPED_TRACE(p.what);
        const BirthData birth = BirthOf(p);
        const Chart chart = ComputeChart(birth);
        const ChartTexts texts = FormatChart(chart, birth);

        EXPECT_EQ(chart.birthInstant, MakeLocalTime(p.year, p.month, p.day, p.hour, p.minute, p.second));

        constexpr std::array<const char*, 10> names{"Sun",     "Moon",   "Mercury", "Venus", "Mars",
                                                    "Jupiter", "Saturn", "Rahu",    "Ketu",  "Asc"};
        for (std::size_t body = 0; body < 10; ++body) {
            SCOPED_TRACE(names[body]);
            const Body b = kBodies[body];
            EXPECT_LE(ArcMinutesBetween(chart.bodyLongitude[b], p.longitude[body]), kToleranceArcMinutes[body]);
            EXPECT_EQ(chart.bodySign[b], static_cast<Sign>(p.sign[body]));
            // The text truncates to the whole arc minute.
            EXPECT_LE(ArcMinutesBetween(DegreesOfShortText(texts.bodyText[body], p.sign[body]), p.longitude[body]),
                      kToleranceArcMinutes[body] + 1.0);
            const bool retrograde = body >= 2 && body <= 6 && p.retrograde[body - 2];
            EXPECT_EQ(chart.retrograde[b], retrograde);
            EXPECT_EQ(texts.bodyLabels[body], std::string(names[body]) + (retrograde ? " (R) " : ""));
        }

        for (std::size_t sign = 0; sign < 12; ++sign) {
            SCOPED_TRACE(kAbbreviation[sign]);
            EXPECT_EQ(texts.signCellText[sign], CellText(p.cells[sign]));
            EXPECT_EQ(chart.markers[kSigns[sign]], MarkersOf(p.markers[sign]));
            EXPECT_EQ(texts.markerCellText[sign], MarkerText(p.markers[sign]));
        }
        for (std::size_t house = 0; house < 12; ++house) {
            SCOPED_TRACE("house " + std::to_string(house + 1));
            EXPECT_EQ(Number(chart.arudhaSign[house]), p.arudha[house]);
        }
        EXPECT_EQ(Number(chart.firstLordSign), p.lordSign);

        const auto near = [](LocalTime a, LocalTime b) {
            return std::abs(MinutesBetween(a, b)) <= kSunriseToleranceMinutes;
        };
        for (std::size_t day = 0; day < 3; ++day) {
            SCOPED_TRACE("day " + std::to_string(day));
            EXPECT_PRED2(near, chart.sunrise[day], ClockOf(p.sunrise[day])) << IsoText(chart.sunrise[day]);
            EXPECT_PRED2(near, chart.sunset[day], ClockOf(p.sunset[day])) << IsoText(chart.sunset[day]);
            EXPECT_EQ(chart.substitutedSunTimes[day], p.substituted);
        }
        EXPECT_EQ(chart.referenceSunrise, chart.sunrise[static_cast<std::size_t>(p.referenceDay)]);
        EXPECT_LE(std::abs(chart.minutesFromSunrise - p.minutes), kSunriseToleranceMinutes);
        EXPECT_EQ(chart.minutesFromSunrise, MinutesBetween(chart.referenceSunrise, chart.birthInstant));
        EXPECT_LE(ArcMinutesBetween(chart.sunAtSunrise, p.sunAtSunrise), 2.0);

        struct LagnaCase {
            const char* name;
            double rate; // degrees a minute
            Lagna lagna;
            const std::string& text;
        };
        const LagnaCase lagnas[] = {{"Ghati", 1.25, chart.ghatiLagna, texts.ghatiLagnaText},
                                    {"Hora", 0.5, chart.horaLagna, texts.horaLagnaText},
                                    {"Bhava", 0.25, chart.bhavaLagna, texts.bhavaLagnaText}};
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(lagnas[i].name);
            const double expected = std::fmod(p.sunAtSunrise + lagnas[i].rate * static_cast<double>(p.minutes), 360.0);
            const double allowance = 60.0 * lagnas[i].rate * kSunriseToleranceMinutes + 2.0;
            EXPECT_LE(ArcMinutesBetween(lagnas[i].lagna.longitude, expected), allowance);
            EXPECT_EQ(lagnas[i].lagna.sign, static_cast<Sign>(p.lagnaSign[i]));
            EXPECT_LE(ArcMinutesBetween(DegreesOfShortText(lagnas[i].text, p.lagnaSign[i]), expected), allowance + 1.0);
        }
        EXPECT_EQ(texts.bhavaLagnaDetails[1], kEnglishName[static_cast<std::size_t>(p.lagnaSign[2])]);

        EXPECT_EQ(texts.nameText, "PINNED");
        EXPECT_EQ(texts.dobText, p.dobText);
        EXPECT_EQ(texts.tobText, p.tobText);
        EXPECT_EQ(texts.latitudeText, p.latitudeText);
        EXPECT_EQ(texts.longitudeText, p.longitudeText);
        EXPECT_EQ(texts.cityText, "City");
        EXPECT_EQ(texts.stateText, "State");
        EXPECT_EQ(texts.countryText, "Country");
    }
}

} // namespace
} // namespace tarameru
