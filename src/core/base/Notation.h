#pragma once
// Angle and time notation of the chart.
//
// Longitudes travel between the steps of the chart as text, and a body's sign is read back from
// that text. Long text: "3° 30' 45\" Leo"; short text: "03 Leo 30" (characters 4 to 6 — index
// 3 … 5 — are the sign's abbreviation). Every split truncates, never rounds. Texts are UTF-8
// (the degree sign takes two bytes).
#include "core/base/CalendarTime.h"
#include "core/base/Records.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarameru {

// The integer part of x, truncated toward zero (as opposed to std::floor, which rounds down).
double IntegerPart(double x);

// Brings a longitude into 0 ≤ L < 360.
double Normalize360(double degrees);

// The sign index 0 … 11 of a longitude (normalised first).
int SignOfLongitude(double degrees);

// Long position text of |degrees|: whole degrees within the sign, minutes, seconds, sign.
// A longitude of 360 or more has no sign abbreviation; callers keep longitudes below 360.
std::string PositionText(double degrees);

// "DD Sss MM" from a long position text; seconds are dropped.
std::string ShortPositionText(std::string_view longText);

// PositionText followed by ShortPositionText.
std::string ShortPositionOf(double degrees);

// The sign index whose abbreviation stands at characters 4 to 6 of a short text, if any.
std::optional<int> SignOfText(std::string_view shortText);

// "January" … "December" for 1 … 12.
std::string_view MonthName(int month);

// "March 7,1975"
std::string DateText(int month, int day, int year);
// "March/7/1975"
std::string DobText(int month, int day, int year);
// "14:5" — hour and minute without leading zeros or seconds
std::string TobText(int hour, int minute);
// "March/7/1975 14:5:9"
std::string BirthInstantText(const BirthData& birth);
// "28° 38' N" / "77° 12' E"
std::string LatitudeText(int degrees, int minutes, bool south);
std::string LongitudeText(int degrees, int minutes, bool east);

// A local instant handed to the planet step as separate texts: "8", "March", "1975", "6", "21".
struct ReferenceInstantParts {
    std::string day;
    std::string monthName;
    std::string year;
    std::string hour;
    std::string minute;
};
ReferenceInstantParts ReferenceInstantOf(LocalTime t);

} // namespace tarameru
