/*
 * Turns the command line of tarameru-chart into one Request: help or version text, a usage error,
 * a library command, the zone list, batch mode or a single chart. CLI11 reads the options; the
 * chart's date, time, coordinates and zone are then checked by small readers that consume text
 * from the front of a string_view and report failure as nullopt or false. The first failing check
 * decides which usage error is returned.
 */
#include "cli/Arguments.h"

#include "core/base/Text.h"
#include "core/content/Languages.h"
#include "core/input/TimeZones.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>

namespace tarameru::cli {

// Appended to the --help output after the list of options.
const char* const kHelpFooter =
    "Example:\n"
    "  tarameru-chart --name ASHA --date 1975-03-07 --time 14:05:09 --lat 28:38N --lon 77:12E --zone IST\n"
    "Values: --date YYYY-MM-DD (month and day one or two digits); --time HH:MM or HH:MM:SS of the\n"
    "24-hour clock (hour one or two digits, minutes and seconds two); --lat and --lon DEG:MIN with\n"
    "the hemisphere letter. --batch reads lines of at most 1 MiB with values nested at most 32 deep.\n"
    "Exit status: 0 success; 1 input that fails a check (in --batch: at least one line failed);\n"
    "2 usage error; 3 standard output could not be written; 4 standard input could not be read.\n"
    "When several apply, the first of 3, 4, 1 is given. With --library: 1 some import lines were\n"
    "refused; 3 the library file cannot be opened, or standard output could not be written; 4 the\n"
    "import file cannot be read, or the library failed during the command.";

namespace {

// Reads `min` to `max` decimal digits from the front of `text`.
std::optional<int> TakeDigits(std::string_view& text, std::size_t min, std::size_t max)
{
    // Stops at max digits, at the end of the text or at the first non-digit; with fewer than min
    // digits the text is left unconsumed. E.g. "1975-" with min 4 and max 4 gives 1975 and leaves
    // "-". The callers ask for at most four digits, so value cannot overflow an int.
    std::size_t count = 0;
    int value = 0;
    while (count < max && count < text.size() && text[count] >= '0' && text[count] <= '9')
        value = value * 10 + (text[count++] - '0');
    if (count < min)
        return std::nullopt;
    text.remove_prefix(count);
    return value;
}

bool TakeChar(std::string_view& text, char c)
{
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

bool IsBlank(char c)
{
    // Blank means a space or the ASCII controls from tab to carriage return, the set std::isspace
    // uses in the C locale.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

void SkipBlanks(std::string_view& text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
}

// "28:38N" → degrees "28", minutes "38", south = false: one to three digits of degrees, one or two
// of minutes, the hemisphere letter (N/S or E/W, either case); blanks may stand before the degrees
// and around the letter. The digits go on as text, as typed into the form's boxes.
bool ParseCoordinate(std::string_view text, char positive, char negative, std::string& degrees, std::string& minutes,
                     bool& isNegative)
{
    SkipBlanks(text);
    const std::string_view rest = text;
    if (!TakeDigits(text, 1, 3))
        return false;
    // rest and afterColon mark where each number starts, so each number's own text is cut out as
    // the difference in length before and after TakeDigits.
    const std::string_view degreeText = rest.substr(0, rest.size() - text.size());
    if (!TakeChar(text, ':'))
        return false;
    const std::string_view afterColon = text;
    if (!TakeDigits(text, 1, 2))
        return false;
    const std::string_view minuteText = afterColon.substr(0, afterColon.size() - text.size());
    SkipBlanks(text);
    if (text.empty())
        return false;
    // Upper-casing lets n, s, e and w through; the cast to unsigned char keeps toupper defined for
    // bytes above 127.
    const char hemisphere = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    text.remove_prefix(1);
    SkipBlanks(text);
    // Anything left after the letter and its blanks fails, and so does a letter of the other axis:
    // "28:38E" is refused for --lat, while " 28:38 n " passes with degrees "28", minutes "38" and
    // the flag false.
    if (!text.empty() || (hemisphere != positive && hemisphere != negative))
        return false;
    // The outputs are written only on success, so a failed parse leaves the caller's fields as
    // they were.
    degrees = degreeText;
    minutes = minuteText;
    isNegative = hemisphere == negative;
    return true;
}

// A list position (digits) or an abbreviation, with blanks around either; -1 when it is neither.
int ParseZone(std::string_view text)
{
    const std::string_view trimmed = TrimBlanks(text);
    // Text made only of digits is read as a list position; anything else, including a mix such as
    // "5a", is looked up as an abbreviation.
    if (!trimmed.empty() && trimmed.find_first_not_of("0123456789") == std::string_view::npos) {
        int position = -1;
        const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), position);
        // from_chars can only fail here by overflow, e.g. a run of digits beyond int's range,
        // which gives -1; the range of a valid position is checked by the caller.
        return error == std::errc{} && end == trimmed.data() + trimmed.size() ? position : -1;
    }
    // An abbreviation that ZonePositionOfAbbreviation does not resolve gives -1.
    return ZonePositionOfAbbreviation(trimmed).value_or(-1);
}

std::string Quoted(const std::string& value)
{
    return '"' + value + '"';
}

} // namespace

std::optional<ClockTime> ParseClockTime(std::string_view text)
{
    // When no seconds are given, time.second keeps the value ClockTime starts with.
    ClockTime time;
    const auto hour = TakeDigits(text, 1, 2);
    if (!hour || !TakeChar(text, ':'))
        return std::nullopt;
    // Minutes and seconds need exactly two digits and the hour one or two: "7:05" passes, while
    // "7:5" and "07:05:9" fail.
    const auto minute = TakeDigits(text, 2, 2);
    if (!minute)
        return std::nullopt;
    time.hour = *hour;
    time.minute = *minute;
    if (TakeChar(text, ':')) {
        const auto second = TakeDigits(text, 2, 2);
        if (!second)
            return std::nullopt;
        time.second = *second;
    }
    // Any trailing text, blanks included, fails; unlike the coordinates, no blanks are skipped.
    if (!text.empty())
        return std::nullopt;
    return time;
}

std::optional<CalendarDate> ParseDate(std::string_view text)
{
    // The year needs exactly four digits, month and day one or two; values are not range-checked
    // here, so "1975-3-7" and "1975-13-40" both pass this reader.
    const auto year = TakeDigits(text, 4, 4);
    if (!year || !TakeChar(text, '-'))
        return std::nullopt;
    const auto month = TakeDigits(text, 1, 2);
    if (!month || !TakeChar(text, '-'))
        return std::nullopt;
    const auto day = TakeDigits(text, 1, 2);
    if (!day || !text.empty())
        return std::nullopt;
    return CalendarDate{*year, *month, *day};
}

Request ParseArguments(std::span<const char* const> arguments)
{
    CLI::App app{"Computes a Tarameru chart: the planets, the Bhava, Hora and Ghati Lagnas, the house arudhas\n"
                 "and the Bhava Lagna's sign, for one birth or for JSON lines read from standard input.",
                 "tarameru-chart"};
    app.set_version_flag("--version", std::string("tarameru-chart ") + TARAMERU_VERSION);

    std::string name, date, time, lat, lon, zone, city, state, country;
    bool dst = false, json = false, zones = false, batch = false;
    app.add_option("--name", name, "the person's name");
    app.add_option("--date", date, "date of birth, YYYY-MM-DD (1901 to 2050)");
    app.add_option("--time", time, "local clock time of birth, HH:MM:SS or HH:MM (24-hour clock)");
    app.add_option("--lat", lat, "latitude, DEG:MIN followed by N or S, e.g. 28:38N");
    app.add_option("--lon", lon, "longitude, DEG:MIN followed by E or W, e.g. 77:12E");
    app.add_option("--zone", zone, "time zone: list position (see --zones) or a unique abbreviation such as IST");
    app.add_flag("--dst", dst, "the clock was on daylight saving time at the birth");
    app.add_option("--city", city, "birthplace city (shown only)");
    app.add_option("--state", state, "birthplace state (shown only)");
    app.add_option("--country", country, "birthplace country (shown only)");
    app.add_flag("--json", json, "print one JSON object instead of the readable chart");
    app.add_flag("--zones", zones, "list the time zones with their list positions");
    app.add_flag("--batch", batch, "read one JSON object per line on standard input, write one JSON line per chart");
    std::string languageCodes;
    // The codes are joined once with commas and used both in the --lang help and in its error
    // message.
    for (const Language& language : Languages())
        languageCodes += (languageCodes.empty() ? "" : ", ") + std::string(language.code);
    std::string lang = "en";
    app.add_option("--lang", lang,
                   "language of the readable chart: " + languageCodes + " (--json and --batch are the same in every language)");
    app.footer(kHelpFooter);
    LibraryCommand library;
    AddLibraryOptions(app, library);

    try {
        // CLI11 reports help, version and parse failures by throwing; each catch below turns one
        // of them into a Request instead of an exception.
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        return ShowText{app.help()};
    } catch (const CLI::CallForAllHelp&) {
        return ShowText{app.help("", CLI::AppFormatMode::All)};
    } catch (const CLI::CallForVersion& version) {
        return ShowText{std::string(version.what()) + "\n"};
    } catch (const CLI::Error& error) {
        return UsageError{error.what()};
    }

    // A library command wins over --zones, and --zones over --batch, and any of them over a chart,
    // so with one of them given the chart options are not checked at all.
    if (library.requested()) {
        library.library = nullptr; // the option dies with `app`
        return LibraryRequest{std::move(library)};
    }
    if (zones)
        return ListZones{};
    if (batch)
        return BatchRequest{};

    // --lang is checked before the required options, so a bad language is reported even when chart
    // options are missing.
    const Language* language = FindLanguage(lang);
    if (language == nullptr)
        return UsageError{"--lang must be one of " + languageCodes + ", not " + Quoted(lang)};

    // app.count tests presence rather than an empty value, so an option given as an empty string
    // counts as present and then fails its own format check.
    for (const char* option : {"--name", "--date", "--time", "--lat", "--lon", "--zone"}) {
        if (app.count(option) == 0)
            return UsageError{std::string(option) + " is required for a chart"};
    }

    ChartRequest request;
    request.json = json;
    request.language = language;
    BirthFields& fields = request.fields;
    fields.name = name;
    fields.city = city;
    fields.state = state;
    fields.country = country;
    fields.dst = dst;
    const auto parsedDate = ParseDate(date);
    if (!parsedDate)
        return UsageError{"--date must be YYYY-MM-DD, e.g. 1975-03-07, not " + Quoted(date)};
    fields.year = parsedDate->year;
    fields.month = parsedDate->month;
    fields.day = parsedDate->day;
    const auto parsedTime = ParseClockTime(time);
    if (!parsedTime)
        return UsageError{"--time must be HH:MM or HH:MM:SS of the 24-hour clock, e.g. 14:05:09, not " + Quoted(time)};
    fields.hour = parsedTime->hour;
    fields.minute = parsedTime->minute;
    fields.second = parsedTime->second;
    // Degrees and minutes go into the fields as the typed text, and the south flag is set only
    // when the letter is S.
    if (!ParseCoordinate(lat, 'N', 'S', fields.latDegrees, fields.latMinutes, fields.south))
        return UsageError{"--lat must be DEG:MIN followed by N or S, e.g. 28:38N, not " + Quoted(lat)};
    bool west = false;
    if (!ParseCoordinate(lon, 'E', 'W', fields.lonDegrees, fields.lonMinutes, west))
        return UsageError{"--lon must be DEG:MIN followed by E or W, e.g. 77:12E, not " + Quoted(lon)};
    // The longitude reader reports west, while the fields keep east, so the flag is inverted here.
    fields.east = !west;
    // ParseZone gives -1 on failure and leaves the range to this test, so an unknown abbreviation
    // and an out-of-range position such as 99 get the same message.
    fields.zone = ParseZone(zone);
    if (fields.zone < 0 || fields.zone >= kTimeZoneCount)
        return UsageError{"--zone must be a list position from 0 to 70 or an abbreviation that only one zone has "
                          "(see --zones), not " +
                          Quoted(zone)};
    // Reaching here means every chart field parsed; city, state and country are passed on without
    // any check.
    return request;
}

} // namespace tarameru::cli
