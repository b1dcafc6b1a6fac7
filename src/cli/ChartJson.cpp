/*
 * Writes charts as compact JSON by appending text to one string, and reads batch lines into
 * BirthFields through a table of per-key readers before the form's checks run. AppendJsonString
 * escapes control bytes and replaces broken UTF-8 with the help of Utf8SequenceLength. AppendField
 * and the AppendValue overloads pick the writer for each field's type at compile time.
 * ReadBirthFields fills BirthFields, and ValidateBirth range-checks them and hands them to
 * Input_Validation and BuildBirthData. BirthFromJson chains the two.
 */
#include "cli/ChartJson.h"

#include "core/base/CalendarTime.h"
#include "core/input/InputRules.h"
#include "core/input/TimeZones.h"
#include "cli/BatchLine.h"

#include <bitset>
#include <cstdint>

#include <charconv>

namespace tarameru::cli {

using nlohmann::json;

// AppendChartJson pairs kDetailKeys[c] with texts.bhavaLagnaDetails[c] by index, so this order
// must follow the sign table's columns.
const std::array<const char*, kSignColumnCount> kDetailKeys{
    "vedicName",        "englishName",  "abbreviation",        "rulingPlanet",         "symbol",
    "nature",           "colour",       "typeOfSign",          "gender",               "bestPeriodOfActivity",
    "barrenOrFruitful", "caste",        "position",            "constituentCharacter", "luckyDays",
    "luckyNumbers",     "bestDirection", "luckyColours",       "luckyGemstone",        "partOfTheBody",
    "physique",         "looks",        "natureText",          "careerAndFinance",     "loveAndDomesticLife",
    "health",           "compatibleWith", "notCompatibleWith"};

namespace {

// Length of the valid UTF-8 sequence at the start of `s`, or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view s)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // For some lead bytes the second byte's range narrows to refuse overlong forms and surrogates.
    // After 0xE0 it must be 0xA0…0xBF, and after 0xED 0x80…0x9F, which keeps out U+D800…U+DFFF.
    // After 0xF0 it must be 0xA0…0xBF's four-byte peer 0x90…0xBF, and after 0xF4 0x80…0x8F, so
    // nothing above U+10FFFF passes.
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead < 0x80)
        return 1;
    // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, 0x80…0xBF are continuation
    // bytes and 0xF5…0xFF start nothing, so all of them reach the final else and give 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    // The size test comes before byte 1 is read, so a sequence cut off by the end of the text
    // gives 0 instead of reading past it. For example, "\xE2\x82" is 2 bytes long against a length
    // of 3.
    if (s.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

void AppendKey(const char* key, std::string& out)
{
    out += '"';
    out += key;
    out += "\":";
}

void AppendNumber(double value, std::string& out)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars without a precision writes the shortest text that reads back to the same double. On
    // an error the appended range runs from buffer to buffer and adds nothing.
    out.append(buffer, error == std::errc{} ? end : buffer);
}

void AppendNumber(long long value, std::string& out)
{
    // 24 bytes hold any long long, since the longest, -9223372036854775808, is 20 characters.
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, error == std::errc{} ? end : buffer);
}

void AppendValue(const std::string& text, std::string& out) { AppendJsonString(text, out); }
void AppendValue(double value, std::string& out) { AppendNumber(value, out); }
// An int goes through the long long writer, so one to_chars overload serves every whole number.
void AppendValue(int value, std::string& out) { AppendNumber(static_cast<long long>(value), out); }
void AppendValue(bool value, std::string& out) { out += value ? "true" : "false"; }
void AppendValue(LocalTime value, std::string& out) { AppendJsonString(IsoText(value), out); }

template <typename Values>
void AppendArray(const Values& values, std::string& out)
{
    out += '[';
    // The flag puts a comma only between elements, so an empty range gives "[]".
    bool first = true;
    for (const auto& value : values) {
        if (!first)
            out += ',';
        first = false;
        AppendValue(value, out);
    }
    out += ']';
}

template <typename T, std::size_t N>
void AppendValue(const std::array<T, N>& values, std::string& out)
{
    AppendArray(values, out);
}

