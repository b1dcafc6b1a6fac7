#pragma once
// The options of tarameru-chart, read into what the tool is asked to do. Reading them never
// prints and never exits, so that main() decides about output and status alone.
#include "cli/ChartJson.h"
#include "cli/LibraryCommands.h"
#include "core/content/Languages.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tarameru::cli {

struct ShowText { // --help or --version: print `text`, status 0
    std::string text;
};
struct ListZones { };    // --zones
struct BatchRequest { }; // --batch
struct ChartRequest {    // one chart from the options; the fields are not yet checked
    BirthFields fields;
    bool json = false;
    const Language* language = &EnglishLanguage(); // of the readable chart
};
struct UsageError { // options that cannot be understood: print `message`, status 2
    std::string message;
};
struct LibraryRequest { // --library with --import, --export or --list (its option pointer cleared)
    LibraryCommand command;
};
using Request = std::variant<ShowText, ListZones, BatchRequest, ChartRequest, UsageError, LibraryRequest>;

// Reads the command line `arguments` (argv, with the program's name first).
Request ParseArguments(std::span<const char* const> arguments);

// A time of the 24-hour clock, "H:MM", "HH:MM", "H:MM:SS" or "HH:MM:SS": one or two digits of
// hours, exactly two of minutes and of seconds, nothing else (no blanks, signs or AM/PM). The
// values are not checked against the clock (24:00 reads as hour 24), only the form.
struct ClockTime {
    int hour = 0, minute = 0, second = 0;
};
std::optional<ClockTime> ParseClockTime(std::string_view text);

// A date "YYYY-MM-DD": exactly four digits of year, one or two of month and of day, nothing else.
struct CalendarDate {
    int year = 0, month = 0, day = 0;
};
std::optional<CalendarDate> ParseDate(std::string_view text);

// The footer of --help: an example, the forms of the values and the exit statuses.
extern const char* const kHelpFooter;

} // namespace tarameru::cli
