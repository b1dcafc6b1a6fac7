#pragma once
// Epochs and day counts of the time arguments.
//
// Julian Dates count days from noon; a Julian day number is the Julian Date at noon of a civil
// date. The values below are exact; the formulas that use them keep their published forms.

namespace tarameru {

// Julian day number of 1899 December 31 (JD 2415020.0 at its noon, "1900 January 0.5"): the epoch
// of Newcomb's solar and sidereal-time expressions.
inline constexpr long kJulianDay1900 = 2415020;

// Julian day number of 2000 January 1 (JD 2451545.0 at its noon, J2000.0).
inline constexpr long kJulianDay2000 = 2451545;

// Days of a Julian century.
inline constexpr double kDaysPerJulianCentury = 36525.0;

// The first Julian day number of the Gregorian calendar's century rule in the integer day-number
// algorithm (day numbers past it get the rule).
inline constexpr long kGregorianRuleAfterDay = 2299171;

// 367 y − ⌊7 (y + ⌊(m + 9) / 12⌋) / 4⌋ + ⌊275 m / 9⌋ + D at 2000 January 1, 12:00 (730531 + 12 h):
// subtracted from that count it gives days since J2000.0.
inline constexpr double kDayCountAtJ2000 = 730531.5;

} // namespace tarameru