template <typename E, typename T, std::size_t N>
void AppendValue(const EnumArray<E, T, N>& values, std::string& out)
{
    AppendArray(values, out);
}

// Every field ends with a comma. AppendChartJson writes bhavaLagnaDetails last without
// AppendField, so that no trailing comma is left before the closing brace.
template <typename T>
void AppendField(const char* key, const T& value, std::string& out)
{
    AppendKey(key, out);
    AppendValue(value, out);
    out += ',';
}

} // namespace

void AppendJsonString(std::string_view text, std::string& out)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // run counts the bytes from the front of the shrinking view, not from the start of the text.
    // After each flush the front of text is the next byte to examine.
    std::size_t run = 0; // bytes at the front of `text` that go out unchanged
    const auto flush = [&] {
        out.append(text.data(), run);
        text.remove_prefix(run);
        run = 0;
    };
    // Bytes that go out as they are: printable ASCII but the quote and the backslash.
    static constexpr auto kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c)
            plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
        return plain;
    }();
    while (run < text.size()) {
        const auto c = static_cast<unsigned char>(text[run]);
        if (kPlain[c]) {
            ++run;
            continue;
        }
        // A byte of 0x80 or above that starts a valid sequence is kept along with its whole
        // sequence. Otherwise it falls through to the switch, which replaces only that one byte.
        // For example, "a\xFFb" gives "a", then U+FFFD, then "b".
        if (c >= 0x80) {
            if (const std::size_t length = Utf8SequenceLength(text.substr(run))) {
                run += length;
                continue;
            }
        }
        flush();
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += "\xEF\xBF\xBD"; // U+FFFD REPLACEMENT CHARACTER for a byte that is not UTF-8
            }
        }
        // Each escape or replacement consumes exactly one input byte.
        text.remove_prefix(1);
    }
    flush();
    out += '"';
}

void AppendChartJson(const Chart& chart, const ChartTexts& texts, std::string& out)
{
    // Only the bodies of kRetrogradeBodies are written, in that order, each looked up in
    // chart.retrograde by its body.
    std::array<bool, kRetrogradeBodyCount> retrograde{};
    for (std::size_t i = 0; i < kRetrogradeBodies.size(); ++i)
        retrograde[i] = chart.retrograde[kRetrogradeBodies[i]];
    // The arudha signs are written as their Number, while bhavaLagnaSign below is the enum's raw
    // value.
    std::array<int, 12> arudhaSign{};
    for (std::size_t house = 0; house < arudhaSign.size(); ++house)
        arudhaSign[house] = Number(chart.arudhaSign[house]);

    out += '{';
    AppendField("bodyText", texts.bodyText, out);
    AppendField("bodyLongitude", chart.bodyLongitude, out);
    AppendField("retrograde", retrograde, out);
    AppendField("bodyLabels", texts.bodyLabels, out);
    AppendField("sunrise", chart.sunrise, out);
    AppendField("sunset", chart.sunset, out);
    AppendField("substitutedSunTimes", chart.substitutedSunTimes, out);
    AppendField("birthInstant", chart.birthInstant, out);
    AppendField("referenceSunrise", chart.referenceSunrise, out);
    // minutesFromSunrise is cast to long long and goes through the integer writer.
    AppendKey("minutesFromSunrise", out);
    AppendNumber(static_cast<long long>(chart.minutesFromSunrise), out);
    out += ',';
    AppendField("sunAtSunrise", chart.sunAtSunrise, out);
    AppendField("ghatiLagna", chart.ghatiLagna.longitude, out);
    AppendField("horaLagna", chart.horaLagna.longitude, out);
    AppendField("bhavaLagna", chart.bhavaLagna.longitude, out);
    AppendField("ghatiLagnaText", texts.ghatiLagnaText, out);
    AppendField("horaLagnaText", texts.horaLagnaText, out);
    AppendField("bhavaLagnaText", texts.bhavaLagnaText, out);
    AppendField("bhavaLagnaSign", static_cast<int>(chart.bhavaLagna.sign), out);
    AppendField("arudhaSign", arudhaSign, out);
    AppendField("signCellText", texts.signCellText, out);
    AppendField("markerCellText", texts.markerCellText, out);
    AppendKey("bhavaLagnaDetails", out);
    out += '{';
    for (std::size_t c = 0; c < kDetailKeys.size(); ++c) {
        if (c > 0)
            out += ',';
        AppendKey(kDetailKeys[c], out);
        AppendJsonString(texts.bhavaLagnaDetails[c], out);
    }
    // The first brace closes bhavaLagnaDetails and the second closes the chart object.
    out += "}}";
}

