/*
 * Converts between civil parts and std::chrono::local_seconds, moves values by days, counts minute
 * boundaries and prints ISO text. Every calendar step goes through the chrono calendar types, so
 * month lengths and leap years come from the standard library. ToCivil is the common way back to
 * parts, used here by IsoText.
 */
#include "core/base/CalendarTime.h"

#include <cstdio>

namespace tarameru {

using namespace std::chrono;

LocalTime MakeLocalTime(int year, int month, int day, int hour, int minute, int second)
{
    const auto date = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)}
                      / std::chrono::day{static_cast<unsigned>(day)};
    // Hours, minutes and seconds are added as durations after the date is fixed, so hour 25 lands
    // at 01:00 of the next day.
    return local_days{date} + hours{hour} + minutes{minute} + seconds{second};
}

CivilTime ToCivil(LocalTime t)
{
    // floor rather than a cast, so an instant before 1970 still splits into its own day and a
    // non-negative time of day.
    const auto days = floor<std::chrono::days>(t);
    const year_month_day ymd{days};
    const hh_mm_ss hms{t - days};
    return CivilTime{static_cast<int>(ymd.year()),
                     static_cast<int>(static_cast<unsigned>(ymd.month())),
                     static_cast<int>(static_cast<unsigned>(ymd.day())),
                     static_cast<int>(hms.hours().count()),
                     static_cast<int>(hms.minutes().count()),
                     static_cast<int>(hms.seconds().count())};
}

bool IsValidDate(int year, int month, int day)
{
    // Screening the ranges first keeps negative or oversized values away from the unsigned casts
    // below.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    return (std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)}
            / std::chrono::day{static_cast<unsigned>(day)})
        .ok();
}

LocalTime AddDays(LocalTime t, int days)
{
    return t + std::chrono::days{days};
}

long MinutesBetween(LocalTime from, LocalTime to)
{
    // Each end is floored to its minute before subtracting, so 06:10:59 to 06:11:00 counts 1
    // although one second passed.
    return static_cast<long>((floor<minutes>(to) - floor<minutes>(from)).count());
}

std::string IsoText(LocalTime t)
{
    const CivilTime c = ToCivil(t);
    // Written by hand: this runs nine times for every chart the command-line tool prints.
    std::string text = "0000-00-00T00:00:00";
    // Writes the digits right to left into the fixed template, dividing value by 10 each step, so
    // 7 with two digits becomes "07".
    const auto put = [&text](std::size_t at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            text[at + static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    };
    // Years that do not fit four digits go through snprintf instead; year −1 prints as "-001".
    if (c.year < 0 || c.year > 9999) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                      c.minute, c.second);
        return buffer;
    }
    put(0, c.year, 4);
    put(5, c.month, 2);
    put(8, c.day, 2);
    put(11, c.hour, 2);
    put(14, c.minute, 2);
    put(17, c.second, 2);
    return text;
}

} // namespace tarameru
