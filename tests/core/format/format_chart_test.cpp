/*
 * Tests FormatChart on a chart built by hand and on fixed birth data. It checks that positions are
 * truncated at every split, that retrograde bodies get their marked labels, and that each sign's
 * cell lists its bodies, with markers written as line breaks. The birth details must pass through
 * as typed, and the Bhava Lagna's row must come from the sign table. A final test checks that the
 * chart's own abbreviation and lord tables agree with the sign table.
 */
#include "core/format/ChartTexts.h"

#include <gtest/gtest.h>

namespace tarameru {
namespace {

// A chart written by hand: each longitude with the text it must give (every split truncated).
Chart HandChart()
{
    Chart chart;
    // Each body gets a longitude and a sign written separately, so the two must be kept consistent
    // by hand when an entry is changed.
    const struct {
        Body body;
        double longitude;
        Sign sign;
    } positions[] = {
        {Body::Sun, 123.5125, Sign::Leo},          // 03 Leo 30
        {Body::Moon, 0.0, Sign::Aries},            // 00 Ari 00
        {Body::Mercury, 29.99999, Sign::Aries},    // 29 Ari 59
        {Body::Venus, 359.9999, Sign::Pisces},     // 29 Pis 59
        {Body::Mars, 238.044, Sign::Scorpio},      // 28 Sco 02
        {Body::Jupiter, 199.46238, Sign::Libra},   // 19 Lib 27
        {Body::Saturn, 130.0, Sign::Leo},          // 10 Leo 00
        {Body::Rahu, 300.5, Sign::Aquarius},       // 00 Aqu 30
        {Body::Ketu, 120.5, Sign::Leo},            // 00 Leo 30
        {Body::Ascendant, 45.25, Sign::Taurus},    // 15 Tau 15
    };
    for (const auto& p : positions) {
        chart.bodyLongitude[p.body] = p.longitude;
        chart.bodySign[p.body] = p.sign;
    }
    // A retrograde body's label gains " (R) " with a trailing blank, as the expected labels show.
    chart.retrograde[Body::Mercury] = true;
    chart.retrograde[Body::Saturn] = true;
    chart.ghatiLagna = {125.0, Sign::Leo};
    // 305.75 lies 5.75° into Aquarius, which is written as 05 Aqu 45.
    chart.horaLagna = {305.75, Sign::Aquarius};
    // 149.99999 is truncated to 29 Leo 59 rather than rounded up into Virgo.
    chart.bhavaLagna = {149.99999, Sign::Leo};
    // Leo gets three markers, which makes three line breaks in its marker text, followed by BL for
    // the Bhava marker.
    chart.markers[Sign::Leo].Add(Marker::Arudha);
    chart.markers[Sign::Leo].Add(Marker::Ghati);
    chart.markers[Sign::Leo].Add(Marker::Bhava);
    chart.markers[Sign::Taurus].Add(Marker::Lord);
    chart.markers[Sign::Aquarius].Add(Marker::Hora);
    chart.markers[Sign::Aquarius].Add(Marker::Arudha);
    return chart;
}

BirthData Asha()
{
    BirthData b;
    b.name = "ASHA";
    b.year = 1975;
    b.month = 3;
    b.day = 7;
    b.hour = 14;
    b.minute = 5;
    b.second = 9;
    b.latDegrees = 28;
    b.latMinutes = 38;
    b.lonDegrees = 77;
    b.lonMinutes = 12;
    b.lonEast = true;
    b.city = "New Delhi";
    // The leading and trailing blanks in state and country check that the details are copied
    // without trimming.
    b.state = " Delhi";
    b.country = "India ";
    return b;
}

TEST(FormatChart, WritesPositionsLabelsAndLagnas)
{
    const ChartTexts texts = FormatChart(HandChart(), Asha());
    const std::array<std::string, kBodyCount> positions{"03 Leo 30", "00 Ari 00", "29 Ari 59", "29 Pis 59",
                                                        "28 Sco 02", "19 Lib 27", "10 Leo 00", "00 Aqu 30",
                                                        "00 Leo 30", "15 Tau 15"};
    EXPECT_EQ(texts.bodyText, positions);
    const std::array<std::string, kBodyCount> labels{"Sun",     "Moon",        "Mercury (R) ", "Venus", "Mars",
                                                     "Jupiter", "Saturn (R) ", "Rahu",         "Ketu",  "Asc"};
    EXPECT_EQ(texts.bodyLabels, labels);
    EXPECT_EQ(texts.ghatiLagnaText, "05 Leo 00");
    EXPECT_EQ(texts.horaLagnaText, "05 Aqu 45");
    EXPECT_EQ(texts.bhavaLagnaText, "29 Leo 59");
}

TEST(FormatChart, ListsBodiesInBodyOrderAndMarkersAsLines)
{
    const ChartTexts texts = FormatChart(HandChart(), Asha());
    // Indexed by sign from Aries; each body in a sign adds a CRLF and its label in body order, and
    // a sign with no bodies stays empty.
    const std::array<std::string, kSignCount> cells{
        "\r\nMoon\r\nMercury (R) ", "\r\nAsc", "", "", "\r\nSun\r\nSaturn (R) \r\nKetu", "", "\r\nJupiter",
        "\r\nMars", "", "", "\r\nRahu", "\r\nVenus"};
    EXPECT_EQ(texts.signCellText, cells);
    // One line break per marker; only the Bhava Lagna's line has a text.
    const std::array<std::string, kSignCount> markers{"", "\r\n", "", "", "\r\n\r\n\r\nBL", "", "", "", "", "", "\r\n\r\n", ""};
    EXPECT_EQ(texts.markerCellText, markers);
}

TEST(FormatChart, WritesTheDetailsAsTypedAndTheBhavaLagnasRow)
{
    const ChartTexts texts = FormatChart(HandChart(), Asha());
    EXPECT_EQ(texts.nameText, "ASHA");
    EXPECT_EQ(texts.dobText, "March/7/1975");
    // Hour and minute are written without zero padding, so 14:05 appears as "14:5".
    EXPECT_EQ(texts.tobText, "14:5");
    EXPECT_EQ(texts.latitudeText, "28° 38' N");
    EXPECT_EQ(texts.longitudeText, "77° 12' E");
    EXPECT_EQ(texts.cityText, "New Delhi");
    EXPECT_EQ(texts.stateText, " Delhi"); // blanks as typed
    EXPECT_EQ(texts.countryText, "India ");
    EXPECT_EQ(texts.bhavaLagnaDetails[static_cast<std::size_t>(SignColumn::VedicName)], "Simha");
    EXPECT_EQ(texts.bhavaLagnaDetails[static_cast<std::size_t>(SignColumn::EnglishName)], "Leo");
    EXPECT_EQ(texts.bhavaLagnaDetails[static_cast<std::size_t>(SignColumn::RulingPlanet)], "Sun");

    Chart pisces = HandChart();
    // Moving the Bhava Lagna to the last sign checks that the details row follows it to row 11.
    pisces.bhavaLagna = {359.5, Sign::Pisces};
    EXPECT_EQ(FormatChart(pisces, Asha()).bhavaLagnaDetails[static_cast<std::size_t>(SignColumn::EnglishName)],
              "Pisces");
}

// The sign table's abbreviation and ruler columns are shown in the details tab; the chart's own
// tables (the position texts' abbreviations and the lords that the arudhas count to) must say the same.
TEST(SignNames, AgreeWithTheSignTable)
{
    const SignTable& table = LoadSignTable();
    for (const Sign sign : kSigns) {
        SCOPED_TRACE(Number(sign));
        const int i = static_cast<int>(sign);
        EXPECT_EQ(table.Cell(SignColumn::Abbreviation, i), AbbreviationOf(sign));
        EXPECT_EQ(table.Cell(SignColumn::RulingPlanet, i), NameOf(kSignLord[sign]));
        // Ties the English name's first three letters to the abbreviation; for example,
        // "Sagittarius" must abbreviate to "Sag".
        EXPECT_EQ(table.Cell(SignColumn::EnglishName, i).substr(0, 3), AbbreviationOf(sign));
    }
}

} // namespace
} // namespace tarameru
