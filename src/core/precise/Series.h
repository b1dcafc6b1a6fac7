#pragma once
// The two theories taken from libnova, as plain vectors: VSOP87 for the Sun's planets and ELP 2000-82B for
// the Moon. Internal to the precise ephemeris.
#include "core/precise/Vector.h"

namespace tarameru::precise::detail {

enum class Orbit : int { Mercury = 0, Venus = 1, Earth = 2, Mars = 3, Jupiter = 4, Saturn = 5 };
inline constexpr int kOrbitCount = 6;

// HeliocentricPosition — the heliocentric position of the orbit's planet in astronomical units, rectangular,
// on the ecliptic and equinox of J2000 (VSOP87 as libnova evaluates it), at jdTT.
Vec3 HeliocentricPosition(Orbit orbit, double jdTT);

// GeocentricMoon — the Moon's geocentric position in astronomical units, rectangular, on the ecliptic and
// equinox of J2000 (ELP 2000-82B), at jdTT. `precision` is libnova's truncation of the series in radians:
// terms smaller than it are left out (0 evaluates every term).
Vec3 GeocentricMoon(double jdTT, double precision);

// The ELP truncation the positions use: 1e−8 rad keeps the Moon within 0.1″ of the full series (largest
// difference 0.09″ in longitude over 1901–2050, sampled every 137 days) at a twelfth of its cost (0.15 ms
// instead of 1.8 ms here).
inline constexpr double kMoonPrecision = 1e-8;

} // namespace tarameru::precise::detail
