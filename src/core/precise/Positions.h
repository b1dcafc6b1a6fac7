#pragma once
// Sidereal (Lahiri) positions of the chart's bodies at one instant, from the precise ephemeris.
#include <array>
#include <cstddef>

namespace tarameru::precise {

// A place on the Earth in degrees: latitude North positive, longitude EAST positive.
struct GeoPlace {
    double latitude = 0.0;
    double longitude = 0.0;
};

// The bodies in chart order.
enum class Body : int { Sun = 0, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Rahu, Ketu, Ascendant };
inline constexpr int kBodyCount = 10;

constexpr std::size_t Index(Body b)
{
    return static_cast<std::size_t>(b);
}

struct BodyPosition {
    double longitude = 0.0; // sidereal (Lahiri) ecliptic longitude of date, degrees in [0, 360)
    double speed = 0.0;     // degrees per day; negative while retrograde
};

struct Positions {
    std::array<BodyPosition, kBodyCount> body{}; // indexed by Index(Body)
    double jdUT = 0.0;
    double jdTT = 0.0;
    double deltaT = 0.0;            // seconds
    double ayanamsa = 0.0;          // mean Lahiri ayanamsa, degrees
    double nutationLongitude = 0.0; // Δψ, degrees (ayanamsa + Δψ is the true ayanamsa)
    double trueObliquity = 0.0;     // degrees
    double localSiderealTime = 0.0; // local apparent sidereal time, degrees in [0, 360)
};

// ComputePositions — the ten bodies at the instant jdUT (a Julian Date in UT, taken as UT1) for a birthplace.
//  - Time: TT = UT + ΔT (DeltaT.h).
//  - Sun, Mercury … Saturn: the geocentric apparent ecliptic longitude on the true equinox of date — VSOP87,
//    light time, light deflection by the Sun, annual aberration, IAU 2006 precession, IAU 2000B nutation
//    (Apparent.h) — less Δψ and the mean Lahiri ayanamsa (Ayanamsa.h).
//  - Moon: ELP 2000-82B at TT less its light time (about 1.3 s; the annual aberration and the Earth's motion
//    during the light time cancel for a body that travels with the Earth), the same frames.
//  - Rahu: the mean node (MeanLunarNode, mean equinox of date) less the mean ayanamsa; Ketu = Rahu + 180°.
//  - Ascendant: the ecliptic point rising in the east, from the local apparent sidereal time θ and the true
//    obliquity ε: λ = atan2(cos θ, −(sin θ cos ε + tan φ sin ε)), less Δψ and the mean ayanamsa. Undefined on
//    the poles themselves.
//  - Speeds: the longitude's rate in a frame fixed at the date (the sidereal rate), from the geocentric
//    velocities — two-body velocities for the planets (Apparent.h), a central difference of the truncated
//    ELP series (±0.05 day, truncation 1e−6 rad) for the Moon; the nodes' polynomial rates; the ascendant's
//    rate as the sidereal time turns.
// Against Swiss Ephemeris 2.10 (SE_SIDM_LAHIRI, its data files), 12 000 random births (tools/precise-check),
// the largest differences up to 2024 are 0.05″ for the Sun, 0.4″ for the planets, 1.1″ for the Moon, 0.1″
// for the node and 0.002″ for the ascendant. From 2025 the two ΔT extrapolations part (15 s by 2050): the
// Moon then differs by up to 11″, Mercury by 1.3″, the ascendant by 3.9″. For a planet hidden behind the
// Sun's disc the light deflection is taken for a ray passing that close to the Sun's centre, which the
// reference reduces: up to 1″ apart there. Thread-safe (the series are called under one lock).
Positions ComputePositions(double jdUT, const GeoPlace& place);

// SunSiderealLongitude — the Sun's sidereal (Lahiri) longitude alone, degrees in [0, 360), at jdUT, for a
// fifth of the cost of ComputePositions. It leaves out the Earth's motion about the Earth–Moon barycentre in
// the aberration, so it can differ from ComputePositions(jdUT, …).body[Sun].longitude by up to 0.01″.
double SunSiderealLongitude(double jdUT);

} // namespace tarameru::precise
