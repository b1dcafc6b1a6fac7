/*
 * Checks the conversion of a batch line into BirthData, the JSON chart answer, the batch loop over
 * whole inputs and the JSON string escaping. It also runs the built tarameru-chart program through
 * a shell pipe to check its output and exit statuses. BirthFromJson feeds ComputeChart and
 * FormatChart, whose results ChartToJson writes, and RunBatch ties these together one line at a
 * time. The expected answers in the batch tests are rebuilt through that same path, so they
 * compare against the library rather than fixed text.
 */
#include "core/chart/ComputeChart.h"
#include "cli/Batch.h"
#include "cli/ChartJson.h"

#include <array>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarameru::cli {
namespace {

using nlohmann::json;

// The same good birth line as in the input tests: Delhi, Indian Time at list position 34.
const char* const kDelhiLine =
    R"({"name":"ASHA","year":2000,"month":1,"day":1,"hour":21,"minute":0,"second":0,)"
    R"("latDeg":28,"latMin":36,"south":false,"lonDeg":77,"lonMin":12,"east":true,"zone":34,"dst":false})";

TEST(BirthFromJson, NamesWhatIsWrongWithALine)
{
    struct Case {
        const char* what;
        const char* patch; // merged into the good line
        const char* message;
    };
    // Each patch replaces only the keys it names. The form-check messages keep the form's exact
    // wording, including the double blank and the " !" variant, so they must match byte for byte.
    // Degrees accept a whole number or a text, and a minute given as text still goes through the
    // form's range check.
    const Case cases[] = {
        {"form check 1", R"({"name":"  "})", "Please Enter Name"},
        {"form check 2", R"({"lonDeg":180})", "Please Enter Value Between 0 And 179 in the Degree of Longitude"},
        {"form check 3", R"({"lonMin":60})", "Please Enter Value Between 0 And 59 in the  Minute of Longitude"},
        {"form check 4", R"({"latDeg":90})", "Please Enter Value Between 0 And 89 in the Degree of Latitude"},
        {"form check 6", R"({"month":2,"day":30})", "Please Enter Correct Date Or Month!"},
        {"form check 7", R"({"month":6,"day":31})", "Please Enter Correct Date Or Month !"},
        {"mistyped key", R"({"year":"2000"})", "key \"year\" must be a whole number"},
        {"flag as number", R"({"dst":1})", "key \"dst\" must be true or false"},
        {"year out of the list", R"({"year":1850})", "the year must lie between 1901 and 2050"},
        {"hour out of range", R"({"hour":24})", "the time must lie between 0:0:0 and 23:59:59"},
        {"zone out of the list", R"({"zone":71})", "the zone must be a list position from 0 to 70 (see --zones)"},
        {"zone below the list", R"({"zone":-1})", "the zone must be a list position from 0 to 70 (see --zones)"},
        {"fractional hour", R"({"hour":14.5})", "key \"hour\" must be a whole number"},
        {"fractional zone", R"({"zone":34.5})", "key \"zone\" must be a whole number"},
        {"fractional degrees", R"({"latDeg":28.5})", "key \"latDeg\" must be a whole number or a text"},
        {"month 13", R"({"month":13})", "the month must lie between 1 and 12"},
        {"month 0", R"({"month":0})", "the month must lie between 1 and 12"},
        {"day 32", R"({"day":32})", "the day must lie between 1 and 31"},
        {"minute 60", R"({"minute":60})", "the time must lie between 0:0:0 and 23:59:59"},
        {"negative second", R"({"second":-1})", "the time must lie between 0:0:0 and 23:59:59"},
        {"beyond an int", R"({"zone":4294967330})", "key \"zone\" is out of range"},
        {"minutes past 59 as a text", R"({"latMin":"60"})", "Please Enter Value Between 0 And 59 in the  Minute of Latitude"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        json line = json::parse(kDelhiLine);
        line.merge_patch(json::parse(c.patch));
        const auto result = BirthFromJson(line);
        ASSERT_TRUE(std::holds_alternative<std::string>(result));
        EXPECT_EQ(std::get<std::string>(result), c.message);
    }
    // A missing key is reported by name.
    json missing = json::parse(kDelhiLine);
    missing.erase("latMin");
    EXPECT_EQ(std::get<std::string>(BirthFromJson(missing)), "missing key \"latMin\"");
    // Anything other than an object is refused before any key is read.
    EXPECT_EQ(std::get<std::string>(BirthFromJson(json::array())), "a line must be a JSON object");
}

TEST(BirthFromJson, ReadsEveryField)
{
    const auto result = BirthFromJson(json::parse(kDelhiLine));
    ASSERT_TRUE(std::holds_alternative<BirthData>(result));
    const BirthData& b = std::get<BirthData>(result);
    EXPECT_EQ(b.name, "ASHA");
    EXPECT_EQ(std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second), std::make_tuple(2000, 1, 1, 21, 0, 0));
    EXPECT_EQ(std::tie(b.latDegrees, b.latMinutes, b.lonDegrees, b.lonMinutes), std::make_tuple(28, 36, 77, 12));
    EXPECT_FALSE(b.latSouth);
    EXPECT_TRUE(b.lonEast);
    // The zone is stored west-positive: -5 hours and -30 minutes is 5:30 east of UT.
    EXPECT_EQ(b.zoneHours, -5);
    EXPECT_EQ(b.zoneMinutes, -30);
    EXPECT_FALSE(b.dst);
}

TEST(RunBatch, AnswersEveryLineInOrderAndSurvivesGarbage)
{
    // Seven lines: good, plain text, blank, an object missing keys, an array, invalid UTF-8, and
    // the good line again ending in CRLF.
    const std::string input = std::string(kDelhiLine) + "\n"
                              + "not json at all\n"
                              + "\n"
                              + "{\"name\": \"X\"}\n"
                              + "[1,2,3]\n"
                              + "{\"name\":\"\\u00ff\xff\xfe\"}\n" // invalid UTF-8
                              + std::string(kDelhiLine) + "\r\n";
    std::string out;
    const BatchOutcome outcome = RunBatch(ReadFrom(input), AppendTo(out));
    // The blank line counts as a line and gets its own error answer, which makes seven lines and
    // five failures.
    EXPECT_EQ(outcome.lines, 7);
    EXPECT_EQ(outcome.failed, 5);

    std::istringstream lines(out);
    std::string line;
    std::vector<json> answers;
    while (std::getline(lines, line))
        answers.push_back(json::parse(line));
    ASSERT_EQ(answers.size(), 7u);
    const BirthData delhi = std::get<BirthData>(BirthFromJson(json::parse(kDelhiLine)));
    const Chart chart = ComputeChart(delhi);
    const json expected = ChartToJson(chart, FormatChart(chart, delhi));
    // answer is a copy, so erasing "birth" leaves the stored answers untouched. The CRLF line
    // gives the same answer as the first line.
    for (json answer : {answers[0], answers[6]}) {
        EXPECT_EQ(answer["birth"]["name"], "ASHA");
        answer.erase("birth");
        EXPECT_EQ(answer, expected);
    }
    for (std::size_t i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(answers[i].contains("error"));
        // An error answer holds the "error" key and nothing else.
        EXPECT_EQ(answers[i].size(), 1u);
    }
    // For {"name":"X"}, "year" is the first missing key reported.
    EXPECT_EQ(answers[3]["error"], "missing key \"year\"");
}

TEST(ChartToJson, CarriesTheChartsFieldsAndTexts)
{
    const BirthData delhi = std::get<BirthData>(BirthFromJson(json::parse(kDelhiLine)));
    const Chart computed = ComputeChart(delhi);
    const json chart = ChartToJson(computed, FormatChart(computed, delhi));
    EXPECT_EQ(chart["referenceSunrise"], "2000-01-01T07:14:00");
    // From sunrise at 07:14 to birth at 21:00 is 13 hours 46 minutes, which is 826 minutes.
    EXPECT_EQ(chart["minutesFromSunrise"], 826);
    EXPECT_EQ(chart["bhavaLagnaText"], "12 Can 35");
    // Sign index 3 goes with Cancer, so signs count from 0.
    EXPECT_EQ(chart["bhavaLagnaSign"], 3);
    EXPECT_EQ(chart["bhavaLagnaDetails"]["englishName"], "Cancer");
    EXPECT_EQ(chart["bhavaLagnaDetails"]["vedicName"], "Kataka");
    EXPECT_EQ(chart["bodyText"].size(), 10u);
    EXPECT_EQ(chart["sunrise"].size(), 3u);
    EXPECT_EQ(chart["birthInstant"], "2000-01-01T21:00:00");
    // Cell 3 holds the Bhava Lagna marker, set off from the text before it by CRLF.
    const std::string markers = chart["markerCellText"][3];
    EXPECT_NE(markers.find("\r\nBL"), std::string::npos);
}

// Every result carries the birth it was computed for, first, with the keys of a batch line: each
// field distinct, so that a swapped or dropped one shows.
TEST(RunBatch, EveryResultStartsWithItsBirth)
{
    // latDeg is given as the text "28", and every other field differs from the good line, so a
    // swapped or dropped field would show.
    const json line = json::parse(
        R"({"name":"RAVI","year":1975,"month":3,"day":7,"hour":14,"minute":5,"second":9,"latDeg":"28",)"
        R"("latMin":38,"south":true,"lonDeg":77,"lonMin":12,"east":false,"zone":35,"dst":true,)"
        R"("city":"Delhi","state":"NCT","country":"India","note":"twin"})");
    json plain = line;
    for (const char* key : {"city", "state", "country", "note"})
        plain.erase(key);
    std::string out;
    const std::string input = line.dump() + "\n" + plain.dump() + "\n";
    EXPECT_EQ(RunBatch(ReadFrom(input), AppendTo(out)).failed, 0);
    // The answer opens with the birth object, whose keys keep the batch line's order.
    EXPECT_EQ(out.rfind(R"({"birth":{"name":"RAVI","year":1975,)", 0), 0u) << out.substr(0, 80);

    // note is not echoed, and latDeg comes back as a number.
    json expected = line;
    expected.erase("note");
    expected["latDeg"] = 28; // as charted: the form's text read as a number
    std::istringstream answers(out);
    std::string answer;
    ASSERT_TRUE(std::getline(answers, answer));
    EXPECT_EQ(json::parse(answer)["birth"], expected);
    // A line without city, state and country echoes them as empty texts.
    for (const char* key : {"city", "state", "country"})
        expected[key] = "";
    ASSERT_TRUE(std::getline(answers, answer));
    EXPECT_EQ(json::parse(answer)["birth"], expected);
}

// Runs the tool and gives its exit status and standard output (with standard error when asked).
std::pair<int, std::string> RunTool(const std::string& arguments, const std::string& input = "", bool withErrors = false)
{
    // Standard error is merged into the output only when asked; otherwise it is discarded.
    const std::string command = std::string(TARAMERU_CHART_EXE) + " " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    // With no input, standard input is /dev/null. Otherwise printf '%s' pipes the input text
    // unchanged, without adding a line break.
    std::string full = input.empty() ? command + " </dev/null" : "printf '%s' '" + input + "' | " + command;
    FILE* pipe = popen(full.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    const int status = pclose(pipe);
    // pclose gives a wait status, and WEXITSTATUS takes the exit code out of it.
    return {WEXITSTATUS(status), out};
}

TEST(TarameruChartTool, ComputesAChartAndReportsItsErrors)
{
    const std::string chart = "--name ASHA --date 2000-01-01 --time 21:00:00 --lat 28:36N --lon 77:12E --zone ";
    {
        const auto [status, out] = RunTool(chart + "IST");
        EXPECT_EQ(status, 0);
        EXPECT_NE(out.find("Bhava Lagna    12 Can 35"), std::string::npos) << out;
    }
    {
        const auto [status, out] = RunTool(chart + "IST --json");
        EXPECT_EQ(status, 0);
        EXPECT_EQ(json::parse(out)["bhavaLagnaText"], "12 Can 35");
        // The echoed birth gives the abbreviation's list position, not the abbreviation.
        EXPECT_EQ(json::parse(out)["birth"]["zone"], 34); // the abbreviation's list position
    }
    // Status 2 marks a usage error: an ambiguous abbreviation, missing options or an unknown
    // option. An impossible date that is well formed gets 1, and E on a latitude gets 2.
    EXPECT_EQ(RunTool(chart + "NST").first, 2);  // two zones share NST
    EXPECT_EQ(RunTool("--name ASHA --date 2000-01-01").first, 2);
    EXPECT_EQ(RunTool(chart + "34 --bogus").first, 2);
    EXPECT_EQ(RunTool("--name ASHA --date 2000-02-30 --time 1:00 --lat 28:36N --lon 77:12E --zone 34").first, 1);
    EXPECT_EQ(RunTool("--name ASHA --date 2000-01-01 --time 1:00 --lat 28:36E --lon 77:12E --zone 34").first, 2);
    EXPECT_EQ(RunTool("--help").first, 0);
    const auto [versionStatus, version] = RunTool("--version");
    EXPECT_EQ(versionStatus, 0);
    EXPECT_NE(version.find("1.15"), std::string::npos);
    const auto [zonesStatus, zones] = RunTool("--zones");
    EXPECT_EQ(zonesStatus, 0);
    EXPECT_NE(zones.find("34  Indian Time, IST, +5.3"), std::string::npos);

    // One bad line in the batch gives status 1, yet both lines are answered.
    const auto [batchStatus, batchOut] = RunTool("--batch", std::string(kDelhiLine) + "\ngarbage\n");
    EXPECT_EQ(batchStatus, 1);
    EXPECT_EQ(std::count(batchOut.begin(), batchOut.end(), '\n'), 2);
}

// The zone option takes a list position or an abbreviation, with blanks around either (as a
// quoted shell argument may carry them); anything else, 71 included, is a usage error.
TEST(TarameruChartTool, ReadsTheZoneOptionWithOrWithoutBlanks)
{
    const std::string chart = "--name ASHA --date 2000-01-01 --time 21:00:00 --lat 28:36N --lon 77:12E --zone ";
    const auto [status, reference] = RunTool(chart + "34");
    ASSERT_EQ(status, 0);
    EXPECT_NE(reference.find("Clock          Indian Time, IST, +5.3\n"), std::string::npos) << reference;
    // Quotes make the shell pass the blanks through. Leading zeros and a lowercase abbreviation
    // must give output identical to position 34.
    for (const char* zone : {"IST", "' IST '", "ist", "' 34 '", "034", "0034"}) {
        SCOPED_TRACE(zone);
        const auto [zoneStatus, out] = RunTool(chart + zone);
        EXPECT_EQ(zoneStatus, 0);
        EXPECT_EQ(out, reference);
    }
    // Out-of-range numbers, a sign, a fraction, a very large number, a blank, and an abbreviation
    // with inner blanks all give the same usage message.
    for (const char* zone : {"71", "-1", "' '", "3.4", "99999999999", "'I S T'"}) {
        SCOPED_TRACE(zone);
        const auto [zoneStatus, out] = RunTool(chart + zone, "", true);
        EXPECT_EQ(zoneStatus, 2);
        EXPECT_NE(out.find("--zone must be a list position from 0 to 70 or an abbreviation that only one zone has"),
                  std::string::npos)
            << out;
    }
    // The last row is position 70.
    const auto [lastStatus, last] = RunTool(chart + "70");
    EXPECT_EQ(lastStatus, 0);
    EXPECT_NE(last.find("Clock          Yukon War Time,YWT,-8.0\n"), std::string::npos) << last;
}

TEST(TarameruChartTool, LangPrintsTheChartInHindiWithTheSameNumbers)
{
    const std::string chart = "--name ASHA --date 2000-01-01 --time 21:00:00 --lat 28:36N --lon 77:12E --zone IST";
    const auto [englishStatus, english] = RunTool(chart);
    const auto [status, hindi] = RunTool(chart + " --lang hi");
    ASSERT_EQ(status, 0);
    EXPECT_NE(hindi.find("भाव लग्न         12 कर्क 35"), std::string::npos) << hindi;
    EXPECT_NE(hindi.find("राशि स्वामी"), std::string::npos);
    EXPECT_EQ(hindi.find("Bhava"), std::string::npos);
    // The same numbers in the same order; only the words around them differ.
    const auto numbers = [](const std::string& text) {
        static const std::regex digits("[0-9]+");
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), digits); it != std::sregex_iterator(); ++it)
            found.push_back(it->str());
        return found;
    };
    EXPECT_EQ(englishStatus, 0);
    EXPECT_EQ(numbers(hindi), numbers(english));
    // Compares status and output together: --lang en must equal giving no --lang at all.
    EXPECT_EQ(RunTool(chart + " --lang en"), RunTool(chart));
    // The JSON output is the same in every language.
    EXPECT_EQ(RunTool(chart + " --json --lang hi"), RunTool(chart + " --json"));
    // An unknown language is a usage error.
    EXPECT_EQ(RunTool(chart + " --lang xx").first, 2);
}

} // namespace
} // namespace tarameru::cli

