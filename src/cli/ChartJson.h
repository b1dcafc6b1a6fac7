#pragma once
// Conversions between the chart records and JSON for the command-line tool.
#include "core/base/Records.h"
#include "core/chart/Chart.h"
#include "core/format/ChartTexts.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <variant>

namespace tarameru::cli {

// The keys of bhavaLagnaDetails, in the sign table's column order.
extern const std::array<const char*, kSignColumnCount> kDetailKeys;

// One chart as a JSON object on one line: its numbers (Chart) and texts (ChartTexts, which is
// FormatChart of it) under these keys, in this order: bodyText, bodyLongitude, retrograde (Mercury
// … Saturn), bodyLabels, sunrise, sunset, substitutedSunTimes, birthInstant, referenceSunrise,
// minutesFromSunrise, sunAtSunrise, ghatiLagna, horaLagna, bhavaLagna (longitudes), ghatiLagnaText,
// horaLagnaText, bhavaLagnaText, bhavaLagnaSign (sign index 0 … 11), arudhaSign (sign numbers
// 1 … 12), signCellText, markerCellText, bhavaLagnaDetails (an object, kDetailKeys).
// Local date-times are written as "YYYY-MM-DDTHH:MM:SS"; texts exactly as the result window
// gets them ("\r\n" line breaks); longitudes as the shortest decimal that reads back to the same
// double. Appends to `out` (batch mode writes tens of thousands of charts a second).
void AppendChartJson(const Chart& chart, const ChartTexts& texts, std::string& out);

// The same as a JSON value.
nlohmann::json ChartToJson(const Chart& chart, const ChartTexts& texts);

// Appends `text` as a JSON string literal: quotes, backslashes and control characters escaped,
// bytes that are not valid UTF-8 replaced by U+FFFD.
void AppendJsonString(std::string_view text, std::string& out);

// The birth data as a batch line or the options give them, before the form's checks.
struct BirthFields {
    std::string name;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::string latDegrees, latMinutes, lonDegrees, lonMinutes;
    bool south = false, east = true, dst = false;
    int zone = 0;
    std::string city, state, country;
};

// One batch input line: an object with the required keys name, year, month, day, hour, minute,
// second, latDeg, latMin, south, lonDeg, lonMin, east, zone (list position), dst and the optional
// texts city, state, country and note (accepted, not charted). Another key, a missing one or a
// value of the wrong type gives the message that says so.
std::variant<BirthFields, std::string> ReadBirthFields(const nlohmann::json& line);

// The form's checks of the fields (the single-chart options and the batch lines share them):
// the validated birth data, or the message that tells what is wrong (the input form's own
// message when one of its checks fails).
std::variant<BirthData, std::string> ValidateBirth(const BirthFields& fields);

// ReadBirthFields, then ValidateBirth.
std::variant<BirthData, std::string> BirthFromJson(const nlohmann::json& line);

} // namespace tarameru::cli
