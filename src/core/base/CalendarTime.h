#pragma once
// Local civil date-times of the proleptic Gregorian calendar, to the second.
//
// A birth, a sunrise or a sunset is a wall-clock reading at the birthplace, with no time zone
// attached: std::chrono::local_seconds models exactly that. The operations are the ones the chart
// needs: building a value from its parts, moving it by whole days with calendar roll-over, and
// counting the minute boundaries crossed between two values.
#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace tarameru {

using LocalTime = std::chrono::local_seconds;

// The broken-down parts of a LocalTime.
struct CivilTime {
    int year = 0;
    int month = 1;  // 1 … 12
    int day = 1;    // 1 … 31
    int hour = 0;   // 0 … 23
    int minute = 0; // 0 … 59
    int second = 0; // 0 … 59
    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// Builds a local date-time. The parts must form a valid Gregorian date; hours, minutes and
// seconds outside their ranges roll over into the neighbouring units.
LocalTime MakeLocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

CivilTime ToCivil(LocalTime t);

// True when year-month-day is a date of the Gregorian calendar.
bool IsValidDate(int year, int month, int day);

// Moves a date-time by whole calendar days (negative moves back).
LocalTime AddDays(LocalTime t, int days);

// The signed count of minute boundaries crossed from `from` to `to`: both instants are truncated
// to the whole minute, then subtracted. 06:10:00 → 06:40:59 gives 30.
long MinutesBetween(LocalTime from, LocalTime to);

// The English month names, January first.
inline constexpr std::array<std::string_view, 12> monthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// "January" … "December" for 1 … 12; empty for any other number.
constexpr std::string_view MonthName(int month)
{
    return (month >= 1 && month <= 12) ? monthNames[static_cast<std::size_t>(month - 1)] : std::string_view{};
}

// ISO 8601 text without zone, "YYYY-MM-DDTHH:MM:SS".
std::string IsoText(LocalTime t);

} // namespace tarameru
