#pragma once
// The sidereal ascendant of the birth moment, and the ayanamsa offset that the planets reuse.
#include "core/base/Records.h"

namespace tarameru {

struct AscendantStep {
    double longitude = 0.0;          // sidereal ascendant, degrees, 0 ≤ L < 360
    double ayanamsaOffset1900 = 0.0; // AyanamsaOffset1900 of the birth moment (negative degrees)
};

// TropicalAscendant — the ecliptic longitude rising on the eastern horizon, in degrees 0 ≤ A < 360,
// tropical frame of date.
// Inputs: θ, the local sidereal time in degrees (right ascension of the meridian); ε, the
// obliquity in degrees; φ, the geographic latitude in degrees, North positive.
//   A = atan2(cos θ, −(sin θ cos ε + sin ε tan φ)), brought into [0, 2π) by adding π when it is
//   negative and π again when cos θ < 0.
// No nutation or refraction enters. Undefined only on the poles themselves (tan 90°).
// Source: the longitude of the ecliptic points on the horizon, J. Meeus, Astronomical Algorithms
// (2nd ed. 1998), chapter 14, "Ecliptic and horizon": tan λ = −cos θ / (sin ε tan φ + cos ε sin θ),
// with the quadrant taken from the signs of numerator and denominator.
double TropicalAscendant(double siderealDegrees, double obliquityDegrees, double latitudeDegrees);

// ComputeAscendant — the first step of every chart.
// From the birth's local date and clock (seconds ignored), its zone pair and daylight-saving flag
// (UniversalHoursFromZone), and the birthplace: T₁₉₀₀ of the instant, the ayanamsa offset,
// the local sidereal time and the obliquity of date, the tropical ascendant, and the sidereal
// ascendant = tropical + offset, reduced with NormalizeDegreesOnce and then into 0 ≤ L < 360 (the
// second step only matters when the sum rounds to exactly 360, which would leave no sign).
AscendantStep ComputeAscendant(const BirthData& birth);

} // namespace tarameru
