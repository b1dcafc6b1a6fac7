#pragma once
// The record of one birth as the chart takes it: the validated input of the form or of the
// command-line tool. (The chart itself is core/chart/Chart.h, its texts core/format/ChartTexts.h.)
#include "core/base/CalendarTime.h"
#include "core/base/Zodiac.h"

#include <string>

namespace tarameru {

// The validated input of one chart. Latitude and longitude are unsigned whole degrees and
// minutes with hemisphere flags, exactly as typed. The zone pair is West positive: adding it to
// the local clock time gives Universal Time (India is −5 h −30 min); minutes carry the sign of
// the hours. `dst` is the "Daylight Saving Time" box: the clock was one hour ahead of the zone.
struct BirthData {
    std::string name;
    int month = 1;
    int day = 1;
    int year = 1901;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int latDegrees = 0;
    int latMinutes = 0;
    bool latSouth = false;
    int lonDegrees = 0;
    int lonMinutes = 0;
    bool lonEast = true;
    int zoneHours = 0;
    int zoneMinutes = 0;
    bool dst = false;
    std::string city;
    std::string state;
    std::string country;

    int zoneHoursAbs() const { return zoneHours < 0 ? -zoneHours : zoneHours; }
    int zoneMinutesAbs() const { return zoneMinutes < 0 ? -zoneMinutes : zoneMinutes; }
    LocalTime birthInstant() const { return MakeLocalTime(year, month, day, hour, minute, second); }
};

} // namespace tarameru
