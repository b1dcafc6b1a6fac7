/*
 * Produces the sidereal longitudes of the chart from mean orbital elements. ComputePlanetPositions
 * turns the local moment into Julian centuries from J2000 and places the Earth once. For each of
 * six orbit slots, GeocentricLongitude asks OrbitAtTime for that orbit at T, using SolveKepler for
 * the true anomaly, and subtracts the Earth's heliocentric point from the body's. Precession then
 * carries the result to the equinox of date, and the ayanamsa makes it sidereal. The nodes come
 * from MeanLunarNode through SiderealNodes, and the Moon and ascendant are copied from earlier
 * steps.
 */
#include "core/astro/Planets.h"

#include "core/astro/TimeBase.h"

#include <cmath>
#include <cstddef>

namespace tarameru {

namespace {

// Newton's loop in SolveKepler stops once two successive eccentric anomalies differ by no more
// than this.
constexpr double kKeplerTolerance = 1e-12; // radians
constexpr int kKeplerMaxSteps = 50;

// Heliocentric rectangular ecliptic coordinates (au, J2000 frame) of one orbit at time T.
struct Heliocentric {
    double x = 0.0;
    double y = 0.0;
};

// The elements of a slot at T (angles in radians) and the body's place in its orbit plane.
struct OrbitAt {
    double node = 0.0;       // Ω
    double inclination = 0.0;
    double perihelion = 0.0; // ϖ
    double trueAnomaly = 0.0;
    double radius = 0.0;     // au
};

// Angle rates are arc seconds per century, hence the division by 3600 before degrees become
// radians; a and e take their rates directly. Example, Earth row at t = 0: M = 100.46435° −
// 102.94719° = −2.48284°, reduced to 357.51716° (in radians).
OrbitAt OrbitAtTime(OrbitSlot slot, double t)
{
    // The enum values 0 … 5 serve directly as row indices, so the enum order must match the table
    // rows.
    const OrbitalElements& el = keplerianElements[static_cast<std::size_t>(slot)];
    const double a = el.a + el.aRate * t;
    const double e = el.e + el.eRate * t;
    OrbitAt orbit;
    orbit.inclination = (el.i + el.iRate * t / 3600.0) * kDegToRad;
    orbit.node = (el.node + el.nodeRate * t / 3600.0) * kDegToRad;
    orbit.perihelion = (el.perihelion + el.perihelionRate * t / 3600.0) * kDegToRad;
    const double meanLongitude = ReduceRadians((el.meanLongitude + el.meanLongitudeRate * t / 3600.0) * kDegToRad);
    const double meanAnomaly = ReduceRadians(meanLongitude - orbit.perihelion);
    orbit.trueAnomaly = SolveKepler(meanAnomaly, e);
    orbit.radius = a * (1.0 - e * e) / (1.0 + e * std::cos(orbit.trueAnomaly));
    return orbit;
}

// Puts the Earth in the ecliptic plane at longitude ν + ϖ; its row's inclination and node are not
// applied, unlike the other slots in GeocentricLongitude.
Heliocentric EarthPosition(double t)
{
    const OrbitAt earth = OrbitAtTime(OrbitSlot::Earth, t);
    const double angle = earth.trueAnomaly + earth.perihelion;
    return {earth.radius * std::cos(angle), earth.radius * std::sin(angle)};
}

// The tropical J2000 longitude of a slot as seen from the Earth at `earth`.
double GeocentricLongitude(OrbitSlot slot, double t, const Heliocentric& earth)
{
    // For the Earth slot the vector is just minus the Earth's, so the Sun's longitude is the
    // Earth's heliocentric longitude plus 180°.
    Heliocentric body; // the Sun stands at the origin
    if (slot != OrbitSlot::Earth) {
        const OrbitAt orbit = OrbitAtTime(slot, t);
        // u is the angle along the orbit from the ascending node; the two lines below rotate it by
        // the inclination and the node into ecliptic x and y, and z is never formed.
        const double u = orbit.trueAnomaly + orbit.perihelion - orbit.node;
        const double cosNode = std::cos(orbit.node);
        const double sinNode = std::sin(orbit.node);
        const double cosI = std::cos(orbit.inclination);
        body.x = orbit.radius * (cosNode * std::cos(u) - sinNode * std::sin(u) * cosI);
        body.y = orbit.radius * (sinNode * std::cos(u) + cosNode * std::sin(u) * cosI);
    }
    return ReduceIntoClosedTurn(Atan2Full(body.y - earth.y, body.x - earth.x) * 180.0 / kPi);
}

} // namespace

double SolveKepler(double meanAnomaly, double eccentricity)
{
    const double m = meanAnomaly;
    const double e = eccentricity;
    double ecc = m + e * std::sin(m) * (1.0 + e * std::cos(m));
    double next = ecc;
    for (int step = 0; step < kKeplerMaxSteps; ++step) {
        next = ecc - (ecc - e * std::sin(ecc) - m) / (1.0 - e * std::cos(ecc));
        if (std::fabs(next - ecc) <= kKeplerTolerance)
            break;
        ecc = next;
    }
    // The half-angle formula yields ν in (−π, π), and a negative value is moved up by a full turn.
    // With e = 0 and M = π/2, E stays π/2 and ν = 2 arctan(tan(π/4)) = π/2.
    double nu = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(next / 2.0));
    if (nu < 0.0)
        nu += 2.0 * kPi;
    return nu;
}

