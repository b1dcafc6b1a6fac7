#pragma once
// The Sun, Mercury to Saturn and the lunar nodes: the ten longitudes of a chart.
#include "core/base/CalendarTime.h"
#include "core/base/Records.h"
#include "core/astro/Ascendant.h"
#include "core/astro/Moon.h"

#include <array>

namespace tarameru {

// The orbits of the element table, in table order. The Earth's orbit gives the Sun.
enum class OrbitSlot : int { Mercury = 0, Venus = 1, Earth = 2, Mars = 3, Jupiter = 4, Saturn = 5 };
inline constexpr int kOrbitSlotCount = 6;

// Mean Keplerian elements at J2000.0 and their rates per Julian century T = d / kDaysPerJulianCentury.
struct OrbitalElements {
    double a, aRate;                             // semi-major axis, au; au per century
    double e, eRate;                             // eccentricity; per century
    double i, iRate;                             // inclination, degrees; arc seconds per century
    double node, nodeRate;                       // longitude of the ascending node Ω, likewise
    double perihelion, perihelionRate;           // longitude of perihelion ϖ, likewise
    double meanLongitude, meanLongitudeRate;     // mean longitude L, likewise
};

// Approximate mean elements of the major planets referred to the mean ecliptic and equinox of
// J2000, with their rates: E. M. Standish, X X Newhall, J. G. Williams, D. K. Yeomans, in the
// Explanatory Supplement to the Astronomical Almanac (1992), table 5.8.1 (the "Earth" row is the
// Earth–Moon barycentre).
// clang-format off
inline constexpr std::array<OrbitalElements, kOrbitSlotCount> keplerianElements{{
    //  a           ȧ             e           ė              i         i̇″       Ω           Ω̇″          ϖ           ϖ̇″        L            L̇″
    {0.38709893, +0.00000066, 0.20563069, +0.00002527, 7.00487, -23.51,  48.33167,   -446.30,   77.45645, +573.57, 252.25084, +538101628.29}, // Mercury
    {0.72333199, +0.00000092, 0.00677323, -0.00004938, 3.39471,  -2.86,  76.68069,   -996.89,  131.53298, -108.80, 181.97973, +210664136.06}, // Venus
    {1.00000011, -0.00000005, 0.01671022, -0.00003804, 0.00005, -46.94, -11.26064, -18228.25,  102.94719, +1198.28, 100.46435, +129597740.63}, // Earth
    {1.52366231, -0.00007221, 0.09341233, +0.00011902, 1.85061, -25.47,  49.57854,  -1020.19,  336.04084, +1560.78, 355.45332,  +68905103.78}, // Mars
    {5.20336301, +0.00060737, 0.04839266, -0.00012880, 1.30530,  -4.15, 100.55615,  +1217.17,   14.75385,  +839.93,  34.40438,  +10925078.35}, // Jupiter
    {9.53707032, -0.00301530, 0.05415060, -0.00036762, 2.48446,  +6.11, 113.71504,  -1591.05,   92.43194, -1948.89,  49.94432,   +4401052.95}, // Saturn
}};
// clang-format on

// SolveKepler — the true anomaly ν in radians, 0 ≤ ν < 2π, for the mean anomaly M (radians,
// 0 ≤ M < 2π) and the eccentricity e (0 ≤ e < 1).
// Kepler's equation E − e sin E = M by Newton's method from the start E₀ = M + e sin M (1 + e cos M),
// until two iterates differ by at most 1e−12 rad; then ν = 2 arctan(√((1 + e) / (1 − e)) tan(E / 2)).
// For the eccentricities of the table (e < 0.25) it converges in a few steps; the iteration is
// capped at 50 steps so that a non-finite argument ends instead of looping forever.
// Sources: J. Meeus, Astronomical Algorithms (1991), chapter "Equation of Kepler" (the second
// method, Newton's); the start value from P. Schlyter, "How to compute planetary positions".
double SolveKepler(double meanAnomaly, double eccentricity);

// EclipticLongitude — the tropical geocentric ecliptic longitude of an orbit's body in degrees,
// 0 ≤ λ ≤ 360, referred to the mean equinox of J2000, at d days from 2000 January 1, 12:00
// (DayNumber2000; the time scale is UT, not dynamical time).
// Both the body's and the Earth's elements at T = d / 36525 (kDaysPerJulianCentury; L reduced with ReduceRadians); their
// heliocentric rectangular ecliptic coordinates from the two-body orbits; λ = Atan2Full(y − yₑ,
// x − xₑ), into 0 … 360 with ReduceIntoClosedTurn. For the Earth slot the body is the Sun at the origin. Latitude and distance are not
// formed; no light-time, aberration or nutation is applied.
// Source: the two-body method accompanying the elements (Explanatory Supplement, 1992, section 5.8).
double EclipticLongitude(OrbitSlot slot, double daysSince2000);

// PrecessionSinceJ2000 — the general precession in longitude p_A in degrees from J2000.0 to the
// date, T Julian centuries from J2000.0: (5028.796195 T + 1.1054348 T²) / 3600. Added to a longitude
// on the J2000 equinox it gives (to well under an arc second for bodies near the ecliptic) the
// longitude on the mean equinox of date, on which the ayanamsa is counted.
// Source: N. Capitaine, P. T. Wallace, J. Chapront, Astronomy & Astrophysics 412 (2003) 567
// (the IAU 2006 precession, P03).
double PrecessionSinceJ2000(double centuries2000);

// MeanLunarNode — the longitude of the Moon's mean ascending node, mean equinox of date, in
// degrees 0 ≤ Ω < 360: 125.0445479 − 1934.1362891 T + 0.0020754 T² (T from J2000.0).
// Source: J. Meeus, Astronomical Algorithms (2nd ed. 1998), equation 47.7 (Chapront et al.),
// without its T³ and T⁴ terms (under 0.01″ in 1901 … 2050).
double MeanLunarNode(double centuries2000);

struct LunarNodes {
    double rahu = 0.0; // sidereal degrees, 0 ≤ L < 360
    double ketu = 0.0; // rahu + 180, 0 ≤ L < 360
};

// SiderealNodes — Rahu and Ketu from the mean node of date (degrees, 0 ≤ Ω < 360) and the birth's
// ayanamsa offset: Rahu = Ω − |offset| brought into 0 ≤ L < 360 (Normalize360); Ketu = Rahu + 180,
// less 360 when that reaches 360 (a Rahu of exactly 180 gives a Ketu of 0, in Aries).
LunarNodes SiderealNodes(double meanNodeOfDate, double ayanamsaOffset1900);

enum class PlanetMode { Birth, Reference };

struct PlanetStep {
    PerBody<double> bodyLongitude{}; // sidereal degrees 0 ≤ L < 360
    double sunAtSunrise = 0.0; // Reference mode: the Sun's sidereal longitude at `moment`
};

// ComputePlanetPositions — the ten chart bodies at one moment.
// `moment` is a local clock reading at the birthplace: in Birth mode the birth's local date-time
// (its seconds are ignored), in Reference mode the reference sunrise. It is cut to the whole
// minute and turned into universal time with the birth's zone pair and daylight-saving flag
// (UniversalDateTime); d = DayNumber2000, T = d / kDaysPerJulianCentury.
//  - Sun (Earth orbit) and Mercury … Saturn: EclipticLongitude on the J2000 equinox, carried to
//    the equinox of date with PrecessionSinceJ2000, minus |ayanamsaOffset1900| of the birth
//    moment, brought into 0 ≤ L < 360.
//  - Rahu and Ketu: SiderealNodes of MeanLunarNode.
//  - Moon and ascendant: the longitudes of the birth-moment steps, in both modes.
// In Reference mode
// sunAtSunrise is the Sun's sidereal longitude at `moment`; in Birth mode it stays 0.
PlanetStep ComputePlanetPositions(PlanetMode mode, LocalTime moment, const BirthData& birth,
                                  const AscendantStep& ascendant, const MoonStep& moon);

} // namespace tarameru
