#include "core/format/ChartText.h"

#include "core/base/CalendarTime.h"
#include "core/base/Text.h"
#include "core/format/Position.h"
#include "core/content/SignTable.h"
#include "core/format/ChartInLanguage.h"
#include "core/input/TimeZones.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace tarameru::cli {

namespace {

// A cell or marker text without its "\r\n" breaks: the lines joined by `separator`, empty
// lines dropped.
std::string JoinLines(std::string_view text, std::string_view separator)
{
    std::string out;
    std::size_t start = 0;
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

// The columns a text takes on a terminal: one per character, none for the combining vowel signs
// and marks of Devanagari that are written over, under or inside the letter before them, nor for
// the joiners.
std::size_t DisplayWidth(std::string_view text)
{
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        const bool zeroWidth = (code >= 0x0900 && code <= 0x0902) || code == 0x093A || code == 0x093C ||
                               (code >= 0x0941 && code <= 0x0948) || code == 0x094D ||
                               (code >= 0x0951 && code <= 0x0957) || code == 0x0962 || code == 0x0963 ||
                               code == 0x200C || code == 0x200D;
        columns += zeroWidth ? 0 : 1;
        i += length;
    }
    return columns;
}

std::string Padded(std::string_view text, std::size_t width)
{
    std::string out(text);
    const std::size_t columns = DisplayWidth(text);
    if (columns < width)
        out.append(width - columns, ' ');
    return out;
}

// The width of a column of captions: at least `least`, and one more than the widest caption.
std::size_t ColumnWidth(std::size_t least, std::initializer_list<std::string_view> captions)
{
    std::size_t width = least;
    for (const std::string_view caption : captions)
        width = std::max(width, DisplayWidth(caption) + 1);
    return width;
}

// `text` with %1 and %2 replaced by `first` and `second`.
std::string Filled(std::string_view text, std::string_view first, std::string_view second = {})
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? first : second;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string HourMinute(LocalTime t)
{
    const CivilTime c = ToCivil(t);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d", c.year, c.month, c.day, c.hour, c.minute);
    return buffer;
}

} // namespace

std::string ChartToText(const BirthData& birth, const Chart& chart, const ChartTexts& englishTexts,
                        std::optional<int> zoneRow, const Language& language)
{
    const ChartTexts texts = InLanguage(englishTexts, chart, language);
    const ChartWords& words = language.words();
    const ReadableChartCaptions& c = words.captions;
    // The captions of the left-hand column, and the values after them.
    const std::size_t width = ColumnWidth(15, {c.name, c.born, c.place, c.clock, c.arudhas, c.sunrise, c.sunset,
                                               c.note, c.dayCounted, c.sunAtSunrise, c.ghatiLagna, c.horaLagna,
                                               c.bhavaLagna, c.bhavaLagnaIn});
    const auto line = [width](std::string_view caption) { return Padded(caption, width); };

    std::string out;
    out += line(c.name) + texts.nameText + "\n";
    out += line(c.born) + texts.dobText + " " + texts.tobText + ":" + std::to_string(birth.second) + "\n";
    out += line(c.place) + texts.latitudeText + ", " + texts.longitudeText;
    const std::string place = JoinLines(texts.cityText + "\r\n" + texts.stateText + "\r\n" + texts.countryText, ", ");
    if (!place.empty())
        out += " (" + place + ")";
    out += "\n";
    const auto& zone = TimeZoneTable();
    std::string zoneText = Filled(c.zonePair, std::to_string(birth.zoneHours), std::to_string(birth.zoneMinutes));
    const auto hasThePair = [&birth](const TimeZoneRow& row) {
        return row.zoneHours == birth.zoneHours && row.zoneMinutes == birth.zoneMinutes;
    };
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
    out += line(c.clock) + zoneText + std::string(birth.dst ? c.daylightSaving : "") + "\n\n";

    out += std::string(c.positions) + "\n";
    std::size_t captionWidth = 17;
    for (const std::string_view caption : words.bodyCaptions)
        captionWidth = std::max(captionWidth, DisplayWidth(caption) + 2);
    for (const Body body : kBodies) {
        const auto i = Index(body);
        out += "  " + Padded(words.bodyCaptions[i], captionWidth) + texts.bodyText[i];
        if (chart.retrograde[body])
            out += "  " + std::string(c.retrograde);
        out += "\n";
    }

    out += "\n" + std::string(c.chart) + "\n";
    const std::string bhavaLagnaMark = "[" + std::string(words.bhavaLagnaMark) + "]";
    for (int sign = 0; sign < kSignCount; ++sign) {
        const auto i = static_cast<std::size_t>(sign);
        std::string signLine = "  " + Padded(std::to_string(sign + 1) + " " + std::string(words.signNames[i]), 17);
        signLine += JoinLines(texts.signCellText[i], ", ");
        if (chart.bhavaLagna.sign == static_cast<Sign>(sign))
            signLine += signLine.back() == ' ' ? bhavaLagnaMark : "  " + bhavaLagnaMark;
        signLine.resize(TrimTrailingBlanks(signLine).size());
        out += signLine + "\n";
    }

    out += "\n" + line(c.arudhas);
    for (int house = 0; house < 12; ++house) {
        if (house > 0)
            out += ' ';
        out += std::to_string(house + 1);
        out += ':';
        out += std::to_string(Number(chart.arudhaSign[static_cast<std::size_t>(house)]));
    }
    out += "   " + std::string(c.houseSignNumber) + "\n";

    out += "\n" + line(c.sunrise);
    for (int day = 0; day < 3; ++day)
        out += std::string(day ? "   " : "") + HourMinute(chart.sunrise[static_cast<std::size_t>(day)]);
    out += "\n" + line(c.sunset);
    for (int day = 0; day < 3; ++day)
        out += std::string(day ? "   " : "") + HourMinute(chart.sunset[static_cast<std::size_t>(day)]);
    out += "\n";
    if (chart.substitutedSunTimes[0] || chart.substitutedSunTimes[1] || chart.substitutedSunTimes[2])
        out += line(c.note) + std::string(c.noSunrise) + "\n";
    out += line(c.dayCounted) +
           Filled(c.fromTheSunrise, HourMinute(chart.referenceSunrise), std::to_string(chart.minutesFromSunrise)) +
           "\n";
    out += line(c.sunAtSunrise) + PositionInWords(ShortPositionOf(chart.sunAtSunrise), words) + "\n\n";

    out += line(c.ghatiLagna) + texts.ghatiLagnaText + "\n";
    out += line(c.horaLagna) + texts.horaLagnaText + "\n";
    out += line(c.bhavaLagna) + texts.bhavaLagnaText + "\n\n";

    out += line(c.bhavaLagnaIn) + texts.bhavaLagnaDetails[static_cast<std::size_t>(language.signNameColumn)] + "\n";
    std::size_t detailWidth = 18;
    for (const std::string_view caption : c.details)
        detailWidth = std::max(detailWidth, DisplayWidth(caption) + 1);
    for (std::size_t k = 0; k < kReadableDetailColumns.size(); ++k) {
        out += "  " + Padded(c.details[k], detailWidth) +
               texts.bhavaLagnaDetails[static_cast<std::size_t>(kReadableDetailColumns[k])] + "\n";
    }
    return out;
}

std::string ZoneListText()
{
    std::string out;
    const auto& table = TimeZoneTable();
    for (std::size_t p = 0; p < table.size(); ++p) {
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