double EclipticLongitude(OrbitSlot slot, double daysSince2000)
{
    const double t = daysSince2000 / kDaysPerJulianCentury;
    // Computes the Earth afresh on each call; ComputePlanetPositions instead computes it once and
    // reuses it for all six slots.
    return GeocentricLongitude(slot, t, EarthPosition(t));
}

double PrecessionSinceJ2000(double centuries2000)
{
    const double t = centuries2000;
    // Arc seconds to degrees: at T = 1 this gives 5029.90163″ / 3600 ≈ 1.39719°.
    return (5028.796195 * t + 1.1054348 * t * t) / 3600.0;
}

double MeanLunarNode(double centuries2000)
{
    const double t = centuries2000;
    return Normalize360(125.0445479 - 1934.1362891 * t + 0.0020754 * t * t);
}

LunarNodes SiderealNodes(double meanNodeOfDate, double ayanamsaOffset1900)
{
    // Normalize360 rather than "+ 360 while negative": a value a hair below zero would come back
    // as exactly 360, which is no longitude (both give the same for every other value).
    const double rahu = Normalize360(meanNodeOfDate - std::fabs(ayanamsaOffset1900));
    // Rahu is already in 0 … 360, so Rahu + 180 lies in 180 … 540 and one reduction from above
    // suffices: 200 gives 380, then 20.
    return {rahu, ReduceFromAbove360(rahu + 180.0)};
}

PlanetStep ComputePlanetPositions(PlanetMode mode, LocalTime moment, const BirthData& birth,
                                  const AscendantStep& ascendant, const MoonStep& moon)
{
    const CivilTime universal = UniversalDateTime(moment, birth.zoneHours, birth.zoneMinutes, birth.dst);
    const double t = DayNumber2000(universal) / kDaysPerJulianCentury;
    // The offset is negative, so subtracting its magnitude applies it whatever sign the stored
    // value carries.
    const double ayanamsa = std::fabs(ascendant.ayanamsaOffset1900);
    const double precession = PrecessionSinceJ2000(t);
    const Heliocentric earth = EarthPosition(t);

    struct SlotOfBody {
        Body body;
        OrbitSlot slot;
    };
    constexpr std::array<SlotOfBody, 6> orbitBodies{{{Body::Sun, OrbitSlot::Earth},
                                                     {Body::Mercury, OrbitSlot::Mercury},
                                                     {Body::Venus, OrbitSlot::Venus},
                                                     {Body::Mars, OrbitSlot::Mars},
                                                     {Body::Jupiter, OrbitSlot::Jupiter},
                                                     {Body::Saturn, OrbitSlot::Saturn}}};

    PlanetStep step;
    for (const SlotOfBody& entry : orbitBodies) {
        const double ofDate = GeocentricLongitude(entry.slot, t, earth) + precession;
        step.bodyLongitude[entry.body] = Normalize360(ofDate - ayanamsa);
    }

    // No precession is added here, because the mean node is already referred to the equinox of
    // date.
    const LunarNodes nodes = SiderealNodes(MeanLunarNode(t), ascendant.ayanamsaOffset1900);
    step.bodyLongitude[Body::Rahu] = nodes.rahu;
    step.bodyLongitude[Body::Ketu] = nodes.ketu;
    step.bodyLongitude[Body::Moon] = moon.longitude;
    step.bodyLongitude[Body::Ascendant] = ascendant.longitude;

    // In Birth mode sunAtSunrise keeps its default 0.
    if (mode == PlanetMode::Reference)
        step.sunAtSunrise = step.bodyLongitude[Body::Sun];
    return step;
}

} // namespace tarameru
