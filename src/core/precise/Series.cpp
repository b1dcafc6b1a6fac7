#include "core/precise/Series.h"

#include <libnova/earth.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/saturn.h>
#include <libnova/venus.h>

#include <mutex>

// Only libnova's series are used: the heliocentric VSOP87 coordinates of the planets (already on the ecliptic
// and equinox of J2000) and the geocentric rectangular ELP 2000-82B Moon (also J2000). Everything after them —
// light time, light deflection, aberration, precession, nutation, sidereal time — is done by the precise
// ephemeris itself with ERFA, because libnova 0.16's own higher-level routines are not accurate enough:
//  - its "apparent" Sun, Moon and planet positions (ln_get_solar_equ_coords, ln_get_lunar_equ_coords,
//    ln_get_*_equ_coords) apply the nutation of date to coordinates that are still on the J2000 equinox,
//    leaving out the precession since J2000: up to 1.4° off over 1901–2050;
//  - ln_get_ecl_prec does nothing, and ln_get_equ_prec leaves out terms of the precession;
//  - ln_get_apparent_sidereal_time takes the wrong obliquity for the equation of the equinoxes;
//  - its solar rise and set (ln_get_solar_rst) inherit the frame error above: up to 8 minutes off.
// libnova keeps unguarded static caches inside its modules (the ELP series and others), so it is not safe to
// call from two threads at once: every call below holds libnovaCalls.

namespace tarameru::precise::detail {

namespace {

constexpr double kKilometresPerAu = 149597870.7;

std::mutex libnovaCalls;

Vec3 Rectangular(const ln_helio_posn& p)
{
    const double l = p.L / kDegreesPerRadian;
    const double b = p.B / kDegreesPerRadian;
    return {p.R * std::cos(b) * std::cos(l), p.R * std::cos(b) * std::sin(l), p.R * std::sin(b)};
}

} // namespace

Vec3 HeliocentricPosition(Orbit orbit, double jdTT)
{
    ln_helio_posn p{};
    {
        const std::lock_guard lock(libnovaCalls);
        switch (orbit) {
        case Orbit::Mercury: ln_get_mercury_helio_coords(jdTT, &p); break;
        case Orbit::Venus: ln_get_venus_helio_coords(jdTT, &p); break;
        case Orbit::Earth: ln_get_earth_helio_coords(jdTT, &p); break;
        case Orbit::Mars: ln_get_mars_helio_coords(jdTT, &p); break;
        case Orbit::Jupiter: ln_get_jupiter_helio_coords(jdTT, &p); break;
        case Orbit::Saturn: ln_get_saturn_helio_coords(jdTT, &p); break;
        }
    }
    return Rectangular(p);
}

Vec3 GeocentricMoon(double jdTT, double precision)
{
    ln_rect_posn p{};
    {
        const std::lock_guard lock(libnovaCalls);
        ln_get_lunar_geo_posn(jdTT, &p, precision);
    }
    return (1.0 / kKilometresPerAu) * Vec3{p.X, p.Y, p.Z};
}

} // namespace tarameru::precise::detail
