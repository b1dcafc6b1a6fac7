/*
 * Builds geocentric apparent places for the precise ephemeris. FrameAt composes ERFA's precession
 * and nutation with a fixed J2000 ecliptic-to-equator rotation. EarthAt pairs the series position
 * with a two-body velocity from the mean-element table. ApparentPlanet carries a planet back by
 * light time and, like ApparentSun, hands the direction to AberrationAndDeflection, which applies
 * the Sun's light deflection and then annual aberration. Table rows are read by the Orbit value
 * cast to an index.
 */
#include "core/precise/Apparent.h"

#include <erfa.h>
#include <erfam.h>

#include <array>

namespace tarameru::precise::detail {

namespace {

// Gaussian gravitational constant squared: GM of the Sun in au³/day².
constexpr double kSunGM = 0.01720209895 * 0.01720209895;
// Earth–Moon mass ratio: the Earth sits at 1 / (1 + 81.30056) of the Moon's distance from the barycentre.
constexpr double kEarthMoonRatio = 81.30056;

// The rates of i, Ω and ϖ are in arc seconds per century and are divided by 3600 before use. The
// rate of e is used per century as it stands.
struct MeanElements {
    double a;                          // semi-major axis, au
    double e, eRate;                   // eccentricity; per century
    double i, iRate;                   // inclination, degrees; arc seconds per century
    double node, nodeRate;             // longitude of the ascending node, degrees; ″ per century
    double perihelion, perihelionRate; // longitude of perihelion, degrees; ″ per century
    double inverseMass;                // Sun's mass / planet's mass
};

// clang-format off
constexpr std::array<MeanElements, kOrbitCount> kElements{{
    //  a           e           ė            i        i̇″       Ω          Ω̇″         ϖ           ϖ̇″       1/m
    {0.38709893, 0.20563069, +0.00002527, 7.00487, -23.51,  48.33167,   -446.30,   77.45645, +573.57, 6023600.0}, // Mercury
    {0.72333199, 0.00677323, -0.00004938, 3.39471,  -2.86,  76.68069,   -996.89,  131.53298, -108.80, 408523.71}, // Venus
    {1.00000011, 0.01671022, -0.00003804, 0.00005, -46.94, -11.26064, -18228.25,  102.94719, +1198.28, 328900.56}, // Earth–Moon
    {1.52366231, 0.09341233, +0.00011902, 1.85061, -25.47,  49.57854,  -1020.19,  336.04084, +1560.78, 3098708.0}, // Mars
    {5.20336301, 0.04839266, -0.00012880, 1.30530,  -4.15, 100.55615,  +1217.17,   14.75385,  +839.93, 1047.3486}, // Jupiter
    {9.53707032, 0.05415060, -0.00036762, 2.48446,  +6.11, 113.71504,  -1591.05,   92.43194, -1948.89, 3497.898},  // Saturn
}};
// clang-format on

Mat3 FromErfa(const double m[3][3])
{
    // Copies ERFA's row-major 3×3 array row by row.
    return {Vec3{m[0][0], m[0][1], m[0][2]}, Vec3{m[1][0], m[1][1], m[1][2]}, Vec3{m[2][0], m[2][1], m[2][2]}};
}

} // namespace

EarthFrame FrameAt(double jdUT, double jdTT)
{
    EarthFrame f;
    f.jdUT = jdUT;
    f.jdTT = jdTT;
    double dpsi = 0.0, deps = 0.0;
    eraNut00b(jdTT, 0.0, &dpsi, &deps);
    double epsa = 0.0;
    double rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
    // Of the matrices, only rp (precession) and rn (nutation) are used below; epsa is the mean
    // obliquity of date.
    eraPn06(jdTT, 0.0, dpsi, deps, &epsa, rb, rp, rbp, rn, rbpn);
    f.nutationLongitude = dpsi;
    f.meanObliquity = epsa;
    f.trueObliquity = epsa + deps;
    f.apparentSiderealTime = eraGst06(jdUT, 0.0, jdTT, 0.0, rbpn);

    // J2000 ecliptic → J2000 equator: a rotation by −ε₀ about the equinox direction.
    double toEquator[3][3];
    eraIr(toEquator);
    eraRx(-84381.406 * ERFA_DAS2R, toEquator);
    double np[3][3], m[3][3];
    // Order matters: ecliptic vectors are turned to the J2000 equator first, then precessed, then
    // nutated, so m = rn · rp · toEquator.
    eraRxr(rn, rp, np);
    eraRxr(np, toEquator, m);
    f.eclipticToTrueEquator = FromErfa(m);
    // Rotating about the true equinox by the true obliquity takes the true equator of date to the
    // true ecliptic. m is changed in place, so the equator matrix is stored just before.
    eraRx(f.trueObliquity, m); // true equator of date → true ecliptic of date
    f.eclipticToTrueEcliptic = FromErfa(m);
    return f;
}

Vec3 TwoBodyVelocity(Orbit orbit, const Vec3& position, double jdTT)
{
    const MeanElements& el = kElements[static_cast<std::size_t>(orbit)];
    const double t = (jdTT - 2451545.0) / 36525.0;
    const double e = el.e + el.eRate * t;
    const double i = (el.i + el.iRate * t / 3600.0) / kDegreesPerRadian;
    const double node = (el.node + el.nodeRate * t / 3600.0) / kDegreesPerRadian;
    // The argument of perihelion is ϖ − Ω.
    const double argument = (el.perihelion + el.perihelionRate * t / 3600.0) / kDegreesPerRadian - node;
    const Vec3 pole{std::sin(i) * std::sin(node), -std::sin(i) * std::cos(node), std::cos(i)};
    const Vec3 toPerihelion{std::cos(node) * std::cos(argument) - std::sin(node) * std::sin(argument) * std::cos(i),
                            std::sin(node) * std::cos(argument) + std::cos(node) * std::sin(argument) * std::cos(i),
                            std::sin(argument) * std::sin(i)};
    // μ includes the planet's own mass: GM☉ (1 + m/M☉).
    const double mu = kSunGM * (1.0 + 1.0 / el.inverseMass);
    const double h = std::sqrt(mu * el.a * (1.0 - e * e));
    // Only the direction of position is used; the size of the orbit enters through h.
    return (mu / h) * Cross(pole, Unit(position) + e * toPerihelion);
}

EarthState EarthAt(double jdTT)
{
    const Vec3 position = HeliocentricPosition(Orbit::Earth, jdTT);
    return {position, TwoBodyVelocity(Orbit::Earth, position, jdTT)};
}

EarthState EarthAt(double jdTT, const Vec3& moonVelocity)
{
    EarthState s = EarthAt(jdTT);
    // The Earth's motion about the barycentre is the Moon's share of the pair's mass, 1/(1 +
    // 81.30056) ≈ 0.0121, times the Moon's geocentric velocity.
    s.velocity = s.velocity - (1.0 / (1.0 + kEarthMoonRatio)) * moonVelocity;
    return s;
}

Vec3 AberrationAndDeflection(const Vec3& geocentric, const Vec3& heliocentric, const EarthState& earth)
{
    const double sunDistance = Norm(earth.position);
    Vec3 direction = Unit(geocentric);
    // A zero heliocentric vector marks the Sun itself, for which deflection is skipped.
    if (Dot(heliocentric, heliocentric) > 0.0) {
        Vec3 source = Unit(heliocentric);
        Vec3 observer = (1.0 / sunDistance) * earth.position;
        Vec3 seen = direction;
        // Calls eraLd with a deflecting mass of 1 (the Sun), the source and observer directions
        // both taken from the Sun, and a limiter of 1e-9.
        eraLd(1.0, seen.data(), source.data(), observer.data(), sunDistance, 1e-9, direction.data());
    }
    Vec3 velocity = (1.0 / kLightAuPerDay) * earth.velocity; // in units of the speed of light
    Vec3 apparent{};
    // The last argument is √(1 − v²/c²), the reciprocal Lorentz factor that eraAb expects.
    eraAb(direction.data(), velocity.data(), sunDistance, std::sqrt(1.0 - Dot(velocity, velocity)), apparent.data());
    return apparent;
}

Place3 ApparentSun(const EarthState& earth)
{
    const Vec3 geometric = -1.0 * earth.position;
    const Vec3 direction = AberrationAndDeflection(geometric, Vec3{0.0, 0.0, 0.0}, earth);
    // The Sun's velocity relative to the Earth is the negated Earth velocity.
    return {Norm(geometric) * direction, -1.0 * earth.velocity};
}

Place3 ApparentPlanet(Orbit orbit, double jdTT, const EarthState& earth)
{
    const Vec3 now = HeliocentricPosition(orbit, jdTT);
    const Vec3 velocity = TwoBodyVelocity(orbit, now, jdTT);
    const double r = Norm(now);
    const Vec3 acceleration = (-kSunGM / (r * r * r)) * now;
    Vec3 emitted = now;
    // The first τ comes from the distance without delay. Three passes refine it, each moving the
    // emitted position back along the velocity and the Sun's acceleration.
    double tau = Norm(now - earth.position) / kLightAuPerDay;
    for (int k = 0; k < 3; ++k) {
        emitted = now - tau * velocity + (0.5 * tau * tau) * acceleration;
        tau = Norm(emitted - earth.position) / kLightAuPerDay;
    }
    const Vec3 geometric = emitted - earth.position;
    const Vec3 direction = AberrationAndDeflection(geometric, emitted, earth);
    // velocity is the planet's at jdTT, not at the emission time.
    return {Norm(geometric) * direction, velocity - earth.velocity};
}

} // namespace tarameru::precise::detail
