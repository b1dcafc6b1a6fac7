/*
 * Turns the birth record and calendar dates into the time arguments of the ephemeris, and derives
 * sidereal time, obliquity and the ayanamsa offset from them. There are two paths. For the
 * ascendant and Moon, JulianDayNumber of the local civil date plus the unwrapped hours of
 * UniversalHoursFromZone feed CenturiesSince1900 or CenturiesSince2000. For the planets,
 * UniversalDateTime yields a universal date-time for DayNumber2000. The functions keep no state,
 * and FloorDiv serves the integer calendar formulas.
 */
#include "core/astro/TimeBase.h"

#include <chrono>
#include <cmath>

namespace tarameru {

namespace {

// Floor division of whole numbers (rounds toward −∞, unlike C++'s `/`, which truncates).
constexpr long FloorDiv(long a, long b)
{
    const long q = a / b;
    // Example: −7 / 2 truncates to −3 with remainder −1; the signs differ, so the result is −4.
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

} // namespace

double GeoLongitude(const BirthData& birth)
{
    const double magnitude = birth.lonDegrees + birth.lonMinutes / 60.0;
    // East longitudes come out negative, because the frame counts West as positive.
    return birth.lonEast ? -magnitude : magnitude;
}

double GeoLatitude(const BirthData& birth)
{
    const double magnitude = birth.latDegrees + birth.latMinutes / 60.0;
    return birth.latSouth ? -magnitude : magnitude;
}

double LocalHours(const BirthData& birth)
{
    return birth.hour + birth.minute / 60.0;
}

long JulianDayNumber(int month, int day, int year)
{
    const long m = 12L * (year + 4800L) + month - 3;
    long j = FloorDiv(365 * m + 2 * (m - 12 * FloorDiv(m, 12)) + 7, 12) + day + FloorDiv(m, 48) - 32083;
    // Only day numbers past that Julian-calendar value get the Gregorian century correction.
    if (j > kGregorianRuleAfterDay)
        j += FloorDiv(m, 4800) - FloorDiv(m, 1200) + 38;
    return j;
}

double UniversalHoursFromZone(double localHours, int zoneHours, int zoneMinutes, bool dst)
{
    // Example: 2.0 local hours with zone (−5, −30) gives −3.5, left negative so that the caller's
    // day number carries the instant into the previous day.
    return localHours + zoneHours + zoneMinutes / 60.0 - (dst ? 1.0 : 0.0);
}

CivilTime UniversalDateTime(LocalTime local, int zoneHours, int zoneMinutes, bool dst)
{
    using namespace std::chrono;
    // Seconds are dropped before the shift, so the result lands on whole minutes.
    LocalTime t = floor<minutes>(local);
    t += hours{zoneHours};
    t += minutes{zoneMinutes};
    if (dst)
        t -= hours{1};
    return ToCivil(t);
}

double CenturiesSince1900(long dayNumber, double universalHours)
{
    // The day number is the Julian Date at noon, hence the − 0.5 to reach midnight before UT / 24
    // is added.
    return (static_cast<double>(dayNumber - kJulianDay1900) + universalHours / 24.0 - 0.5) / kDaysPerJulianCentury;
}

double CenturiesSince2000(long dayNumber, double universalHours)
{
    return (static_cast<double>(dayNumber - kJulianDay2000) + universalHours / 24.0 - 0.5) / kDaysPerJulianCentury;
}

double DayNumber2000(const CivilTime& universal)
{
    const long y = universal.year;
    const long m = universal.month;
    const long days = 367 * y - FloorDiv(7 * (y + FloorDiv(m + 9, 12)), 4) + FloorDiv(275 * m, 9) + universal.day;
    return static_cast<double>(days) - kDayCountAtJ2000 + (universal.hour + universal.minute / 60.0) / 24.0;
}

double LocalSiderealDegrees(double centuries1900, double universalHours, double geoLongitude)
{
    const double t = centuries1900;
    const double gmst0 = 6.6460656 + 2400.0513 * t + 0.0000258 * t * t;
    // The factor 15 turns hours into degrees; subtracting the West-positive longitude moves the
    // meridian from Greenwich to the birthplace.
    return ReduceFromAbove360(15.0 * (gmst0 + universalHours) - geoLongitude);
}

double Obliquity(double centuries1900)
{
    return 23.452294 - 0.0130125 * centuries1900;
}

double AyanamsaOffset1900(double centuries1900)
{
    const double t = centuries1900;
    const double node = ReduceFromAbove360((933060.0 - 6962911.0 * t + 7.5 * t * t) / 3600.0);
    const double twiceSun = (2013816.0 + 259205536.0 * t) / 3600.0;
    const double nutation = 17.23 * std::sin(node * kDegToRad) + 1.27 * std::sin(twiceSun * kDegToRad);
    // Every term is in arc seconds until this final division by 3600 gives degrees.
    return (nutation - (5025.64 + 1.11 * t) * t - 80861.27) / 3600.0;
}

double AyanamsaOffset2000(double centuries2000)
{
    const double t = centuries2000;
    const double node = 125.044555 - 1934.1361849 * t + 0.0020762 * t * t;
    const double sun = 280.466449 + 36000.7698231 * t + 0.0003106 * t * t;
    const double nutation = 17.23 * std::sin(node * kDegToRad) + 1.27 * std::sin(sun * kDegToRad);
    return (nutation - (5025.64 + 1.11 * t) * t - 85886.27) / 3600.0;
}

} // namespace tarameru
