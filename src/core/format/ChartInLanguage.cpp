/*
 * Rewrites the English texts of a formatted chart in a language's words. Each English word is
 * found by its position in an English name list, and the entry at the same position in the
 * language's ChartWords takes its place. Each helper recognises one kind of text (a short
 * position, a body label, a date, a coordinate or a marker line) and returns any text it does not
 * recognise untouched. InLanguage copies the texts and runs each field through its helper. It
 * keeps the name, time and place texts, and replaces the Bhava Lagna details whole with the
 * language's sign table row.
 */
#include "core/format/ChartInLanguage.h"

#include "core/base/CalendarTime.h"
#include "core/format/Names.h"

#include <algorithm>
#include <optional>

namespace tarameru {

namespace {

// A linear search that gives the position of the first entry equal to `name`, or nullopt when none
// matches; that position is the shared key used to index the language's list.
template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<std::string_view, N>& names, std::string_view name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - names.begin());
}

// Applies `convert` to every "\r\n"-separated line of `text`, keeping the breaks.
template <typename Convert>
std::string EachLine(std::string_view text, Convert convert)
{
    std::string out;
    std::size_t start = 0;
    while (true) {
        // Splits at each "\r\n". A leading break gives an empty first piece, so "\r\nSun" calls
        // convert on "" and then on "Sun", and the result keeps the break between them. An empty
        // text still calls convert once, on "".
        const std::size_t end = text.find("\r\n", start);
        out += convert(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return out;
        out += "\r\n";
        start = end + 2;
    }
}

} // namespace

std::string PositionInWords(std::string_view shortText, const ChartWords& words)
{
    // "DD Sss MM": the abbreviation between the first and the last blank.
    const std::size_t first = shortText.find(' ');
    const std::size_t last = shortText.rfind(' ');
    // For "22 Aqu 38" first is 2 and last is 6, so the sign is the three characters from 3. A text
    // with a single blank has last equal to first and comes back unchanged.
    if (first == std::string_view::npos || last <= first)
        return std::string(shortText);
    const auto sign = IndexOf(signAbbreviations, shortText.substr(first + 1, last - first - 1));
    if (!sign)
        return std::string(shortText);
    // substr(last) keeps the blank, giving "22 " + the word + " 38".
    return std::string(shortText.substr(0, first + 1)) + std::string(words.positionSigns[*sign]) +
           std::string(shortText.substr(last));
}

std::string BodyLabelInWords(std::string_view label, const ChartWords& words)
{
    const std::string_view english = EnglishChartWords().retrogradeMark;
    // The English mark is looked for because the incoming labels are FormatChart's English ones;
    // the language's own mark is appended only when the English one was found and stripped.
    const bool retrograde = label.ends_with(english);
    const std::string_view name = retrograde ? label.substr(0, label.size() - english.size()) : label;
    const auto body = IndexOf(bodyNames, name);
    if (!body)
        return std::string(label);
    return std::string(words.bodyNames[*body]) + std::string(retrograde ? words.retrogradeMark : "");
}

std::string CellInWords(std::string_view cell, const ChartWords& words)
{
    return EachLine(cell, [&](std::string_view line) { return BodyLabelInWords(line, words); });
}

std::string MarkersInWords(std::string_view markers, const ChartWords& words)
{
    const std::string_view english = EnglishChartWords().bhavaLagnaMark;
    return EachLine(markers, [&](std::string_view line) {
        // Only a line that is exactly the English mark changes; the empty lines of the other
        // markers stay, so the count of breaks is kept.
        return std::string(line == english ? words.bhavaLagnaMark : line);
    });
}

std::string DateInWords(std::string_view dobText, const ChartWords& words)
{
    const std::size_t slash = dobText.find('/');
    const auto month = IndexOf(monthNames, dobText.substr(0, slash));
    // With no slash, substr returns the whole text, so the npos check is what returns it unchanged
    // even when that text is a month name.
    if (slash == std::string_view::npos || !month)
        return std::string(dobText);
    return std::string(words.monthNames[*month]) + std::string(dobText.substr(slash));
}

std::string CoordinateInWords(std::string_view coordinate, const ChartWords& words)
{
    const std::size_t blank = coordinate.rfind(' ');
    if (blank == std::string_view::npos)
        return std::string(coordinate);
    // Only the word after the last blank is looked up, so "28° 38' N" keeps "28° 38' " and swaps
    // the "N".
    const auto hemisphere = IndexOf(EnglishChartWords().hemispheres, coordinate.substr(blank + 1));
    if (!hemisphere)
        return std::string(coordinate);
    return std::string(coordinate.substr(0, blank + 1)) + std::string(words.hemispheres[*hemisphere]);
}

ChartTexts InLanguage(const ChartTexts& texts, const Chart& chart, const Language& language)
{
    const ChartWords& words = language.words();
    ChartTexts shown = texts;
    for (auto& text : shown.bodyText)
        text = PositionInWords(text, words);
    for (auto& label : shown.bodyLabels)
        label = BodyLabelInWords(label, words);
    for (auto& cell : shown.signCellText)
        cell = CellInWords(cell, words);
    for (auto& markers : shown.markerCellText)
        markers = MarkersInWords(markers, words);
    shown.ghatiLagnaText = PositionInWords(texts.ghatiLagnaText, words);
    shown.horaLagnaText = PositionInWords(texts.horaLagnaText, words);
    shown.bhavaLagnaText = PositionInWords(texts.bhavaLagnaText, words);
    shown.dobText = DateInWords(texts.dobText, words);
    shown.latitudeText = CoordinateInWords(texts.latitudeText, words);
    shown.longitudeText = CoordinateInWords(texts.longitudeText, words);
    // Row throws std::out_of_range for a sign index outside 0 … 11; its string_view cells are
    // copied into owned strings and replace FormatChart's row whole.
    const auto row = language.signTable().Row(static_cast<int>(chart.bhavaLagna.sign));
    std::copy(row.begin(), row.end(), shown.bhavaLagnaDetails.begin());
    return shown;
}

} // namespace tarameru
