/*
 * Builds the JSON for one chart by appending members by hand. Each helper writes "key": value
 * followed by a comma, and AppendBirthJson turns the last comma into the closing brace.
 * AppendResultJson then splices the object from AppendChartJson into the same outer object, as
 * further members after "birth".
 */
#include "cli/ResultJson.h"

#include "cli/ChartJson.h"

#include <charconv>

namespace tarameru::cli {

namespace {

void AppendMember(const char* key, std::string& out)
{
    out += '"';
    out += key;
    out += "\":";
}

void AppendMember(const char* key, int value, std::string& out)
{
    AppendMember(key, out);
    char digits[16];
    // Sixteen characters hold any 32-bit int with its sign; if to_chars reports an error, no
    // digits are appended for the value.
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, error == std::errc{} ? end : digits);
    out += ',';
}

void AppendMember(const char* key, bool value, std::string& out)
{
    AppendMember(key, out);
    // The comma rides inside the literal, as with the other members, so that the last one can be
    // overwritten.
    out += value ? "true," : "false,";
}

void AppendMember(const char* key, const std::string& value, std::string& out)
{
    AppendMember(key, out);
    AppendJsonString(value, out);
    out += ',';
}

} // namespace

void AppendBirthJson(const BirthData& birth, int zone, std::string& out)
{
    out += '{';
    AppendMember("name", birth.name, out);
    AppendMember("year", birth.year, out);
    AppendMember("month", birth.month, out);
    AppendMember("day", birth.day, out);
    AppendMember("hour", birth.hour, out);
    AppendMember("minute", birth.minute, out);
    AppendMember("second", birth.second, out);
    AppendMember("latDeg", birth.latDegrees, out);
    AppendMember("latMin", birth.latMinutes, out);
    AppendMember("south", birth.latSouth, out);
    AppendMember("lonDeg", birth.lonDegrees, out);
    AppendMember("lonMin", birth.lonMinutes, out);
    AppendMember("east", birth.lonEast, out);
    AppendMember("zone", zone, out);
    AppendMember("dst", birth.dst, out);
    AppendMember("city", birth.city, out);
    AppendMember("state", birth.state, out);
    AppendMember("country", birth.country, out);
    // Every member above is always written, so the last character is always a comma.
    out.back() = '}'; // in place of the last member's comma
}

void AppendResultJson(const BirthData& birth, int zone, const Chart& chart, const ChartTexts& texts, std::string& out)
{
    out += "{\"birth\":";
    AppendBirthJson(birth, zone, out);
    // The chart's object follows in the same object: its opening brace becomes the comma.
    const std::size_t chartStart = out.size();
    AppendChartJson(chart, texts, out);
    // The first character AppendChartJson wrote is replaced: {"birth":{...}{"a":1} becomes
    // {"birth":{...},"a":1}, and the chart's closing brace then ends the whole result.
    out[chartStart] = ',';
}

} // namespace tarameru::cli
