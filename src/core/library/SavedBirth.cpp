/*
 * Compares saved births, turns a clock-offset text into a zone pair, checks a saved record through
 * the birth form's own validation and builders, and formats its date, time and place for display.
 * CheckedBirthData runs its own range checks, then Input_Validation on text entries, then resolves
 * the zone, then calls BuildBirthData. The first step that fails ends it with a message in words.
 */
#include "core/library/SavedBirth.h"

#include "core/input/InputRules.h"
#include "core/input/TimeZones.h"
#include "core/library/FoldCase.h"

#include <cmath>
#include <cstdio>
#include <tuple>

namespace tarameru::library {

namespace {

// Blanks are trimmed before folding, so surrounding blanks never affect the folded name.
std::string FoldedName(std::string_view name) { return FoldCase(TrimBlanks(name)); }

auto BirthFields(const SavedBirth& b)
{
    // Returns a tuple of references, so == compares field by field without copying. The zone
    // compares unequal when one record holds a row and the other a text.
    return std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second, b.latDeg, b.latMin, b.south, b.lonDeg,
                    b.lonMin, b.east, b.zone, b.dst);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool SameBirth(const SavedBirth& a, const SavedBirth& b)
{
    return BirthFields(a) == BirthFields(b) && FoldedName(a.name) == FoldedName(b.name);
}

bool SameFields(const SavedBirth& a, const SavedBirth& b)
{
    return BirthFields(a) == BirthFields(b) && a.name == b.name && a.city == b.city && a.state == b.state &&
           a.country == b.country && a.note == b.note;
}

std::optional<ZonePair> ZonePairOfOffset(std::string_view text)
{
    // ±HH:MM exactly.
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || !IsDigit(text[1]) || !IsDigit(text[2]) ||
        text[3] != ':' || !IsDigit(text[4]) || !IsDigit(text[5]))
        return std::nullopt;
    // Both digits were checked above, so hours and minutes each lie in 0…99 before the next range
    // check.
    const int hours = (text[1] - '0') * 10 + (text[2] - '0');
    const int minutes = (text[4] - '0') * 10 + (text[5] - '0');
    // "+14:00" passes; "+14:01" and "+09:60" do not.
    if (minutes > 59 || hours * 60 + minutes > 14 * 60)
        return std::nullopt;
    // East of Greenwich ("+") is subtracted from the clock to give Universal Time.
    const int sign = text[0] == '+' ? -1 : 1;
    return ZonePair{sign * hours, sign * minutes};
}

std::variant<BirthData, std::string> CheckedBirthData(const SavedBirth& b)
{
    // Each field is bounded alone here: a day of 31 passes for any month and is left to the later
    // checks.
    if (b.year < 1901 || b.year > 2050)
        return std::string("the year must lie between 1901 and 2050");
    if (b.month < 1 || b.month > 12)
        return std::string("the month must lie between 1 and 12");
    if (b.day < 1 || b.day > 31)
        return std::string("the day must lie between 1 and 31");
    if (b.hour < 0 || b.hour > 23 || b.minute < 0 || b.minute > 59 || b.second < 0 || b.second > 59)
        return std::string("the time must lie between 0:0:0 and 23:59:59");

    FormEntries entries;
    entries.name = b.name;
    // The form works on typed text, so the numbers are turned back into strings for
    // Input_Validation. Month and day become zero-based list positions.
    entries.lonDegrees = std::to_string(b.lonDeg);
    entries.lonMinutes = std::to_string(b.lonMin);
    entries.latDegrees = std::to_string(b.latDeg);
    entries.latMinutes = std::to_string(b.latMin);
    entries.monthPosition = b.month - 1;
    entries.dayPosition = b.day - 1;
    entries.year = b.year;
    if (const auto failure = Input_Validation(entries))
        return std::string(EnglishText(failure->message));

    std::optional<ZonePair> zone;
    if (const int* row = std::get_if<int>(&b.zone)) {
        zone = Zone_Calculation(*row);
        if (!zone)
            return std::string("the zone must be a list position from 0 to 70 (see --zones)");
    } else {
        const std::string& text = std::get<std::string>(b.zone);
        if (text == kLocalMeanTime) {
            // The Sun crosses the meridian 4 minutes later for every degree west.
            const long minutes = std::lround((b.lonDeg + b.lonMin / 60.0) * 4.0) * (b.east ? -1 : 1);
            zone = ZonePair{static_cast<int>(minutes / 60), static_cast<int>(minutes % 60)};
        } else {
            zone = ZonePairOfOffset(text);
            if (!zone)
                return "the zone \"" + text + "\" must be a list position from 0 to 70, a clock offset such as "
                                              "+05:45 or -03:30, or LMT";
        }
    }

    FormSelections selections;
    selections.hour = b.hour;
    selections.minute = b.minute;
    selections.second = b.second;
    selections.latSouth = b.south;
    selections.lonEast = b.east;
    selections.dst = b.dst;
    selections.city = b.city;
    selections.state = b.state;
    selections.country = b.country;
    // zone is set on every path that reaches here, because each branch that failed has already
    // returned.
    if (auto data = BuildBirthData(entries, selections, *zone))
        return std::move(*data);
    return std::string("the birth data do not form a valid date and time");
}

std::string DateText(const SavedBirth& b)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", b.year, b.month, b.day);
    return text;
}

std::string TimeText(const SavedBirth& b)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", b.hour, b.minute, b.second);
    return text;
}

std::string PlaceText(const SavedBirth& b)
{
    std::string text;
    // Example: city " Pune ", an empty state and country "India" give "Pune, India". A blank part
    // adds no separator.
    for (const std::string* part : {&b.city, &b.state, &b.country}) {
        const std::string_view trimmed = TrimBlanks(*part);
        if (trimmed.empty())
            continue;
        if (!text.empty())
            text += ", ";
        text += trimmed;
    }
    return text;
}

} // namespace tarameru::library
