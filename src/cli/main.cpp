// tarameru-chart: the Tarameru chart calculation from the command line.
#include "core/chart/ComputeChart.h"
#include "cli/Batch.h"
#include "cli/ChartJson.h"
#include "cli/LibraryCommands.h"
#include "core/format/ChartText.h"
#include "core/content/Languages.h"
#include "core/base/Text.h"
#include "core/input/TimeZones.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <regex>
#include <string>
#include <string_view>

namespace {

using namespace tarameru;

constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

// "28:38N" → degrees "28", minutes "38", south = false. The hemisphere letters are N/S or E/W.
bool ParseCoordinate(const std::string& text, char positive, char negative, std::string& degrees,
                     std::string& minutes, bool& isNegative)
{
    static const std::regex pattern(R"(^\s*(\d{1,3}):(\d{1,2})\s*([A-Za-z])\s*$)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return false;
    const char hemisphere = static_cast<char>(std::toupper(static_cast<unsigned char>(match[3].str()[0])));
    if (hemisphere != positive && hemisphere != negative)
        return false;
    degrees = match[1];
    minutes = match[2];
    isNegative = hemisphere == negative;
    return true;
}

// A list position (digits) or an abbreviation, with blanks around either; -1 when it is neither.
int ParseZone(std::string_view text)
{
    const std::string_view trimmed = TrimBlanks(text);
    if (!trimmed.empty() && trimmed.find_first_not_of("0123456789") == std::string_view::npos) {
        int position = -1;
        const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), position);
        return error == std::errc{} && end == trimmed.data() + trimmed.size() ? position : -1;
    }
    return ZonePositionOfAbbreviation(trimmed).value_or(-1);
}

// --lang: the language of the readable chart, by its code (en, hi). The JSON output is the same in
// every language.
std::string LanguageCodes()
{
    std::string codes;
    for (const Language& language : Languages())
        codes += (codes.empty() ? "" : ", ") + std::string(language.code);
    return codes;
}

int Usage(const CLI::App& app, const std::string& message)
{
    std::cerr << "tarameru-chart: " << message << "\n\n" << app.help();
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Computes a Tarameru chart: the planets, the Bhava, Hora and Ghati Lagnas, the house arudhas\n"
                 "and the Bhava Lagna's sign, for one birth or for JSON lines read from standard input.",
                 "tarameru-chart"};
    app.set_version_flag("--version", std::string("tarameru-chart ") + TARAMERU_VERSION);

    std::string name, date, time, lat, lon, zone, city, state, country;
    bool dst = false, json = false, zones = false, batch = false;
    app.add_option("--name", name, "the person's name");
    app.add_option("--date", date, "date of birth, YYYY-MM-DD (1901 to 2050)");
    app.add_option("--time", time, "local clock time of birth, HH:MM:SS or HH:MM");
    app.add_option("--lat", lat, "latitude, DEG:MIN followed by N or S, e.g. 28:38N");
    app.add_option("--lon", lon, "longitude, DEG:MIN followed by E or W, e.g. 77:12E");
    app.add_option("--zone", zone, "time zone: list position (see --zones) or a unique abbreviation such as IST");
    app.add_flag("--dst", dst, "the clock was on daylight saving time at the birth");
    app.add_option("--city", city, "birthplace city (shown only)");
    app.add_option("--state", state, "birthplace state (shown only)");
    app.add_option("--country", country, "birthplace country (shown only)");
    app.add_flag("--json", json, "print one JSON object instead of the readable chart");
    app.add_flag("--zones", zones, "list the time zones with their list positions");
    std::string lang = "en";
    app.add_option("--lang", lang, "language of the readable chart: " + LanguageCodes() + " (--json and --batch are the same in every language)");
    app.add_flag("--batch", batch, "read one JSON object per line on standard input, write one JSON line per chart");
    app.footer("Example:\n  tarameru-chart --name ASHA --date 1975-03-07 --time 14:05:09 --lat 28:38N --lon 77:12E --zone IST\n"
               "Exit status: 0 success, 1 input that fails a check (in --batch: some lines failed), 2 usage error.");

    cli::LibraryCommand library;
    cli::AddLibraryOptions(app, library);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : kExitUsage;
    }

    if (library.requested())
        return cli::RunLibraryCommand(library, std::cout, std::cerr);
    if (zones) {
        std::cout << cli::ZoneListText();
        return 0;
    }
    if (batch) {
        std::ios::sync_with_stdio(false);
        return cli::RunBatch(std::cin, std::cout) == 0 ? 0 : kExitBadInput;
    }

    const Language* language = FindLanguage(lang);
    if (language == nullptr)
        return Usage(app, "--lang must be one of " + LanguageCodes());

    for (const auto& [value, option] : {std::pair{&name, "--name"}, {&date, "--date"}, {&time, "--time"},
                                        {&lat, "--lat"}, {&lon, "--lon"}, {&zone, "--zone"}}) {
        if (app.count(option) == 0)
            return Usage(app, std::string(option) + " is required for a chart");
        (void)value;
    }

    cli::BirthFields fields;
    fields.name = name;
    fields.city = city;
    fields.state = state;
    fields.country = country;
    fields.dst = dst;
    char tail = 0;
    if (std::sscanf(date.c_str(), "%d-%d-%d%c", &fields.year, &fields.month, &fields.day, &tail) != 3)
        return Usage(app, "--date must be YYYY-MM-DD");
    const int timeParts = std::sscanf(time.c_str(), "%d:%d:%d%c", &fields.hour, &fields.minute, &fields.second, &tail);
    if (timeParts != 2 && timeParts != 3)
        return Usage(app, "--time must be HH:MM:SS or HH:MM");
    if (timeParts == 2)
        fields.second = 0;
    if (!ParseCoordinate(lat, 'N', 'S', fields.latDegrees, fields.latMinutes, fields.south))
        return Usage(app, "--lat must be DEG:MIN followed by N or S, e.g. 28:38N");
    bool west = false;
    if (!ParseCoordinate(lon, 'E', 'W', fields.lonDegrees, fields.lonMinutes, west))
        return Usage(app, "--lon must be DEG:MIN followed by E or W, e.g. 77:12E");
    fields.east = !west;
    fields.zone = ParseZone(zone);
    if (fields.zone < 0 || fields.zone >= kTimeZoneCount)
        return Usage(app, "--zone must be a list position from 0 to 70 or an abbreviation that only one zone has (see --zones)");

    const auto birth = cli::ValidateBirth(fields);
    if (const auto* message = std::get_if<std::string>(&birth)) {
        std::cerr << "tarameru-chart: " << *message << "\n";
        return kExitBadInput;
    }
    const BirthData& data = std::get<BirthData>(birth);
    const Chart chart = ComputeChart(data);
    const ChartTexts texts = FormatChart(chart, data);
    if (json) {
        std::string text;
        cli::AppendChartJson(chart, texts, text);
        std::cout << nlohmann::ordered_json::parse(text).dump(2) << "\n";
    } else {
        std::cout << cli::ChartToText(data, chart, texts, fields.zone, *language);
    }
    return 0;
}
