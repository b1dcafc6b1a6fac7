/*
 * Builds the plain-text chart the command-line tool prints, and the numbered list of time zones.
 * ChartToText writes its sections in a fixed order: birth details with the resolved zone, body
 * positions, the twelve sign cells, Arudhas, sunrise and sunset, the three lagnas and the Bhava
 * Lagna's sign attributes. Most texts come ready-made from ChartTexts. The chart supplies
 * retrograde flags, the Bhava Lagna's sign, Arudha signs and sun times, and the sign table
 * supplies the English sign names. The local helpers flatten "\r\n" cell texts onto one line and
 * pad captions to fixed columns, counting characters rather than bytes.
 */
#include "core/format/ChartText.h"

#include "core/base/CalendarTime.h"
#include "core/base/Text.h"
#include "core/format/Position.h"
#include "core/content/SignTable.h"
#include "core/input/TimeZones.h"

#include <cstdio>
#include <string_view>

namespace tarameru::cli {

namespace {

// A cell or marker text without its "\r\n" breaks: the lines joined by `separator`, empty
// lines dropped.
std::string JoinLines(std::string_view text, std::string_view separator)
{
    std::string out;
    std::size_t start = 0;
    // The loop runs while start <= size so that the piece after the last break is read; start
    // skips the two break characters each time. Tracing "\r\nSun\r\nMercury (R) " with ", ": the
    // empty first piece is dropped, then "Sun" is taken, then "Mercury (R)" with its trailing
    // blank trimmed, giving "Sun, Mercury (R)". An empty text gives an empty result.
    while (start <= text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = TrimTrailingBlanks(text.substr(start, end - start));
        if (!line.empty()) {
            if (!out.empty())
                out += separator;
            out += line;
        }
        start = end + 2;
    }
    return out;
}

std::string Padded(std::string_view text, std::size_t width)
{
    std::string out(text);
    // The texts are ASCII but for the degree sign, which takes two bytes and one column.
    std::size_t columns = 0;
    for (const char ch : out)
        columns += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
    if (columns < width)
        out.append(width - columns, ' ');
    return out;
}

std::string HourMinute(LocalTime t)
{
    const CivilTime c = ToCivil(t);
    char buffer[40];
    // The 40-byte buffer holds the 16 characters of "YYYY-MM-DD HH:MM" with room for wider
    // numbers; snprintf cuts rather than writes past it.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d", c.year, c.month, c.day, c.hour, c.minute);
    return buffer;
}

} // namespace

std::string ChartToText(const BirthData& birth, const Chart& chart, const ChartTexts& texts,
                        std::optional<int> zoneRow)
{
    std::string out;
    out += "Name           " + texts.nameText + "\n";
    out += "Born           " + texts.dobText + " " + texts.tobText + ":" + std::to_string(birth.second) + "\n";
    out += "Place          " + texts.latitudeText + ", " + texts.longitudeText;
    // The three place texts go through JoinLines so an empty one leaves no stray comma: "Delhi",
    // "", "India" gives "Delhi, India". With all three empty the parentheses are left out.
    const std::string place = JoinLines(texts.cityText + "\r\n" + texts.stateText + "\r\n" + texts.countryText, ", ");
    if (!place.empty())
        out += " (" + place + ")";
    out += "\n";
    const auto& zone = TimeZoneTable();
    // Used when no row of the zone table has the birth's hours and minutes.
    std::string zoneText = "zone pair " + std::to_string(birth.zoneHours) + " h " + std::to_string(birth.zoneMinutes) + " min";
    const auto hasThePair = [&birth](const TimeZoneRow& row) {
        return row.zoneHours == birth.zoneHours && row.zoneMinutes == birth.zoneMinutes;
    };
    // A requested row is used only when it lies inside the table and carries the same pair;
    // otherwise the first matching row in table order names the zone.
    if (zoneRow && *zoneRow >= 0 && *zoneRow < kTimeZoneCount && hasThePair(zone[static_cast<std::size_t>(*zoneRow)])) {
        zoneText = std::string(zone[static_cast<std::size_t>(*zoneRow)].displayText);
    } else {
        for (const auto& row : zone) {
            if (hasThePair(row)) {
                zoneText = std::string(row.displayText);
                break;
            }
        }
    }
    out += "Clock          " + zoneText + (birth.dst ? ", daylight saving" : "") + "\n\n";

    out += "Positions\n";
    for (const Body body : kBodies) {
        const auto i = Index(body);
        out += "  " + Padded(bodyCaptions[i], 17) + texts.bodyText[i];
        if (chart.retrograde[body])
            out += "  retrograde";
        out += "\n";
    }

    out += "\nChart\n";
    const SignTable& table = LoadSignTable();
    for (int sign = 0; sign < kSignCount; ++sign) {
        const auto i = static_cast<std::size_t>(sign);
        // Sign numbers are 1-based and names come from the English sign table. Padding to 17
        // columns makes the body labels of every sign start in one column.
        std::string line = "  " + Padded(std::to_string(sign + 1) + " " + std::string(table.Cell(SignColumn::EnglishName, sign)), 17);
        line += JoinLines(texts.signCellText[i], ", ");
        if (chart.bhavaLagna.sign == static_cast<Sign>(sign))
            line += line.back() == ' ' ? "[BL]" : "  [BL]";
        // Removes the leftover padding of a sign that has neither bodies nor the Bhava Lagna.
        line.resize(TrimTrailingBlanks(line).size());
        out += line + "\n";
    }

    out += "\nArudhas        ";
    for (int house = 0; house < 12; ++house) {
        if (house > 0)
            out += ' ';
        out += std::to_string(house + 1);
        out += ':';
        // Writes pairs of 1-based house and Number of its Arudha sign, joined by a colon and
        // separated by one blank.
        out += std::to_string(Number(chart.arudhaSign[static_cast<std::size_t>(house)]));
    }
    out += "   (house:sign number)\n";

    out += "\nSunrise        ";
    for (int day = 0; day < 3; ++day)
        out += std::string(day ? "   " : "") + HourMinute(chart.sunrise[static_cast<std::size_t>(day)]);
    out += "\nSunset         ";
    for (int day = 0; day < 3; ++day)
        out += std::string(day ? "   " : "") + HourMinute(chart.sunset[static_cast<std::size_t>(day)]);
    out += "\n";
    // One note covers all three days and appears when any of the three days' sun times was
    // substituted.
    if (chart.substitutedSunTimes[0] || chart.substitutedSunTimes[1] || chart.substitutedSunTimes[2])
        out += "Note           the Sun does not rise or set here on one of these days; sunrise is taken as six hours before local noon\n";
    out += "Day counted    from the sunrise of " + HourMinute(chart.referenceSunrise) + ", "
           + std::to_string(chart.minutesFromSunrise) + " minutes before the birth\n";
    out += "Sun at sunrise " + ShortPositionOf(chart.sunAtSunrise) + "\n\n";

    out += "Ghati Lagna    " + texts.ghatiLagnaText + "\n";
    out += "Hora Lagna     " + texts.horaLagnaText + "\n";
    out += "Bhava Lagna    " + texts.bhavaLagnaText + "\n\n";

    out += "Bhava Lagna in " + texts.bhavaLagnaDetails[static_cast<std::size_t>(SignColumn::EnglishName)] + "\n";
    // Lists 26 of the 28 columns: the English name is already in the heading and the abbreviation
    // is not shown. The compatibility rows come before the five prediction texts, which differs
    // from the column order.
    static constexpr std::array<std::pair<SignColumn, const char*>, 26> kShown{{
        {SignColumn::VedicName, "Vedic name"},
        {SignColumn::RulingPlanet, "Ruling planet"},
        {SignColumn::Symbol, "Symbol"},
        {SignColumn::Nature, "Nature"},
        {SignColumn::Colour, "Colour"},
        {SignColumn::TypeOfSign, "Type of sign"},
        {SignColumn::Gender, "Gender"},
        {SignColumn::BestPeriodOfActivity, "Best period"},
        {SignColumn::BarrenOrFruitful, "Barren/fruitful"},
        {SignColumn::Caste, "Caste"},
        {SignColumn::Position, "Position"},
        {SignColumn::ConstituentCharacter, "Constituent"},
        {SignColumn::LuckyDays, "Lucky days"},
        {SignColumn::LuckyNumbers, "Lucky numbers"},
        {SignColumn::BestDirection, "Best direction"},
        {SignColumn::LuckyColours, "Lucky colours"},
        {SignColumn::LuckyGemstone, "Lucky gemstone"},
        {SignColumn::PartOfTheBody, "Part of the body"},
        {SignColumn::Physique, "Physique"},
        {SignColumn::CompatibleWith, "Compatible with"},
        {SignColumn::NotCompatibleWith, "Not compatible"},
        {SignColumn::Looks, "Looks"},
        {SignColumn::NatureText, "Nature"},
        {SignColumn::CareerAndFinance, "Career"},
        {SignColumn::LoveAndDomesticLife, "Love, home"},
        {SignColumn::Health, "Health"},
    }};
    for (const auto& [column, caption] : kShown)
        out += "  " + Padded(caption, 18) + texts.bhavaLagnaDetails[static_cast<std::size_t>(column)] + "\n";
    return out;
}

std::string ZoneListText()
{
    std::string out;
    const auto& table = TimeZoneTable();
    for (std::size_t p = 0; p < table.size(); ++p) {
        // Indexes below 10 get a leading blank so they line up with the two-digit ones: " 0", "
        // 9", "10".
        if (p < 10)
            out += ' ';
        out += std::to_string(p);
        out += "  ";
        out += table[p].displayText;
        out += '\n';
    }
    return out;
}

} // namespace tarameru::cli
