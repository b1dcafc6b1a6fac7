#pragma once
// Geocentric apparent places from the series: the Earth's orientation at an instant, two-body velocities, and
// the Sun's and planets' light time, light deflection and aberration. Internal to the precise ephemeris.
#include "core/precise/Series.h"
#include "core/precise/Vector.h"

namespace tarameru::precise::detail {

// The speed of light in astronomical units per day.
inline constexpr double kLightAuPerDay = 86400.0 / 499.004783836;

// The Earth's orientation at one instant (IAU 2006 precession, IAU 2000B nutation).
struct EarthFrame {
    double jdUT = 0.0;
    double jdTT = 0.0;
    double nutationLongitude = 0.0;    // Δψ, radians
    double meanObliquity = 0.0;        // ε_A, radians
    double trueObliquity = 0.0;        // ε_A + Δε, radians
    double apparentSiderealTime = 0.0; // Greenwich, radians in [0, 2π)
    Mat3 eclipticToTrueEquator{};      // J2000 ecliptic → true equator and equinox of date
    Mat3 eclipticToTrueEcliptic{};     // J2000 ecliptic → true ecliptic and equinox of date
};

// FrameAt — the orientation at jdUT (taken as UT1) and its TT jdTT.
//  - Precession: the IAU 2006 matrix from the mean equator of J2000 to the mean equator of date (ERFA's
//    eraPn06, without the frame bias: the series are on the dynamical J2000 frame). libnova's
//    ln_get_equ_prec (terms left out) and ln_get_ecl_prec (does nothing) are not used.
//  - Nutation: IAU 2000B (eraNut00b), within 1 mas of IAU 2000A over 1995–2050 and twenty times cheaper.
//  - The J2000 ecliptic meets the J2000 equator at the IAU 2006 obliquity 84381.406″.
//  - Greenwich apparent sidereal time: IAU 2006 (eraGst06 from the Earth rotation angle and the CIO locator),
//    with the same precession–nutation. libnova's apparent sidereal time is not used (its equation of the
//    equinoxes takes the wrong obliquity).
EarthFrame FrameAt(double jdUT, double jdTT);

// TwoBodyVelocity — the heliocentric velocity (au/day, J2000 ecliptic) of an orbit's planet at `position`
// (au), from the two-body orbit of its mean elements at jdTT: v = (μ / h) ĥ × (r̂ + e), ĥ the pole of the
// orbit, e the eccentricity vector (pointing to the perihelion), h = √(μ a (1 − e²)). Mean elements and
// their rates: E. M. Standish et al., Explanatory Supplement to the Astronomical Almanac (1992), table 5.8.1
// (the Earth's row is the Earth–Moon barycentre). Good to the planets' perturbations, about 1e−3 of the
// velocity for Jupiter and Saturn and 1e−4 or better for the others: enough for light time (under 0.01″)
// and for the speeds. Used so that each planet takes one evaluation of its series.
Vec3 TwoBodyVelocity(Orbit orbit, const Vec3& position, double jdTT);

// The Earth's heliocentric state (J2000 ecliptic): VSOP87 position, two-body velocity of the Earth–Moon
// barycentre less, when the Moon's geocentric velocity is known, the Earth's motion about the barycentre.
struct EarthState {
    Vec3 position;
    Vec3 velocity;
};
EarthState EarthAt(double jdTT);
EarthState EarthAt(double jdTT, const Vec3& moonVelocity);

// An apparent geocentric place on the J2000 ecliptic: direction times geometric distance, and the geocentric
// velocity (au/day) of the body relative to the Earth.
struct Place3 {
    Vec3 position;
    Vec3 velocity;
};

// AberrationAndDeflection — the apparent direction of a source seen along `geocentric` (au) from the Earth
// at `earth` (heliocentric), the source being at `heliocentric` (au): light deflection by the Sun (eraLd,
// skipped for the Sun itself, heliocentric = 0) then annual aberration (eraAb). Returns a unit vector.
Vec3 AberrationAndDeflection(const Vec3& geocentric, const Vec3& heliocentric, const EarthState& earth);

// ApparentSun — the Sun as seen from the Earth: no light time is needed in heliocentric coordinates (the
// Sun stays at their origin), aberration by the Earth's velocity.
Place3 ApparentSun(const EarthState& earth);

// ApparentPlanet — a planet at the Earth's instant jdTT: its series evaluated once at jdTT, carried back by
// the light time τ along its two-body motion (P(t − τ) = P(t) − τ v + ½ τ² a, a the Sun's attraction, τ
// iterated to convergence), then deflection and aberration.
Place3 ApparentPlanet(Orbit orbit, double jdTT, const EarthState& earth);

} // namespace tarameru::precise::detail
