/*
 * Converts a SavedBirth to one JSON object on one line and back, with nlohmann::json. ToJsonLine
 * writes the keys in the order of kKeys. FromJsonLine parses without exceptions, refuses any key
 * outside kKeys, and then reads each key through the Read overloads, each of which either returns
 * an error text or writes its field. The record that results must finally pass CheckedBirthData.
 */
#include "core/library/JsonLines.h"

#include "core/input/InputRules.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>

namespace tarameru::library {

namespace {

using nlohmann::json;

// The only keys a line may hold, compared exactly and with case, so a line with "Name" is refused
// as an unknown key.
constexpr std::array<std::string_view, 19> kKeys{"name",   "year",   "month", "day",  "hour", "minute", "second",
                                                  "latDeg", "latMin", "south", "lonDeg", "lonMin", "east", "zone",
                                                  "dst",    "city",   "state", "country", "note"};

std::string Missing(std::string_view key) { return "missing key \"" + std::string(key) + "\""; }
std::string Mistyped(std::string_view key, std::string_view what)
{
    return "key \"" + std::string(key) + "\" must be " + std::string(what);
}

std::optional<std::string> Read(const json& line, const char* key, int& out)
{
    const auto it = line.find(key);
    if (it == line.end())
        return Missing(key);
    if (!it->is_number_integer())
        return Mistyped(key, "a whole number");
    // The value is range-checked as a long long before it is narrowed, so 3000000000 is refused as
    // out of range instead of wrapping in the cast to int.
    const auto value = it->get<long long>();
    if (value < -100000 || value > 100000)
        return "key \"" + std::string(key) + "\" is out of range";
    out = static_cast<int>(value);
    return std::nullopt;
}

// Coordinates: a whole number, or the text of a form box holding one.
std::optional<std::string> ReadCoordinate(const json& line, const char* key, int& out)
{
    const auto it = line.find(key);
    if (it != line.end() && it->is_string()) {
        // " 23 " reads as 23, while "-5", "2.5" or an empty text are refused as mistyped. A value
        // that is not a text falls through to the whole-number Read below, which also reports a
        // missing key.
        const auto value = CoordinateValue(it->get_ref<const std::string&>());
        if (!value || *value > 100000)
            return Mistyped(key, "a whole number");
        out = *value;
        return std::nullopt;
    }
    return Read(line, key, out);
}

std::optional<std::string> Read(const json& line, const char* key, bool& out)
{
    const auto it = line.find(key);
    if (it == line.end())
        return Missing(key);
    // Only JSON true and false are taken; 0 and 1 are refused as mistyped.
    if (!it->is_boolean())
        return Mistyped(key, "true or false");
    out = it->get<bool>();
    return std::nullopt;
}

std::optional<std::string> Read(const json& line, const char* key, std::string& out, bool required)
{
    const auto it = line.find(key);
    // An optional key that is left out keeps the field's default value.
    if (it == line.end())
        return required ? std::optional(Missing(key)) : std::nullopt;
    if (!it->is_string())
        return Mistyped(key, "a text");
    out = it->get<std::string>();
    return std::nullopt;
}

std::optional<std::string> ReadZone(const json& line, SavedZone& out)
{
    const auto it = line.find("zone");
    if (it == line.end())
        return Missing("zone");
    // Any text is stored as the offset text as it is at this point.
    if (it->is_string()) {
        out = it->get<std::string>();
        return std::nullopt;
    }
    int row = 0;
    // The key is known to be present here, so every failure of the whole-number read is a type or
    // range failure, reported with one message that names both accepted forms.
    if (auto error = Read(line, "zone", row))
        return Mistyped("zone", "a list position or a clock offset text");
    out = row;
    return std::nullopt;
}

} // namespace

std::string ToJsonLine(const SavedBirth& b)
{
    // ordered_json keeps insertion order, so the keys come out in the order they are set below.
    nlohmann::ordered_json line;
    line["name"] = b.name;
    line["year"] = b.year;
    line["month"] = b.month;
    line["day"] = b.day;
    line["hour"] = b.hour;
    line["minute"] = b.minute;
    line["second"] = b.second;
    line["latDeg"] = b.latDeg;
    line["latMin"] = b.latMin;
    line["south"] = b.south;
    line["lonDeg"] = b.lonDeg;
    line["lonMin"] = b.lonMin;
    line["east"] = b.east;
    if (const int* row = std::get_if<int>(&b.zone))
        line["zone"] = *row;
    else
        line["zone"] = std::get<std::string>(b.zone);
    line["dst"] = b.dst;
    line["city"] = b.city;
    line["state"] = b.state;
    line["country"] = b.country;
    line["note"] = b.note;
    return line.dump(-1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
}

std::variant<SavedBirth, std::string> FromJsonLine(std::string_view text)
{
    // With exceptions off, a parse error yields a discarded value instead of throwing.
    const json line = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (line.is_discarded())
        return std::string("not a valid JSON line");
    if (!line.is_object())
        return std::string("a line must be a JSON object");
    for (const auto& item : line.items()) {
        bool known = false;
        for (const std::string_view key : kKeys)
            known = known || item.key() == key;
        if (!known)
            return "unknown key \"" + item.key() + "\"";
    }

    SavedBirth b;
    // The braced list evaluates every Read, in order, before the loop starts. The loop then
    // returns the first error in key order, so a line missing both name and year reports name.
    for (const auto& error :
         {Read(line, "name", b.name, true), Read(line, "year", b.year), Read(line, "month", b.month),
          Read(line, "day", b.day), Read(line, "hour", b.hour), Read(line, "minute", b.minute),
          Read(line, "second", b.second), ReadCoordinate(line, "latDeg", b.latDeg),
          ReadCoordinate(line, "latMin", b.latMin), Read(line, "south", b.south),
          ReadCoordinate(line, "lonDeg", b.lonDeg), ReadCoordinate(line, "lonMin", b.lonMin),
          Read(line, "east", b.east), ReadZone(line, b.zone), Read(line, "dst", b.dst),
          Read(line, "city", b.city, false), Read(line, "state", b.state, false),
          Read(line, "country", b.country, false), Read(line, "note", b.note, false)}) {
        if (error)
            return *error;
    }
    // Passing each key's type check is not enough: the whole record must also pass the birth
    // form's rules.
    const auto checked = CheckedBirthData(b);
    if (const auto* reason = std::get_if<std::string>(&checked))
        return *reason;
    return b;
}

} // namespace tarameru::library
