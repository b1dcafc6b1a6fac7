/*
 * Holds the birth data form's input rules. It filters each keystroke by field and sets the
 * coordinate boxes' length limits. It parses the coordinate boxes and checks the whole form in a
 * fixed order. It also checks the place lookup fields and builds the web search text.
 * BuildBirthData reruns Input_Validation before reading anything, so the coordinate values it
 * dereferences exist, and then converts list positions to a calendar date.
 */
#include "core/input/InputRules.h"

#include "core/base/CalendarTime.h"

namespace tarameru {

namespace {

// List positions of the month list (0 = January) and the day list (0 = day 1).
constexpr int kFebruaryPosition = 1;
// Position 30 of the day list is day 31.
constexpr int kDay31Position = 30;

// Longer digit strings than this are out of every range; stop counting before int overflows.
constexpr int kValueCeiling = 1'000'000;

// A failure with FormField::None moves the focus to no box.
CheckFailure Failure(MessageId message, CheckIcon icon, FormField focus)
{
    return CheckFailure{message, icon, focus};
}

KeyVerdict Accept(int code)
{
    return KeyVerdict{KeyVerdict::Kind::Accepted, code, std::nullopt};
}

// A discarded key carries code 0 and a message with no focus field.
KeyVerdict Discard(MessageId message, CheckIcon icon)
{
    return KeyVerdict{KeyVerdict::Kind::Discarded, 0, Failure(message, icon, FormField::None)};
}

bool IsDigit(int code)
{
    return code >= '0' && code <= '9';
}

// Checks a coordinate box against 0 … maximum.
bool InRange(std::string_view text, int maximum)
{
    // A blank or non-numeric box fails just as an out-of-range one does.
    const auto value = CoordinateValue(text);
    return value && *value >= 0 && *value <= maximum;
}

bool IsLeapYear(int year)
{
    // Any year divisible by 4 counts as leap; no other test is applied.
    return year % 4 == 0;
}

bool IsThirtyDayMonth(int monthPosition)
{
    // April, June, September, November.
    return monthPosition == 3 || monthPosition == 5 || monthPosition == 8 || monthPosition == 10;
}

} // namespace

KeyVerdict NameKeystroke(int code)
{
    if (code >= 'A' && code <= 'Z')
        return Accept(code);
    // A lower-case letter is replaced by its upper-case code: 'a' (97) minus 32 gives 'A' (65).
    if (code >= 'a' && code <= 'z')
        return KeyVerdict{KeyVerdict::Kind::Replaced, code - 32, std::nullopt};
    if (code == kKeyBackspace || code == kKeyEnter || code == kKeyBlank)
        return Accept(code);
    // Anything else, digits and punctuation included, is dropped with an information notice.
    return Discard(MessageId::OnlyLetters, CheckIcon::Information);
}

KeyVerdict CoordinateKeystroke(int code)
{
    // Only digits and backspace pass; the error icon marks the rejection.
    if (IsDigit(code) || code == kKeyBackspace)
        return Accept(code);
    return Discard(MessageId::OnlyNumbers, CheckIcon::Error);
}

KeyVerdict FilterKeystroke(FormField field, int code)
{
    switch (field) {
    case FormField::Name: return NameKeystroke(code);
    case FormField::LonDegrees:
    case FormField::LonMinutes:
    case FormField::LatDegrees:
    case FormField::LatMinutes: return CoordinateKeystroke(code);
    case FormField::None:
    case FormField::City:
    case FormField::State:
    case FormField::Country: break;
    }
    // City, State, Country and None accept every key unfiltered.
    return Accept(code);
}

int MaxLength(FormField field)
{
    switch (field) {
    case FormField::LonDegrees: return 3;
    case FormField::LonMinutes:
    case FormField::LatDegrees:
    case FormField::LatMinutes: return 2;
    case FormField::None:
    case FormField::Name:
    case FormField::City:
    case FormField::State:
    case FormField::Country: break;
    }
    // Only the four coordinate boxes get a positive limit; every other field returns 0.
    return 0;
}

std::optional<int> CoordinateValue(std::string_view text)
{
    const std::string_view digits = TrimBlanks(text);
    if (digits.empty())
        return std::nullopt;
    int value = 0;
    // Any non-digit inside the trimmed text, an inner blank included, makes the box unreadable.
    for (const char c : digits) {
        if (!IsDigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        // After the value reaches the ceiling, further digits are ignored: "12345678" stops at
        // 1234567, which is still above every range.
        if (value < kValueCeiling)
            value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<CheckFailure> Input_Validation(const FormEntries& entries)
{
    // Checks run in form order, and only the first failure is reported and focused.
    if (TrimBlanks(entries.name).empty())
        return Failure(MessageId::EnterName, CheckIcon::Error, FormField::Name);
    // Longitude degrees may be 0…179, latitude degrees 0…89, and both minute boxes 0…59.
    if (!InRange(entries.lonDegrees, 179))
        return Failure(MessageId::LonDegreesRange, CheckIcon::Error, FormField::LonDegrees);
    if (!InRange(entries.lonMinutes, 59))
        return Failure(MessageId::LonMinutesRange, CheckIcon::Error, FormField::LonMinutes);
    if (!InRange(entries.latDegrees, 89))
        return Failure(MessageId::LatDegreesRange, CheckIcon::Error, FormField::LatDegrees);
    if (!InRange(entries.latMinutes, 59))
        return Failure(MessageId::LatMinutesRange, CheckIcon::Error, FormField::LatMinutes);

    if (entries.monthPosition == kFebruaryPosition) {
        // Day positions 28, 29, 30 are days 29, 30, 31.
        const int firstMissing = IsLeapYear(entries.year) ? 29 : 28;
        // In a non-leap year any position from 28 (day 29) on fails; in a leap year only positions
        // 29 and 30 fail.
        if (entries.dayPosition >= firstMissing)
            return Failure(MessageId::FebruaryDay, CheckIcon::Information, FormField::None);
    }
    if (IsThirtyDayMonth(entries.monthPosition) && entries.dayPosition == kDay31Position)
        return Failure(MessageId::ThirtyDayMonth, CheckIcon::Information, FormField::None);
    return std::nullopt;
}

std::optional<CheckFailure> LookupChecks(std::string_view city, std::string_view state, std::string_view country)
{
    // Emptiness is tested on the raw text, so a box holding only blanks counts as filled.
    if (city.empty())
        return Failure(MessageId::EnterCity, CheckIcon::Information, FormField::City);
    if (state.empty())
        return Failure(MessageId::EnterState, CheckIcon::Information, FormField::State);
    if (country.empty())
        return Failure(MessageId::EnterCountry, CheckIcon::Information, FormField::Country);
    return std::nullopt;
}

std::string PlaceSearchText(std::string_view city, std::string_view state, std::string_view country)
{
    std::string text;
    // The 21 extra characters are the two separating blanks plus the 19 of " Latitude Longitude".
    text.reserve(city.size() + state.size() + country.size() + 21);
    text.append(city).append(" ").append(state).append(" ").append(country).append(" Latitude Longitude");
    return text;
}

std::optional<BirthData> BuildBirthData(const FormEntries& entries, const FormSelections& selections,
                                        const ZonePair& zone)
{
    // Re-running the form check here guarantees that each coordinate box parses, which the
    // dereferences below rely on.
    if (Input_Validation(entries))
        return std::nullopt;
    // List positions are zero-based: month position 0 with day position 3 is January 4.
    const int month = entries.monthPosition + 1;
    const int day = entries.dayPosition + 1;
    // The position ranges are checked again and IsValidDate confirms the date, because
    // Input_Validation only tests February days and the 30-day months.
    if (entries.monthPosition < 0 || entries.monthPosition > 11 || entries.dayPosition < 0 ||
        entries.dayPosition > 30 || !IsValidDate(entries.year, month, day))
        return std::nullopt;
    // An hour, minute or second outside its clock range gives no birth data.
    if (selections.hour < 0 || selections.hour > 23 || selections.minute < 0 || selections.minute > 59 ||
        selections.second < 0 || selections.second > 59)
        return std::nullopt;

    BirthData birth;
    birth.name = entries.name;
    birth.month = month;
    birth.day = day;
    birth.year = entries.year;
    birth.hour = selections.hour;
    birth.minute = selections.minute;
    birth.second = selections.second;
    birth.latDegrees = *CoordinateValue(entries.latDegrees);
    birth.latMinutes = *CoordinateValue(entries.latMinutes);
    birth.latSouth = selections.latSouth;
    birth.lonDegrees = *CoordinateValue(entries.lonDegrees);
    birth.lonMinutes = *CoordinateValue(entries.lonMinutes);
    birth.lonEast = selections.lonEast;
    birth.zoneHours = zone.zoneHours;
    birth.zoneMinutes = zone.zoneMinutes;
    birth.dst = selections.dst;
    birth.city = selections.city;
    birth.state = selections.state;
    birth.country = selections.country;
    return birth;
}

} // namespace tarameru
