#pragma once
// The Lahiri ayanamsa and the general precession it is carried with.

namespace tarameru::precise {

// Julian centuries of TT from J2000.0 (JD 2451545.0 TT).
constexpr double CenturiesSinceJ2000(double jdTT)
{
    return (jdTT - 2451545.0) / 36525.0;
}

// GeneralPrecessionArcsec — p_A, the IAU 2006 general precession in longitude from J2000.0 to the date, in
// arc seconds, T Julian centuries of TT from J2000.0:
//   p_A = 5028.796195 T + 1.1054348 T² + 0.00007964 T³ − 0.000023857 T⁴ − 0.0000000383 T⁵.
// Source: N. Capitaine, P. T. Wallace, J. Chapront, "Expressions for IAU 2000 precession quantities",
// Astronomy & Astrophysics 412 (2003) 567, equation 39 (the P03 precession adopted as IAU 2006); the same
// polynomial as ERFA's eraP06e.
double GeneralPrecessionArcsec(double jdTT);

// LahiriAyanamsa — the mean Lahiri ayanamsa in degrees at jdTT: the distance of the sidereal zero point
// from the mean equinox of date, 23.857092288° at J2000.0, carried with the general precession:
//   ayanamsa = 23.857092288 + p_A / 3600.
// Lahiri's definition (Indian Astronomical Ephemeris; Calendar Reform Committee, 1955) fixes the true
// ayanamsa — counted from the true equinox, nutation in longitude included — at 23°15′00.658″ on
// 1956 March 21, 0h TT; less the nutation of that instant (+16.77″) it is the mean value 23°14′43.89″.
// This expression is the mean Lahiri ayanamsa of Swiss Ephemeris (SE_SIDM_LAHIRI), which it reproduces
// within 0.001″ over 1901–2050 (see LahiriTrueAyanamsa for the 0.14″ by which both miss the defining
// value at its own epoch).
// A sidereal longitude is the apparent tropical longitude of date less the nutation in longitude less
// this mean ayanamsa (equivalently: less the true ayanamsa).
double LahiriAyanamsa(double jdTT);

// The rate of LahiriAyanamsa in degrees per day (about 3.83e−5, 50.3″ a year).
double LahiriAyanamsaRate(double jdTT);

// NutationInLongitude — Δψ in degrees at jdTT, IAU 2000B (ERFA's eraNut00b; within 1 mas of IAU 2000A).
double NutationInLongitude(double jdTT);

// LahiriTrueAyanamsa — the ayanamsa counted from the true equinox: LahiriAyanamsa + NutationInLongitude.
// At 1956 March 21, 0h TT it is 23°15′00.797″: the reference ephemeris (Swiss Ephemeris, SE_SIDM_LAHIRI)
// and this expression agree on it within 0.001″, while Lahiri's defining value there is 23°15′00.658″. The
// 0.139″ is the reference ephemeris' own: its precession from the defining epoch does not return the
// defining value at the epoch itself. Positions follow the reference ephemeris.
double LahiriTrueAyanamsa(double jdTT);

// MeanLunarNode — the longitude of the Moon's mean ascending node on the mean ecliptic and equinox of
// date, degrees in [0, 360), at jdTT:
//   Ω = 125.0445479 − 1934.1362891 T + 0.0020754 T² + T³ / 467441 − T⁴ / 60616000.
// Source: J. Meeus, Astronomical Algorithms (2nd ed. 1998), equation 47.7 (the mean elements of the
// ELP 2000 lunar theory of M. Chapront-Touzé and J. Chapront).
double MeanLunarNode(double jdTT);

// The rate of MeanLunarNode in degrees per day (about −0.05295).
double MeanLunarNodeRate(double jdTT);

} // namespace tarameru::precise
