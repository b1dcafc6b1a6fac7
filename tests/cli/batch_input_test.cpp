// The reading of batch input: lines and their limit, strict JSON, the key table, failed reads
// and writes, and the strict forms of --date and --time.
#include "cli/Arguments.h"
#include "cli/Batch.h"
#include "cli/BatchLine.h"
#include "cli/ChartJson.h"
#include "cli/ExitStatus.h"
#include "cli/LineReader.h"

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarameru::cli {
namespace {

using nlohmann::json;

// The base birth line that the tests change one key at a time. Zone 34 is the list position of
// Indian Time.
const std::string kGoodLine =
    R"({"name":"ASHA","year":2000,"month":1,"day":1,"hour":21,"minute":0,"second":0,)"
    R"("latDeg":28,"latMin":36,"south":false,"lonDeg":77,"lonMin":12,"east":true,"zone":34,"dst":false})";

// The good line with `extra` added before its closing brace.
std::string GoodLineWith(const std::string& extra)
{
    // Cuts off the closing brace and puts it back after extra, so extra must begin with a comma. A
    // key added this way can repeat one already in the line, which the duplicate-key case relies
    // on.
    return kGoodLine.substr(0, kGoodLine.size() - 1) + extra + "}";
}

// Every line of `input` as LineReader gives it; "!" stands for a line that was too long.
std::vector<std::string> ReadLines(const std::string& input, std::size_t maxBytes, std::size_t piece, std::size_t chunk)
{
    // The test below runs each case with several read sizes and buffer sizes; the lines must come
    // out the same every time.
    LineReader reader(ReadFrom(input, piece), maxBytes, chunk);
    std::vector<std::string> lines;
    // Reads until End. A string source never fails, so any Failed line counts as an error here.
    for (auto line = reader.Next(); line.kind != LineReader::Line::Kind::End; line = reader.Next()) {
        EXPECT_NE(line.kind, LineReader::Line::Kind::Failed);
        // A TooLong line is shown as "!", so one expected vector covers both kept and skipped
        // lines.
        lines.emplace_back(line.kind == LineReader::Line::Kind::TooLong ? "!" : std::string(line.text));
    }
    return lines;
}

TEST(LineReader, SplitsLinesAndSkipsLongOnesWhereverTheReadsEnd)
{
    struct Case {
        std::string input;
        std::size_t maxBytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", 4, {}},
        {"a\nbc\n", 4, {"a", "bc"}},
        {"a\nbc", 4, {"a", "bc"}},                   // the last line needs no line break
        {"\n\r\n", 4, {"", ""}},                     // blank lines are lines
        {"abcd\nabcde\nxy", 4, {"abcd", "!", "xy"}}, // at the limit, one past it
        {"abcd\r\nabcde\r\n", 4, {"abcd", "!"}},     // "\r\n" is the line break, not part of the line
        {"abcde\rx", 4, {"!"}},                      // a "\r" inside the line counts
        {"a\r\r\n", 4, {"a\r"}},                     // only one "\r" belongs to the line break
        {"ab\r", 2, {"ab"}},
        {"abcdefghijklmnopqrstuvwxyz\nok\n", 4, {"!", "ok"}},
        {"abcdefghijklmnopqrstuvwxyz", 4, {"!"}}, // too long up to the end of the input
    };
    // Five read sizes times three buffer sizes gives fifteen runs per case, so line breaks and
    // over-long lines land on every kind of read boundary.
    for (const auto& c : cases) {
        for (const std::size_t piece : {1u, 2u, 3u, 5u, 4096u}) {
            for (const std::size_t chunk : {1u, 3u, 4096u}) {
                SCOPED_TRACE(testing::Message() << '"' << c.input << "\" piece " << piece << " chunk " << chunk);
                EXPECT_EQ(ReadLines(c.input, c.maxBytes, piece, chunk), c.lines);
            }
        }
    }
}

TEST(LineReader, ReportsAFailedReadAndStaysThere)
{
    // The first read delivers "one\ntw"; every later read gives 0 bytes and EIO.
    int calls = 0;
    LineReader reader(
        [&](std::span<char> buffer) {
            if (calls++ > 0)
                return ReadResult{0, EIO};
            const std::string_view text = "one\ntw";
            std::copy(text.begin(), text.end(), buffer.begin());
            return ReadResult{text.size(), 0};
        },
        100);
    EXPECT_EQ(reader.Next().text, "one");
    for (int i = 0; i < 2; ++i) { // the partial line "tw" is lost, not answered as a line
        // The second Next gives Failed with EIO again, so the error persists rather than turning
        // into End.
        const auto line = reader.Next();
        EXPECT_EQ(line.kind, LineReader::Line::Kind::Failed);
        EXPECT_EQ(line.error, EIO);
    }
}

TEST(ParseBatchLine, RefusesWhatIsNotExactlyOneJsonValue)
{
    struct Case {
        std::string line;
        const char* message; // nullptr: the line parses
    };
    // A null message means the line must parse. A NUL is reported at the same byte whether or not
    // more text follows it, so it wins over the trailing-text error. Depth 32 passes and 33 fails;
    // 31 arrays plus two nested objects also make 33. A run of 100000 brackets is reported as too
    // deep, not as unfinished JSON. A very long duplicate key is cut short in the message.
    const Case cases[] = {
        {kGoodLine, nullptr},
        {kGoodLine + std::string("\0", 1) + kGoodLine, "a NUL byte at byte 174 of the line"},
        {kGoodLine + std::string("\0", 1), "a NUL byte at byte 174 of the line"},
        {kGoodLine + " x", "not a valid JSON line"},
        {kGoodLine + kGoodLine, "not a valid JSON line"},
        {"  " + kGoodLine + " \t", nullptr},
        {"", "not a valid JSON line"},
        {GoodLineWith(R"(,"zone":35)"), "duplicate key \"zone\""},
        {R"({"a":{"b":1,"b":2}})", "duplicate key \"b\""}, // in a nested object too
        {R"({"a":{"b":1},"c":{"b":2}})", nullptr},         // the same key in two objects
        {R"({"a":1,"a":1})", "duplicate key \"a\""},
        {"{\"" + std::string(100, 'k') + "\":1,\"" + std::string(100, 'k') + "\":1}",
         "duplicate key \"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk\xE2\x80\xA6\""},
        {std::string(32, '[') + std::string(32, ']'), nullptr},
        {std::string(33, '[') + std::string(33, ']'),
         "nesting deeper than 32 arrays and objects (the limit of a line)"},
        {std::string(31, '[') + "{\"a\":{}}" + std::string(31, ']'),
         "nesting deeper than 32 arrays and objects (the limit of a line)"},
        {std::string(100000, '['), "nesting deeper than 32 arrays and objects (the limit of a line)"},
        {R"(["[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["])", nullptr}, // brackets inside a text do not nest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 80));
        // 32 is the nesting limit given to the parser, and the depth message quotes it.
        const auto result = ParseBatchLine(c.line, 32);
        const auto* message = std::get_if<std::string>(&result);
        // Comparing texts means a failure shows the actual message beside the expected one.
        EXPECT_EQ(message ? *message : "parsed", c.message ? c.message : "parsed");
    }
}

TEST(BirthFromJson, AcceptsTheDocumentedKeysOnly)
{
    // Maps a successful BirthData to "ok", so each check is a single string comparison.
    const auto errorOf = [](const std::string& line) {
        const auto result = BirthFromJson(json::parse(line));
        return std::holds_alternative<std::string>(result) ? std::get<std::string>(result) : std::string("ok");
    };
    // city, state, country and note are the accepted extra keys, and each takes a text.
    EXPECT_EQ(errorOf(GoodLineWith(R"(,"city":"Delhi","state":"Delhi","country":"India","note":"from the library")")),
              "ok");
    // Keys are case-sensitive: "DST" and "City" are unknown, although "dst" and "city" are
    // accepted.
    EXPECT_EQ(errorOf(GoodLineWith(R"(,"DST":true)")), "unknown key \"DST\"");
    EXPECT_EQ(errorOf(GoodLineWith(R"(,"City":"Delhi")")), "unknown key \"City\"");
    EXPECT_EQ(errorOf(GoodLineWith(R"(,"":1)")), "unknown key \"\"");
    // A text key refuses a number and also null.
    EXPECT_EQ(errorOf(GoodLineWith(R"(,"note":7)")), "key \"note\" must be a text");
    EXPECT_EQ(errorOf(GoodLineWith(R"(,"city":null)")), "key \"city\" must be a text");
    // Whole numbers past 2^63 are out of range, not wrapped to small negative ones.
    json huge = json::parse(kGoodLine);
    // Storing the value as std::uint64_t keeps it unsigned in the json value, so dump writes all
    // its digits.
    huge["hour"] = std::uint64_t{18446744073709551611u}; // 2^64 - 5
    EXPECT_EQ(errorOf(huge.dump()), "key \"hour\" is out of range");

    const auto birth = BirthFromJson(json::parse(GoodLineWith(R"(,"city":"Delhi","state":"NCT","country":"India")")));
    ASSERT_TRUE(std::holds_alternative<BirthData>(birth));
    const BirthData& b = std::get<BirthData>(birth);
    // The tuple of strings compares against const char* values element by element, through
    // std::string's operator==.
    EXPECT_EQ(std::tie(b.city, b.state, b.country), std::make_tuple("Delhi", "NCT", "India"));
}

TEST(RunBatch, StopsAtAFailedReadOrWriteAndSaysWhich)
{
    const std::string twoLines = kGoodLine + "\n" + kGoodLine + "\n";
    // A read that fails after the first line: that line is answered, the status is 4.
    {
        // The first read gives one good line and the start of a second; every later read fails
        // with EISDIR.
        bool gave = false;
        std::string out;
        const BatchOutcome outcome = RunBatch(
            [&](std::span<char> buffer) {
                if (std::exchange(gave, true))
                    return ReadResult{0, EISDIR};
                // The partial second line is dropped, not answered, so exactly one answer line is
                // written.
                const std::string text = kGoodLine + "\n{\"na";
                std::copy(text.begin(), text.end(), buffer.begin());
                return ReadResult{text.size(), 0};
            },
            AppendTo(out));
        EXPECT_EQ(outcome.lines, 1);
        EXPECT_EQ(outcome.readError, EISDIR);
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
        // A read failure alone maps to the input-failed status.
        EXPECT_EQ(ExitStatusOf(outcome), kExitInputFailed);
    }
    // A write that fails: the run stops there and the status is 3, whatever else happened.
    {
        int writes = 0;
        // Every write fails. The run stops after the first answer, so the second good line and
        // "garbage" are never written.
        const BatchOutcome outcome = RunBatch(ReadFrom(twoLines + "garbage\n"), [&](std::string_view) {
            ++writes;
            return ENOSPC;
        });
        EXPECT_EQ(writes, 1);
        EXPECT_EQ(outcome.writeError, ENOSPC);
        EXPECT_EQ(ExitStatusOf(outcome), kExitOutputFailed);
        // The braces fill lines, failed, read error and write error, in that order. A write error
        // wins over a read error, a read error wins over failed lines, and only zero failures with
        // no errors give success.
        EXPECT_EQ(ExitStatusOf({1, 1, EIO, EPIPE}), kExitOutputFailed);
        EXPECT_EQ(ExitStatusOf({1, 1, EIO, 0}), kExitInputFailed);
        EXPECT_EQ(ExitStatusOf({2, 1, 0, 0}), kExitBadInput);
        EXPECT_EQ(ExitStatusOf({2, 0, 0, 0}), kExitSuccess);
    }
}

TEST(ParseArguments, TakesOnlyTheDocumentedFormsOfDateAndTime)
{
    struct TimeCase {
        const char* text;
        std::optional<std::tuple<int, int, int>> time;
    };
    // The hour takes one or two digits; minute and second take exactly two. No sign, blanks,
    // suffix or fractional part is allowed, and the text may have two or three fields but no more.
    const TimeCase times[] = {
        {"14:05", std::tuple{14, 5, 0}},
        {"14:05:09", std::tuple{14, 5, 9}},
        {"9:05", std::tuple{9, 5, 0}},
        {"09:05:07", std::tuple{9, 5, 7}},
        {"24:00", std::tuple{24, 0, 0}}, // the form is right; the check refuses it
        {"2:05 PM", {}},
        {"14:05.30", {}},
        {"14:05x", {}},
        {"14:5", {}},
        {"14:05:9", {}},
        {"140:05", {}},
        {"14:005", {}},
        {" 14:05", {}},
        {"14:05:", {}},
        {"14", {}},
        {"", {}},
        {"+1:05", {}},
        {"14:05:09:01", {}},
    };
    for (const auto& c : times) {
        SCOPED_TRACE(c.text);
        // ParseClockTime checks only the form, so "24:00" is accepted here and refused later by
        // the range check.
        const auto parsed = ParseClockTime(c.text);
        ASSERT_EQ(parsed.has_value(), c.time.has_value());
        if (parsed) {
            EXPECT_EQ(std::tie(parsed->hour, parsed->minute, parsed->second), *c.time);
        }
    }
    struct DateCase {
        const char* text;
        std::optional<std::tuple<int, int, int>> date;
    };
    // The year takes exactly four digits, while month and day take one or two; the separator must
    // be "-". A year with too many digits is refused, not wrapped.
    const DateCase dates[] = {
        {"1975-03-07", std::tuple{1975, 3, 7}},
        {"1975-3-7", std::tuple{1975, 3, 7}},
        {"2050-12-31", std::tuple{2050, 12, 31}},
        {"4294969271-03-07", {}},
        {"19750-03-07", {}},
        {"75-03-07", {}},
        {"1975-03-07x", {}},
        {"1975-003-07", {}},
        {"1975/03/07", {}},
        {"-1975-03-07", {}},
        {"1975-03-", {}},
        {"", {}},
    };
    for (const auto& c : dates) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseDate(c.text);
        ASSERT_EQ(parsed.has_value(), c.date.has_value());
        if (parsed) {
            EXPECT_EQ(std::tie(parsed->year, parsed->month, parsed->day), *c.date);
        }
    }
}

TEST(ParseArguments, GivesTheRequestWithoutPrintingOrExiting)
{
    // Prepends the program name as the first argument, the way argv arrives.
    const auto parse = [](std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "tarameru-chart");
        return ParseArguments(arguments);
    };
    // "IST" becomes list position 34, "W" on the longitude clears east, and --json sets the json
    // flag.
    const auto chart = parse({"--name", "ASHA", "--date", "1975-03-07", "--time", "14:05:09", "--lat", "28:38N",
                              "--lon", "77:12W", "--zone", "IST", "--json"});
    ASSERT_TRUE(std::holds_alternative<ChartRequest>(chart));
    const auto& request = std::get<ChartRequest>(chart);
    EXPECT_TRUE(request.json);
    EXPECT_EQ(std::tie(request.fields.year, request.fields.month, request.fields.day, request.fields.second),
              std::make_tuple(1975, 3, 7, 9));
    EXPECT_EQ(request.fields.zone, 34);
    EXPECT_FALSE(request.fields.east);

    struct CoordinateCase {
        const char* lat;
        std::optional<std::tuple<std::string, std::string, bool>> read; // degrees, minutes, south
    };
    // Up to three degree digits, kept as text with leading zeros ("028"); one or two minute
    // digits; then N or S in either case, with blanks allowed around. E is refused for a latitude,
    // as are a missing letter, a dot, or extra letters.
    const CoordinateCase coordinates[] = {
        {"28:38N", std::tuple{"28", "38", false}},
        {" 33:52 s ", std::tuple{"33", "52", true}},
        {"028:5N", std::tuple{"028", "5", false}},
        {"1234:00N", {}},
        {"28:38", {}},
        {"28:38NN", {}},
        {"28.38N", {}},
        {"28:38E", {}},
        {"28:380N", {}},
        {":38N", {}},
    };
    for (const auto& c : coordinates) {
        SCOPED_TRACE(c.lat);
        const auto parsed = parse({"--name", "A", "--date", "1975-03-07", "--time", "14:05", "--lat", c.lat, "--lon",
                                   "77:12E", "--zone", "34"});
        const auto* request = std::get_if<ChartRequest>(&parsed);
        // A request must come back exactly when a reading is expected.
        ASSERT_EQ(request != nullptr, c.read.has_value());
        if (request) {
            EXPECT_EQ(std::tie(request->fields.latDegrees, request->fields.latMinutes, request->fields.south), *c.read);
        }
    }

    EXPECT_TRUE(std::holds_alternative<BatchRequest>(parse({"--batch"})));
    EXPECT_TRUE(std::holds_alternative<ListZones>(parse({"--zones"})));
    const auto help = parse({"--help"});
    ASSERT_TRUE(std::holds_alternative<ShowText>(help));
    // The help text documents exit status 4 for standard input that could not be read.
    EXPECT_NE(std::get<ShowText>(help).text.find("4 standard input could not be read"), std::string::npos);
    const auto version = parse({"--version"});
    ASSERT_TRUE(std::holds_alternative<ShowText>(version));
    EXPECT_EQ(std::get<ShowText>(version).text.rfind("tarameru-chart 1.", 0), 0u);

    // These are usage errors: a repeated option, an unknown option, a stray word, and missing
    // required options.
    for (const auto& arguments : {std::vector<const char*>{"--name", "A", "--name", "B"},
                                  {"--bogus"},
                                  {"stray"},
                                  {"--name", "A", "--date", "1975-03-07"}}) {
        SCOPED_TRACE(arguments.front());
        EXPECT_TRUE(std::holds_alternative<UsageError>(parse(arguments)));
    }
}

} // namespace
} // namespace tarameru::cli