json ChartToJson(const Chart& chart, const ChartTexts& texts)
{
    std::string text;
    AppendChartJson(chart, texts, text);
    // Parsing the appended text means ChartToJson and AppendChartJson cannot differ in keys, order
    // or number text.
    return json::parse(text);
}

std::variant<BirthData, std::string> ValidateBirth(const BirthFields& f)
{
    // These checks give their own messages before anything reaches the form. The day is only
    // checked against 1…31 here, so day 31 of month 4 passes and meets the later checks.
    if (f.year < 1901 || f.year > 2050)
        return std::string("the year must lie between 1901 and 2050");
    if (f.month < 1 || f.month > 12)
        return std::string("the month must lie between 1 and 12");
    if (f.day < 1 || f.day > 31)
        return std::string("the day must lie between 1 and 31");
    if (f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 59)
        return std::string("the time must lie between 0:0:0 and 23:59:59");
    // An empty result from Zone_Calculation is reported with the range 0…70 named in the message.
    const std::optional<ZonePair> zone = Zone_Calculation(f.zone);
    if (!zone)
        return std::string("the zone must be a list position from 0 to 70 (see --zones)");

    FormEntries entries;
    entries.name = f.name;
    entries.lonDegrees = f.lonDegrees;
    entries.lonMinutes = f.lonMinutes;
    entries.latDegrees = f.latDegrees;
    entries.latMinutes = f.latMinutes;
    // The form takes month and day as zero-based list positions, so month 1 becomes position 0 and
    // day 31 becomes position 30.
    entries.monthPosition = f.month - 1;
    entries.dayPosition = f.day - 1;
    entries.year = f.year;
    // The form's failure message is always given in English through EnglishText.
    if (const auto failure = Input_Validation(entries))
        return std::string(EnglishText(failure->message));

    FormSelections selections;
    selections.hour = f.hour;
    selections.minute = f.minute;
    selections.second = f.second;
    selections.latSouth = f.south;
    selections.lonEast = f.east;
    selections.dst = f.dst;
    selections.city = f.city;
    selections.state = f.state;
    selections.country = f.country;
    // BuildBirthData can still refuse fields that passed every check above, and then the line gets
    // this general message.
    if (auto birth = BuildBirthData(entries, selections, *zone))
        return std::move(*birth);
    return std::string("the birth data do not form a valid date and time");
}

