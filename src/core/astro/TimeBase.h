#pragma once
// Time arguments, the sidereal frame and the angle routines of the ephemeris.
//
// Conventions shared by the ascendant, the Moon and the planets:
//  - geographic longitude is counted West positive (East negative), latitude North positive;
//  - the zone pair of BirthData is West positive: local clock + zone = Universal Time;
//  - the daylight-saving box means the clock ran one hour ahead of the zone;
//  - angles are degrees unless a name says radians;
//  - the ayanamsa offset is negative (about −23.85° in 2000): added to a tropical longitude of
//    date it gives the sidereal (Lahiri) longitude.
// The time scale is Universal Time throughout; the difference to dynamical time (under 1.5 min
// for 1901 … 2050) is deliberately ignored, as the low-precision theories below allow.
#include "core/base/Angles.h"
#include "core/base/CalendarTime.h"
#include "core/base/Epochs.h"
#include "core/base/Records.h"

namespace tarameru {

// Geographic longitude of the birthplace in degrees, West positive (East negative).
double GeoLongitude(const BirthData& birth);
// Geographic latitude of the birthplace in degrees, North positive.
double GeoLatitude(const BirthData& birth);
// The local clock time of birth in hours (hour + minute / 60); seconds are not used.
double LocalHours(const BirthData& birth);

// JulianDayNumber — the whole Julian day number of a civil date (the Julian Date at its noon).
// Inputs: month 1 … 12, day 1 … 31, year (astronomical numbering).
// Method: m counts months from March of the year −4800; (365 m + 2 (m mod 12) + 7) / 12 counts
// the days of those months, one leap day every 48 months gives the Julian-calendar day number,
// and day numbers past kGregorianRuleAfterDay, 2299171 (October 1582), get the Gregorian century rule
// (+ m / 4800 − m / 1200 + 38). Every division is a floor division, so years before −4800 stay
// correct. An integer algorithm in the manner of Fliegel & Van Flandern, Communications of the
// ACM 11 (1968) 657.
// 1 January 2000 → 2451545; 31 December 1899 → 2415020; 29 February 2000 → 2451604.
long JulianDayNumber(int month, int day, int year);

// UniversalHoursFromZone — Universal Time in hours of a local clock reading, for the ascendant
// and the Moon.
// Inputs: localHours, the local clock in hours; zoneHours and zoneMinutes, the signed West-positive
// zone pair (minutes carry the sign of the hours); dst, the clock ran one hour ahead of the zone.
// Output: UT = localHours + zoneHours + zoneMinutes / 60 − (1 if dst). The result is not wrapped
// into 0 … 24 and the date is not changed: the day number of the local civil date plus UT / 24
// carries the instant (see CenturiesSince1900).
double UniversalHoursFromZone(double localHours, int zoneHours, int zoneMinutes, bool dst);

// UniversalDateTime — the universal calendar date-time of a local clock reading, for the planets
// and the nodes. The local reading is first cut to the whole minute; then zoneHours hours and
// zoneMinutes minutes are added and, when dst is set, one hour is taken off, all with calendar
// roll-over. Seconds of the result are zero.
CivilTime UniversalDateTime(LocalTime local, int zoneHours, int zoneMinutes, bool dst);

// CenturiesSince1900 — T₁₉₀₀ = (J − kJulianDay1900 + UT / 24 − 0.5) / kDaysPerJulianCentury, Julian centuries from
// 1899 December 31, 12:00 (JD 2415020.0). J is the day number of the local civil date and UT the
// unwrapped universal hours of UniversalHoursFromZone, so J + UT / 24 − 0.5 is the Julian Date of
// the instant.
double CenturiesSince1900(long dayNumber, double universalHours);

// CenturiesSince2000 — T₂₀₀₀ = (J − kJulianDay2000 + UT / 24 − 0.5) / kDaysPerJulianCentury, Julian centuries from
// J2000.0 (2000 January 1, 12:00), with J and UT as for CenturiesSince1900.
double CenturiesSince2000(long dayNumber, double universalHours);

// DayNumber2000 — days from 2000 January 1, 12:00 UT of a universal date-time (year, month, day,
// hour, minute; seconds ignored): d = 367 y − ⌊7 (y + ⌊(m + 9) / 12⌋) / 4⌋ + ⌊275 m / 9⌋ + D
// − kDayCountAtJ2000 + (h + min / 60) / 24.
// Quirk: the formula has no Gregorian century rule and is exact only from 1 March 1900 to
// 28 February 2100, which covers every date the chart can ask for.
// Source: P. Schlyter, "How to compute planetary positions" (day number of the epoch 2000.0).
double DayNumber2000(const CivilTime& universal);

// LocalSiderealDegrees — the local mean sidereal time θ in degrees (the right ascension of the
// meridian). Inputs: T₁₉₀₀ of the instant, the unwrapped universal hours, the West-positive
// geographic longitude in degrees.
//   GMST₀ = 6.6460656 + 2400.0513 T + 0.0000258 T² hours;  θ = 15 (GMST₀ + UT) − longitude.
// Because T already holds UT, the UT term is added without the sidereal-rate factor 1.0027379.
// θ is reduced only from above (while ≥ 360, −360); a negative θ is left as it is, which the
// trigonometric functions that use it do not mind.
// Source: S. Newcomb's expression for Greenwich mean sidereal time, epoch 1900 (Explanatory
// Supplement to the Astronomical Ephemeris, 1961), rate truncated to 2400.0513.
double LocalSiderealDegrees(double centuries1900, double universalHours, double geoLongitude);

// Obliquity — mean obliquity of the ecliptic ε = 23.452294 − 0.0130125 T₁₉₀₀ degrees.
// Source: Newcomb's obliquity, epoch 1900, first-order term only.
double Obliquity(double centuries1900);

// AyanamsaOffset1900 — the (negative) Lahiri ayanamsa offset in degrees at T₁₉₀₀, counted from
// the true equinox of date: −(80861.27″ + general precession (5025.64 + 1.11 T) T) plus the
// nutation in longitude taken with its sign reversed, N = 17.23″ sin Ω + 1.27″ sin 2L.
//   Ω = (933060 − 6962911 T + 7.5 T²)″, the Moon's mean node, reduced only from above (a
//   negative Ω stays; the sine does not mind); 2L = (2013816 + 259205536 T)″, twice the Sun's
//   mean longitude.
// At T₁₉₀₀ = 1 (2000 January 1, 12:00 UT): −23.85399.
// Sources: Newcomb's general precession in longitude; the node and the Sun's mean longitude of
// the 1900 theories (Explanatory Supplement to the Astronomical Ephemeris, 1961); the two
// leading nutation terms of Woolard (1953).
double AyanamsaOffset1900(double centuries1900);

// AyanamsaOffset2000 — the same offset on the J2000 time argument:
//   Ω = 125.044555 − 1934.1361849 T + 0.0020762 T²;  L = 280.466449 + 36000.7698231 T
//   + 0.0003106 T² (degrees);
//   offset = (17.23 sin Ω + 1.27 sin L − (5025.64 + 1.11 T) T − 85886.27) / 3600.
// Quirk: the second nutation term takes sin L, not sin 2L (at most 1.27″ off).
// At T₂₀₀₀ = 0: −23.85373.
double AyanamsaOffset2000(double centuries2000);

} // namespace tarameru
