#include "core/precise/Positions.h"

#include "core/precise/Apparent.h"
#include "core/precise/Ayanamsa.h"
#include "core/precise/DeltaT.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace tarameru::precise {

namespace {

using namespace detail;

// Half the step of the Moon's central difference, days, and the ELP truncation it is taken with: the terms
// left out (under 4″) change the rate by under 0.001 °/day.
constexpr double kMoonStep = 0.05;
constexpr double kMoonSpeedPrecision = 1e-6;

// The Moon's mean light time, days (384 400 km).
constexpr double kMoonMeanLightTime = 384400.0 / 149597870.7 / kLightAuPerDay;

// A place on the J2000 ecliptic seen in the true ecliptic of date: the sidereal longitude (the true ecliptic
// longitude less Δψ and the ayanamsa) and its rate.
BodyPosition Sidereal(const Place3& p, const EarthFrame& frame, double ayanamsa)
{
    const Vec3 position = Apply(frame.eclipticToTrueEcliptic, p.position);
    const Vec3 velocity = Apply(frame.eclipticToTrueEcliptic, p.velocity);
    const double tropical = LongitudeDegrees(position);
    return {Normalize360(tropical - frame.nutationLongitude * kDegreesPerRadian - ayanamsa),
            LongitudeRateDegrees(position, velocity)};
}

// The tropical ascendant, degrees, from the local apparent sidereal time, the true obliquity (radians) and
// the latitude (degrees).
double TropicalAscendant(double localSidereal, double obliquity, double latitudeDegrees)
{
    const double phi = latitudeDegrees / kDegreesPerRadian;
    return Normalize360(
        std::atan2(std::cos(localSidereal),
                   -(std::sin(localSidereal) * std::cos(obliquity) + std::tan(phi) * std::sin(obliquity))) *
        kDegreesPerRadian);
}

} // namespace

Positions ComputePositions(double jdUT, const GeoPlace& place)
{
    Positions out;
    out.jdUT = jdUT;
    out.deltaT = DeltaTSeconds(jdUT);
    const double jdTT = jdUT + out.deltaT / 86400.0;
    out.jdTT = jdTT;
    const EarthFrame frame = FrameAt(jdUT, jdTT);
    const double ayanamsa = LahiriAyanamsa(jdTT);
    const double ayanamsaRate = LahiriAyanamsaRate(jdTT);
    const double nutation = frame.nutationLongitude * kDegreesPerRadian;
    out.ayanamsa = ayanamsa;
    out.nutationLongitude = nutation;
    out.trueObliquity = frame.trueObliquity * kDegreesPerRadian;

    // The Moon first: its velocity also moves the Earth about the Earth–Moon barycentre.
    const Vec3 moonBefore = GeocentricMoon(jdTT - kMoonStep, kMoonSpeedPrecision);
    const Vec3 moonAfter = GeocentricMoon(jdTT + kMoonStep, kMoonSpeedPrecision);
    const Vec3 moonVelocity = (0.5 / kMoonStep) * (moonAfter - moonBefore);
    const Vec3 moonSeen = GeocentricMoon(jdTT - kMoonMeanLightTime, kMoonPrecision);
    const double lightTimeError = Norm(moonSeen) / kLightAuPerDay - kMoonMeanLightTime;
    const Vec3 moon = moonSeen - lightTimeError * moonVelocity;
    out.body[Index(Body::Moon)] = Sidereal({moon, moonVelocity}, frame, ayanamsa);

    const EarthState earth = EarthAt(jdTT, moonVelocity);
    out.body[Index(Body::Sun)] = Sidereal(ApparentSun(earth), frame, ayanamsa);
    constexpr std::array<std::pair<Body, Orbit>, 5> planets{{{Body::Mercury, Orbit::Mercury},
                                                             {Body::Venus, Orbit::Venus},
                                                             {Body::Mars, Orbit::Mars},
                                                             {Body::Jupiter, Orbit::Jupiter},
                                                             {Body::Saturn, Orbit::Saturn}}};
    for (const auto& [body, orbit] : planets)
        out.body[Index(body)] = Sidereal(ApparentPlanet(orbit, jdTT, earth), frame, ayanamsa);

    const double rahu = Normalize360(MeanLunarNode(jdTT) - ayanamsa);
    const double nodeSpeed = MeanLunarNodeRate(jdTT) - ayanamsaRate;
    out.body[Index(Body::Rahu)] = {rahu, nodeSpeed};
    out.body[Index(Body::Ketu)] = {Normalize360(rahu + 180.0), nodeSpeed};

    const double localSidereal = frame.apparentSiderealTime + place.longitude / kDegreesPerRadian;
    out.localSiderealTime = Normalize360(localSidereal * kDegreesPerRadian);
    const double ascendant = TropicalAscendant(localSidereal, frame.trueObliquity, place.latitude);
    // The rate: the ascendant a minute of sidereal rotation later (the Earth turns 1.00273781 times a day
    // against the equinox).
    constexpr double kTurnRate = 2.0 * std::numbers::pi * 1.00273781191135448; // radians per day
    constexpr double kStep = 1.0 / 1440.0;
    const double later = TropicalAscendant(localSidereal + kTurnRate * kStep, frame.trueObliquity, place.latitude);
    out.body[Index(Body::Ascendant)] = {Normalize360(ascendant - nutation - ayanamsa),
                                        std::remainder(later - ascendant, 360.0) / kStep - ayanamsaRate};
    return out;
}

double SunSiderealLongitude(double jdUT)
{
    const double jdTT = TerrestrialFromUniversal(jdUT);
    const EarthFrame frame = FrameAt(jdUT, jdTT);
    return Sidereal(ApparentSun(EarthAt(jdTT)), frame, LahiriAyanamsa(jdTT)).longitude;
}

} // namespace tarameru::precise
