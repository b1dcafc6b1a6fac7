#pragma once
// Sunrise and sunset from the precise ephemeris.
#include "core/precise/Positions.h"

#include <optional>
#include <vector>

namespace tarameru::precise {

// A civil (Gregorian) calendar date.
struct CivilDate {
    int year = 2000;
    int month = 1;
    int day = 1;
};

// The Julian Date of 0h UT on a civil date.
double JulianDateAtMidnight(const CivilDate& date);

// The events of one window of time (a local civil day, or a window given in UT).
struct SunEvents {
    std::optional<double> sunrise; // Julian Date (UT) of the first rise in the window, if any
    std::optional<double> sunset;  // Julian Date (UT) of the first set in the window, if any
    bool polarDay = false;         // the Sun's centre stays above the rise/set altitude the whole window
    bool polarNight = false;       // … stays below it the whole window
};

// SunEventsBetween — the first sunrise and sunset within [jdStartUT, jdEndUT] at a place (one to a few days).
// Sunrise and sunset are the instants the Sun's centre reaches the topocentric zenith distance 90°50′ (the
// refraction at the horizon and the Sun's semidiameter of the usual convention, with no further
// refraction), the Sun's horizontal parallax of 8.794″ / R included.
// Method: the Sun's apparent right ascension, declination and distance and the equation of the equinoxes
// are computed (Positions.h's frames) at three or more instants evenly spread over the window, one day apart
// at most, and interpolated quadratically between them (under 0.05″, about 0.003 s); apparent sidereal
// time comes from ERFA's IAU 2006 Greenwich mean sidereal time plus the interpolated equation of the
// equinoxes. The window is split at the Sun's upper and lower transits, between which its altitude is
// monotonic; each split with a change of sign holds one event, found by the Illinois variant of regula
// falsi to 1e−8 day. Polar day or night when the altitude keeps one sign over the whole window.
// libnova's ln_get_solar_rst is not used: it carries the frame error of its apparent solar position
// (up to 8 minutes).
SunEvents SunEventsBetween(double jdStartUT, double jdEndUT, const GeoPlace& place);

// SunriseSunset — the sunrise and sunset of the local civil date at a place whose clocks stand zoneHours
// ahead of UT (East positive, daylight saving included: India +5.5, New York in summer −4). The window is
// the local day, [0h, 24h) of the zone's clock.
SunEvents SunriseSunset(const CivilDate& date, double zoneHours, const GeoPlace& place);

// SunriseSunsetDays — the same for `count` consecutive local dates from `first`, sharing the Sun's samples
// (count + 1 evaluations of the Sun instead of 3 count). count ≥ 1.
std::vector<SunEvents> SunriseSunsetDays(const CivilDate& first, int count, double zoneHours, const GeoPlace& place);

} // namespace tarameru::precise
