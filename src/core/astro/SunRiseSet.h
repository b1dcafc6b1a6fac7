#pragma once
// Sunrise and sunset of one date at the birthplace, in local clock time to the minute.
#include "core/base/CalendarTime.h"
#include "core/base/Records.h"

namespace tarameru {

struct SunRequest {
    int year, month, day; // the local date whose events are wanted
    int hour, minute;     // the birth's clock time; carried along, it does not change the result
    int latDegrees, latMinutes;
    bool latSouth;
    int lonDegrees, lonMinutes;
    bool lonEast;
    int zoneHours, zoneMinutes; // West-positive zone pair (India is −5, −30); minutes carry the hours' sign
    bool dst;                   // the clock ran one hour ahead of the zone
};

struct SunTimes {
    LocalTime sunrise, sunset; // local date-times to the minute, on the date asked for
    // The Sun did not reach the horizon that day (polar day or night): the event stands six hours
    // of hour angle from the Sun's transit instead.
    bool sunriseSubstituted = false, sunsetSubstituted = false;
};

// Sunrise and sunset of the requested date (see SunRiseSet.cpp for the method). Both values
// carry the requested date, whatever the clock time: the time is taken modulo 24 hours and never
// moves to a neighbouring date, so with a zone far from the local meridian the sunset can read
// earlier than the sunrise.
SunTimes CalcSunRiseSet(const SunRequest& request);

// The request for the birth date moved by `dayOffset` calendar days (−1 the day before, +1 the
// day after), with the birthplace, zone, daylight-saving flag and birth clock time of `birth`.
SunRequest SunRequestFor(const BirthData& birth, int dayOffset);

// Zone offset in hours, East positive, from the West-positive zone pair: the sign comes from the
// zone hours alone. (−5, −30) gives +5.5, (5, 0) gives −5.
double ZoneOffsetHours(int zoneHours, int zoneMinutes);

// Days since 1 January of the date's year: 0 on 1 January, 365 on 31 December of a leap year.
int DayNumber(int year, int month, int day);

// A time of day on the clock, to the minute.
struct HourMinute {
    int hour;
    int minute;
    friend bool operator==(const HourMinute&, const HourMinute&) = default;
};

// Whole hour and minute of a clock time given in hours, 0 ≤ hours < 24.0000056: the minute is
// rounded to the nearest, a minute of 60 carries into the hour, and an hour of 24 becomes 0.
HourMinute HourMinuteOf(double hours);

} // namespace tarameru