namespace tarameru::cli {
namespace {

TEST(AppendJsonString, EscapesControlsAndReplacesBrokenUtf8)
{
    const auto quoted = [](std::string_view text) {
        std::string out;
        AppendJsonString(text, out);
        return out;
    };
    EXPECT_EQ(quoted("a\"b\\c"), R"("a\"b\\c")");
    EXPECT_EQ(quoted("\r\nBL\t\x01"), R"("\r\nBL\t\u0001")");
    // Valid non-ASCII UTF-8 passes through unchanged.
    EXPECT_EQ(quoted("28° 36' N"), "\"28° 36' N\"");
    // Each invalid byte becomes its own three-byte replacement, so two bad bytes give two
    // replacements.
    EXPECT_EQ(quoted("\xff\xfe"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_EQ(quoted("\xC3"), "\"\xEF\xBF\xBD\"");         // truncated sequence
    // An encoded surrogate is refused byte by byte, giving three replacements.
    EXPECT_EQ(quoted("\xED\xA0\x80"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""); // a surrogate
    // A valid four-byte sequence is kept as it is.
    EXPECT_EQ(quoted("\xF0\x9F\x8C\x9E sun"), "\"\xF0\x9F\x8C\x9E sun\"");
    // Every output parses as JSON.
    for (std::string_view text : {"\xff", "\xC3", "a\x7f", "\xE2\x82"})
        EXPECT_TRUE(nlohmann::json::accept(quoted(text)));
}

} // namespace
} // namespace tarameru::cli
