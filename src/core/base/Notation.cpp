/*
 * Turns longitudes into the chart's long and short position texts, reads a sign back from short
 * text, and builds the date, time and place labels of a birth. A longitude is split by truncation:
 * whole degrees, minutes from the fraction, seconds from the minutes' fraction, and the sign from
 * the whole degrees over 30. ShortPositionOf builds the short text directly when the sign is in
 * range, and otherwise goes through PositionText and then ShortPositionText.
 */
#include "core/base/Notation.h"

#include <cmath>

namespace tarameru {

namespace {

constexpr std::string_view kDegreeSign = "\xC2\xB0"; // U+00B0 in UTF-8

// Strips only spaces, so any other whitespace stays in the field.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

std::string PadToTwo(std::string_view s)
{
    // Prefixes one '0' when the field has zero or one characters: "5" gives "05", an empty field
    // gives "0", and "12" is unchanged.
    std::string padded(s.size() <= 1 ? 1 : 0, '0');
    padded += s;
    return padded;
}

} // namespace

double IntegerPart(double x)
{
    return std::trunc(x);
}

double Normalize360(double degrees)
{
    double l = std::fmod(degrees, 360.0);
    if (l < 0.0)
        l += 360.0;
    // fmod of a tiny negative number plus 360 can round up to exactly 360.
    return l >= 360.0 ? 0.0 : l;
}

int SignOfLongitude(double degrees)
{
    // Truncating the normalised value over 30 gives 0 … 11; 59.9 gives 1.
    return static_cast<int>(Normalize360(degrees) / 30.0);
}

std::string PositionText(double degrees)
{
    // Only the magnitude is printed, so a negative longitude gives the text of its absolute value.
    const double x = std::fabs(degrees);
    double d = IntegerPart(x);
    const double m = 60.0 * (x - d);
    const double wholeMinutes = IntegerPart(m);
    // For 123.75: d = 123, m = 45, whole minutes 45, s = 0, sign 4, and d then drops to 3, giving
    // "3° 45' 0\" " plus the three characters at 12 in signString.
    const double s = IntegerPart(60.0 * (m - wholeMinutes));
    const auto sign = static_cast<long long>(IntegerPart(d / 30.0));
    // d is a whole number here, so each subtraction is exact.
    while (d >= 30.0)
        d -= 30.0;

    std::string text = std::to_string(static_cast<long long>(d));
    text += kDegreeSign;
    text += ' ';
    text += std::to_string(static_cast<long long>(wholeMinutes));
    text += "' ";
    text += std::to_string(static_cast<long long>(s));
    text += "\" ";
    // A sign index outside 0 … 11 leaves the text ending in "\" " with no abbreviation.
    if (sign >= 0 && sign < kSignCount)
        text += signString.substr(static_cast<std::size_t>(3 * sign), 3);
    return text;
}

std::string ShortPositionText(std::string_view longText)
{
    const std::size_t degreeAt = longText.find(kDegreeSign);
    // Without a degree sign, substr takes the whole text as degrees and the minutes stay empty.
    const std::string_view degrees = Trim(longText.substr(0, degreeAt));
    std::string_view minutes;
    if (degreeAt != std::string_view::npos) {
        const std::string_view rest = longText.substr(degreeAt + kDegreeSign.size());
        minutes = Trim(rest.substr(0, rest.find('\'')));
    }
    // The last three characters are taken as the sign whatever they are, so a text with no
    // abbreviation yields its final characters instead.
    const std::string_view sign = Trim(longText.substr(longText.size() >= 3 ? longText.size() - 3 : 0));
    return PadToTwo(degrees) + " " + std::string(sign) + " " + PadToTwo(minutes);
}

std::string ShortPositionOf(double degrees)
{
    // The same splits as PositionText, written straight into "DD Sss MM": every chart forms
    // more than a dozen of these. Longitudes without a sign take the long way, which gives the
    // text ShortPositionText makes of them.
    const double x = std::fabs(degrees);
    double d = IntegerPart(x);
    const double wholeMinutes = IntegerPart(60.0 * (x - d));
    const double sign = IntegerPart(d / 30.0);
    // Written as a negation so that a NaN quotient, which fails both comparisons, also takes the
    // long way.
    if (!(sign >= 0.0 && sign < kSignCount))
        return ShortPositionText(PositionText(degrees));
    while (d >= 30.0)
        d -= 30.0;
    // dd is 0 … 29 and mm is 0 … 59, so each fits the two digit characters built below.
    const int dd = static_cast<int>(d);
    const int mm = static_cast<int>(wholeMinutes);
    const std::string_view abbreviation = signString.substr(3 * static_cast<std::size_t>(sign), 3);
    return std::string{static_cast<char>('0' + dd / 10), static_cast<char>('0' + dd % 10), ' ',
                       abbreviation[0], abbreviation[1], abbreviation[2], ' ',
                       static_cast<char>('0' + mm / 10), static_cast<char>('0' + mm % 10)};
}

std::optional<int> SignOfText(std::string_view shortText)
{
    // A text shorter than six characters cannot hold an abbreviation at index 3 … 5.
    if (shortText.size() < 6)
        return std::nullopt;
    const std::string_view abbreviation = shortText.substr(3, 3);
    for (int k = 0; k < kSignCount; ++k) {
        if (signAbbreviations[static_cast<std::size_t>(k)] == abbreviation)
            return k;
    }
    return std::nullopt;
}

std::string_view MonthName(int month)
{
    return (month >= 1 && month <= 12) ? monthNames[static_cast<std::size_t>(month - 1)] : std::string_view{};
}

std::string DateText(int month, int day, int year)
{
    // No space after the comma: (3, 7, 1975) gives "March 7,1975".
    return std::string(MonthName(month)) + " " + std::to_string(day) + "," + std::to_string(year);
}

std::string DobText(int month, int day, int year)
{
    return std::string(MonthName(month)) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

std::string TobText(int hour, int minute)
{
    // Numbers are not padded: 14 and 5 give "14:5".
    return std::to_string(hour) + ":" + std::to_string(minute);
}

std::string BirthInstantText(const BirthData& birth)
{
    return DobText(birth.month, birth.day, birth.year) + " " + TobText(birth.hour, birth.minute) + ":"
           + std::to_string(birth.second);
}

namespace {
std::string PlaceText(int degrees, int minutes, std::string_view hemisphere)
{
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

ReferenceInstantParts ReferenceInstantOf(LocalTime t)
{
    const CivilTime c = ToCivil(t);
    // Each part is the plain decimal number or month name, with no padding.
    return ReferenceInstantParts{std::to_string(c.day), std::string(MonthName(c.month)), std::to_string(c.year),
                                 std::to_string(c.hour), std::to_string(c.minute)};
}

} // namespace tarameru
