#pragma once
// Conversions between the chart records and JSON for the command-line tool.
#include "chart/Records.h"

#include <nlohmann/json.hpp>

#include <string>
#include <variant>

namespace tarameru::cli {

// The keys of bhavaLagnaDetails, in the sign table's column order.
extern const std::array<const char*, kSignColumnCount> kDetailKeys;

// One chart as a JSON object with ChartResult's field names. Local date-times are written as
// "YYYY-MM-DDTHH:MM:SS"; texts exactly as the result window gets them ("\r\n" line breaks).
nlohmann::json ChartToJson(const ChartResult& chart);

// One batch input line: an object with the keys name, year, month, day, hour, minute, second,
// latDeg, latMin, south, lonDeg, lonMin, east, zone (list position), dst. Gives the validated
// birth data, or the message that tells what is wrong (the input form's own message when one of
// its checks fails).
std::variant<BirthData, std::string> BirthFromJson(const nlohmann::json& line);

// The same from already separated fields (the single-chart options and the batch lines share it).
struct BirthFields {
    std::string name;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::string latDegrees, latMinutes, lonDegrees, lonMinutes;
    bool south = false, east = true, dst = false;
    int zone = 0;
    std::string city, state, country;
};
std::variant<BirthData, std::string> ValidateBirth(const BirthFields& fields);

} // namespace tarameru::cli