namespace {

// The readers of one value of a batch line: each checks the value's type and stores it, or gives
// the message that says what is wrong.
using KeyReader = std::optional<std::string> (*)(const json& value, std::string_view key, BirthFields& fields);

std::string KeyMessage(std::string_view key, const char* what)
{
    return "key \"" + std::string(key) + "\" " + what;
}

template <int BirthFields::*Field>
std::optional<std::string> WholeNumber(const json& value, std::string_view key, BirthFields& fields)
{
    if (!value.is_number_integer())
        return KeyMessage(key, "must be a whole number");
    // Read as the type JSON gave it: an unsigned value above 2^63 would wrap as a long long.
    const bool inRange = value.is_number_unsigned() ? value.get<std::uint64_t>() <= 100000
                                                    : value.get<std::int64_t>() >= -100000 &&
                                                          value.get<std::int64_t>() <= 100000;
    if (!inRange)
        return KeyMessage(key, "is out of range");
    const auto number = value.get<std::int64_t>();
    fields.*Field = static_cast<int>(number);
    return std::nullopt;
}

template <bool BirthFields::*Field>
std::optional<std::string> Flag(const json& value, std::string_view key, BirthFields& fields)
{
    if (!value.is_boolean())
        return KeyMessage(key, "must be true or false");
    fields.*Field = value.get<bool>();
    return std::nullopt;
}

// Coordinates go through the form's checks as the text of their box: a whole number or a text.
template <std::string BirthFields::*Field>
std::optional<std::string> NumberOrText(const json& value, std::string_view key, BirthFields& fields)
{
    if (value.is_string())
        fields.*Field = value.get<std::string>();
    else if (value.is_number_integer())
        fields.*Field = value.dump(); // the digits as written, whatever their size
    else
        return KeyMessage(key, "must be a whole number or a text");
    return std::nullopt;
}

template <std::string BirthFields::*Field>
std::optional<std::string> Text(const json& value, std::string_view key, BirthFields& fields)
{
    if (!value.is_string())
        return KeyMessage(key, "must be a text");
    fields.*Field = value.get<std::string>();
    return std::nullopt;
}

// A text that is accepted and not used by the chart.
std::optional<std::string> IgnoredText(const json& value, std::string_view key, BirthFields&)
{
    if (!value.is_string())
        return KeyMessage(key, "must be a text");
    return std::nullopt;
}

// The keys a batch line may have, with their types. Every other key makes the line an error.
struct BirthKey {
    std::string_view name;
    bool required;
    KeyReader read;
};
// The order of the rows fixes each key's bit in `seen` and the order of the missing-key checks, so
// the first required row that is absent is the one reported.
constexpr BirthKey kBirthKeys[] = {
    {"name", true, Text<&BirthFields::name>},
    {"year", true, WholeNumber<&BirthFields::year>},
    {"month", true, WholeNumber<&BirthFields::month>},
    {"day", true, WholeNumber<&BirthFields::day>},
    {"hour", true, WholeNumber<&BirthFields::hour>},
    {"minute", true, WholeNumber<&BirthFields::minute>},
    {"second", true, WholeNumber<&BirthFields::second>},
    {"latDeg", true, NumberOrText<&BirthFields::latDegrees>},
    {"latMin", true, NumberOrText<&BirthFields::latMinutes>},
    {"south", true, Flag<&BirthFields::south>},
    {"lonDeg", true, NumberOrText<&BirthFields::lonDegrees>},
    {"lonMin", true, NumberOrText<&BirthFields::lonMinutes>},
    {"east", true, Flag<&BirthFields::east>},
    {"zone", true, WholeNumber<&BirthFields::zone>}, // the list position
    {"dst", true, Flag<&BirthFields::dst>},
    {"city", false, Text<&BirthFields::city>},
    {"state", false, Text<&BirthFields::state>},
    {"country", false, Text<&BirthFields::country>},
    {"note", false, IgnoredText}, // a remark kept with the birth (the library writes it)
};
constexpr std::size_t kBirthKeyCount = std::size(kBirthKeys);

} // namespace

std::variant<BirthFields, std::string> ReadBirthFields(const json& line)
{
    if (!line.is_object())
        return std::string("a line must be a JSON object");
    BirthFields fields;
    // The object's map holds each key once, so each row's bit is set at most once.
    std::bitset<kBirthKeyCount> seen;
    // One pass over the line's keys (in the order of their names), each read by its row of the table.
    for (const auto& [name, value] : line.get_ref<const json::object_t&>()) {
        std::size_t row = 0;
        // A linear search over the 19 rows; a name found in no row stops the whole line.
        while (row < kBirthKeyCount && kBirthKeys[row].name != name)
            ++row;
        if (row == kBirthKeyCount)
            return "unknown key " + QuotedForMessage(name);
        seen.set(row);
        // The row's own name is passed for the message; it has the same bytes as the key.
        if (auto error = kBirthKeys[row].read(value, kBirthKeys[row].name, fields))
            return *std::move(error);
    }
    // Absent required keys are looked for only after every present key has been read without
    // error.
    for (std::size_t row = 0; row < kBirthKeyCount; ++row) {
        if (kBirthKeys[row].required && !seen.test(row))
            return "missing key \"" + std::string(kBirthKeys[row].name) + "\"";
    }
    return fields;
}

std::variant<BirthData, std::string> BirthFromJson(const json& line)
{
    auto fields = ReadBirthFields(line);
    if (auto* message = std::get_if<std::string>(&fields))
        return std::move(*message);
    return ValidateBirth(std::get<BirthFields>(fields));
}

} // namespace tarameru::cli
