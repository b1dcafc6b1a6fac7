#pragma once
// The rules of the birth data form without a window: the keystroke filters of its text boxes,
// the checks that run before a chart is calculated, the checks of the place lookup, and the
// assembly of a BirthData record from the form's entries.
//
// Everything here is plain data in, plain data out, so that the Qt form and the command-line tool
// apply the very same rules and show the very same messages.
#include "core/base/Records.h"
#include "core/base/Text.h"
#include "core/input/Messages.h"
#include "core/input/TimeZones.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarameru {

enum class CheckIcon { Error, Information };

// The text box that receives the keyboard focus after a failed check (None: the focus stays).
enum class FormField { None, Name, LonDegrees, LonMinutes, LatDegrees, LatMinutes, City, State, Country };

// One message for the user: which message, the icon of its box and the box to put the focus into.
struct CheckFailure {
    MessageId message = MessageId::EnterName;
    CheckIcon icon = CheckIcon::Error;
    FormField focus = FormField::None;
    friend bool operator==(const CheckFailure&, const CheckFailure&) = default;
};

// ---------------------------------------------------------------------------------------------
// Keystroke filters. A filter sees one typed character code before it reaches its box. Codes are
// those of the single-byte character set: 8 Backspace, 13 Enter, 32 blank, 48 … 57 digits,
// 65 … 90 capitals, 97 … 122 small letters.

struct KeyVerdict {
    enum class Kind { Accepted, Replaced, Discarded };
    Kind kind = Kind::Accepted;
    // The code that enters the box: the typed code when accepted, its replacement when replaced,
    // 0 when discarded.
    int code = 0;
    // The message shown for a discarded key; empty otherwise.
    std::optional<CheckFailure> message;
    friend bool operator==(const KeyVerdict&, const KeyVerdict&) = default;
};

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyBlank = 32;

// The name box: letters and blanks; a small letter becomes its capital. Backspace and Enter pass.
// Anything else is discarded with "Please Enter only Letters" (information icon).
KeyVerdict NameKeystroke(int code);

// The four coordinate boxes: digits and Backspace. Anything else, Enter included, is discarded
// with "Only Numbers Are Accepted" (error icon).
KeyVerdict CoordinateKeystroke(int code);

// The filter of a text box; the place boxes and None have no filter and accept every code.
KeyVerdict FilterKeystroke(FormField field, int code);

// The most characters a box holds; 0 for no limit.
int MaxLength(FormField field);

// ---------------------------------------------------------------------------------------------
// The checks before a chart is calculated.

// What the checks read from the form: the texts of the boxes as typed, and the list positions of
// month (0 = January) and day (0 = day 1) with the selected year.
struct FormEntries {
    std::string name;
    std::string lonDegrees;
    std::string lonMinutes;
    std::string latDegrees;
    std::string latMinutes;
    int monthPosition = 0;
    int dayPosition = 0;
    int year = 1901;
};

// Runs the seven checks in order and returns the first failure, or nothing when every check
// passes:
//   1 the name is empty;            2 longitude degrees outside 0 … 179;
//   3 longitude minutes outside 0 … 59;  4 latitude degrees outside 0 … 89;
//   5 latitude minutes outside 0 … 59;   6 a day that February lacks in the selected year;
//   7 day 31 of April, June, September or November.
// Texts are taken with leading and trailing blanks removed. A coordinate box counts as its value
// only when what remains is a whole number written in digits; an empty box, a sign, a fraction or
// any other character fails the box's check, so that text pasted into a box is caught here.
// February has 29 days in years divisible by 4, which is exact for the years 1901 … 2050.
std::optional<CheckFailure> Input_Validation(const FormEntries& entries);

// The checks of the place lookup: the city, state and country boxes must not be empty. They
// compare the texts as typed, so a single blank passes.
std::optional<CheckFailure> LookupChecks(std::string_view city, std::string_view state, std::string_view country);

// The text handed to the place search: "Pune Maharashtra India Latitude Longitude".
std::string PlaceSearchText(std::string_view city, std::string_view state, std::string_view country);

// ---------------------------------------------------------------------------------------------
// From the form to the chart.

// The rest of the form: the time lists, the hemisphere options, the daylight-saving box and the
// place names as typed.
struct FormSelections {
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool latSouth = false;
    bool lonEast = true;
    bool dst = false;
    std::string city;
    std::string state;
    std::string country;
};

// The birth data of one chart. Nothing when Input_Validation fails, or when the entries lie outside
// what the form's lists offer (a month or day position or a time of day out of range, or a date
// that does not exist).
std::optional<BirthData> BuildBirthData(const FormEntries& entries, const FormSelections& selections,
                                        const ZonePair& zone);

// The value of a coordinate box: its text without surrounding blanks, when that is a whole
// number written in digits; nothing otherwise.
std::optional<int> CoordinateValue(std::string_view text);

} // namespace tarameru
