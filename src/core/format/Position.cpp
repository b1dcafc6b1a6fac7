/*
 * Builds the position texts of longitudes and the date, time and coordinate texts of the chart.
 * PositionText makes the long form, and ShortPositionText cuts a long form down to "DD Sss MM".
 * ShortPositionOf gives that same short form directly for longitudes below 360 and goes through
 * the two other functions otherwise. PositionSign is the one source of the sign for both forms.
 */
#include "core/format/Position.h"

#include "core/base/Angles.h"
#include "core/base/Text.h"
#include "core/format/Names.h"

#include <cmath>

namespace tarameru {

namespace {

constexpr std::string_view kDegreeSign = "\xC2\xB0"; // U+00B0 in UTF-8

// Prepends one '0' to a text of at most one character, so "5" becomes "05" and an empty text
// becomes "0".
std::string PadToTwo(std::string_view s)
{
    std::string padded(s.size() <= 1 ? 1 : 0, '0');
    padded += s;
    return padded;
}

} // namespace

std::optional<Sign> PositionSign(double degrees)
{
    // The comparison is written negated so that a NaN, which fails both tests, also gives no sign.
    // For 125.5 the whole degrees are 125, 125 / 30 = 4.17 truncates to 4, and the sign is the
    // fifth (Leo); 360 gives 12, which is out of range.
    const double sign = IntegerPart(IntegerPart(std::fabs(degrees)) / 30.0);
    if (!(sign >= 0.0 && sign < kSignCount))
        return std::nullopt;
    return static_cast<Sign>(static_cast<int>(sign));
}

std::string PositionText(double degrees)
{
    // Trace for 125.5: d = 125, m = 30, wholeMinutes = 30, s = 0, then d drops to 5, giving "5°
    // 30' 0\" Leo". The sign comes from the unreduced degrees, so it is taken before the loop.
    const double x = std::fabs(degrees);
    double d = IntegerPart(x);
    const double m = 60.0 * (x - d);
    const double wholeMinutes = IntegerPart(m);
    const double s = IntegerPart(60.0 * (m - wholeMinutes));
    const std::optional<Sign> sign = PositionSign(degrees);
    while (d >= 30.0)
        d -= 30.0;

    std::string text = std::to_string(static_cast<long long>(d));
    text += kDegreeSign;
    text += ' ';
    text += std::to_string(static_cast<long long>(wholeMinutes));
    text += "' ";
    text += std::to_string(static_cast<long long>(s));
    text += "\" ";
    if (sign)
        text += AbbreviationOf(*sign);
    return text;
}

std::string ShortPositionText(std::string_view longText)
{
    // With no degree sign, the whole text counts as degrees and the minutes stay empty, which
    // PadToTwo turns into "0".
    const std::size_t degreeAt = longText.find(kDegreeSign);
    const std::string_view degrees = TrimBlanks(longText.substr(0, degreeAt));
    std::string_view minutes;
    if (degreeAt != std::string_view::npos) {
        const std::string_view rest = longText.substr(degreeAt + kDegreeSign.size());
        minutes = TrimBlanks(rest.substr(0, rest.find('\'')));
    }
    // The sign is simply the last three characters, trimmed. For a text without a sign
    // abbreviation these are the tail of the seconds part.
    const std::string_view sign = TrimBlanks(longText.substr(longText.size() >= 3 ? longText.size() - 3 : 0));
    return PadToTwo(degrees) + " " + std::string(sign) + " " + PadToTwo(minutes);
}

std::string ShortPositionOf(double degrees)
{
    // The same splits as PositionText, written straight into "DD Sss MM": every chart forms
    // more than a dozen of these. Longitudes without a sign take the long way, which gives the
    // text ShortPositionText makes of them.
    const std::optional<Sign> sign = PositionSign(degrees);
    // Only a longitude below 360 reaches the digit arithmetic. There d ends in 0…29 and the
    // minutes in 0…59, so two digits each always suffice.
    if (!sign)
        return ShortPositionText(PositionText(degrees));
    const double x = std::fabs(degrees);
    double d = IntegerPart(x);
    const double wholeMinutes = IntegerPart(60.0 * (x - d));
    while (d >= 30.0)
        d -= 30.0;
    const int dd = static_cast<int>(d);
    const int mm = static_cast<int>(wholeMinutes);
    const std::string_view abbreviation = AbbreviationOf(*sign);
    return std::string{static_cast<char>('0' + dd / 10), static_cast<char>('0' + dd % 10), ' ',
                       abbreviation[0], abbreviation[1], abbreviation[2], ' ',
                       static_cast<char>('0' + mm / 10), static_cast<char>('0' + mm % 10)};
}

std::string DobText(int month, int day, int year)
{
    return std::string(MonthName(month)) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

std::string TobText(int hour, int minute)
{
    // No zero padding: 14 and 5 give "14:5".
    return std::to_string(hour) + ":" + std::to_string(minute);
}

namespace {
std::string PlaceText(int degrees, int minutes, std::string_view hemisphere)
{
    // The same layout serves both axes; only the hemisphere letter differs.
    return std::to_string(degrees) + std::string(kDegreeSign) + " " + std::to_string(minutes) + "' "
           + std::string(hemisphere);
}
} // namespace

std::string LatitudeText(int degrees, int minutes, bool south)
{
    return PlaceText(degrees, minutes, south ? "S" : "N");
}

std::string LongitudeText(int degrees, int minutes, bool east)
{
    return PlaceText(degrees, minutes, east ? "E" : "W");
}

} // namespace tarameru
