#pragma once
// ΔT = TT − UT1, the difference between Terrestrial Time and Universal Time, in seconds.
#include <span>

namespace tarameru::precise {

// One observed value: the Julian Date (UT) it holds at, and ΔT in seconds.
struct DeltaTSample {
    double jd;
    double seconds;
};

// The observed table (DeltaTTable.generated.cpp, written by tools/precise-deltat): 1800.0 … 1961.5 every
// half year from the U.S. Naval Observatory's historic table, then the first day of every month from the
// IERS EOP 14 C04 series of UT1 − UTC, up to its last day (29 November 2022). Ascending in jd.
std::span<const DeltaTSample> ObservedDeltaT();

// DeltaTSeconds — ΔT at the Julian Date jdUT (UT).
//  - Inside the table: linear interpolation between neighbouring rows (monthly rows from 1962 keep the
//    interpolation error under a millisecond; half-yearly rows before, where the values are uncertain by
//    more than that anyway).
//  - After the last row: the extrapolation of F. Espenak and J. Meeus ("Polynomial expressions for Delta T",
//    NASA Eclipse Web Site, 2006), shifted by a constant so that it continues the last observed value:
//      2005 … 2050: 62.92 + 0.32217 t + 0.005589 t², t = year − 2000;
//      2050 … 2150: −20 + 32 u² − 0.5628 (2150 − year), u = (year − 1820) / 100;
//      after 2150: −20 + 32 u².
//    (Unshifted, the 2005–2050 polynomial stands 4 s above the observed value at the end of 2022.)
//  - Before the first row: the long-term parabola −20 + 32 u² of Morrison & Stephenson (2004), shifted to
//    meet the first row.
// Continuous everywhere (no step at the ends of the table or between the polynomials' ranges).
double DeltaTSeconds(double jdUT);

// TerrestrialFromUniversal — jdUT + ΔT / 86400, the Julian Date in TT of a UT instant.
double TerrestrialFromUniversal(double jdUT);

} // namespace tarameru::precise
