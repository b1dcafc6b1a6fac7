/*
 * Computes the sidereal ascendant. The birth's local clock becomes universal time, then centuries
 * since 1900, and from these come the ayanamsa offset, the local sidereal time and the obliquity.
 * The tropical ascendant from these values is shifted by the offset into the sidereal frame.
 */
#include "core/astro/Ascendant.h"

#include "core/astro/TimeBase.h"

#include <cmath>

namespace tarameru {

double TropicalAscendant(double siderealDegrees, double obliquityDegrees, double latitudeDegrees)
{
    const double theta = siderealDegrees * kDegToRad;
    const double eps = obliquityDegrees * kDegToRad;
    const double phi = latitudeDegrees * kDegToRad;

    double a = Atan2Full(std::cos(theta), -(std::sin(theta) * std::cos(eps) + std::sin(eps) * std::tan(phi)));
    if (a < 0.0)
        a += kPi;
    if (std::cos(theta) < 0.0)
        a += kPi;
    return ReduceFromAbove360(a * kRadToDeg);
}

AscendantStep ComputeAscendant(const BirthData& birth)
{
    // The universal hours are computed once and used both for the century count and for the
    // sidereal time; the day number is that of the local civil date.
    const double ut = UniversalHoursFromZone(LocalHours(birth), birth.zoneHours, birth.zoneMinutes, birth.dst);
    const double t = CenturiesSince1900(JulianDayNumber(birth.month, birth.day, birth.year), ut);

    AscendantStep step;
    step.ayanamsaOffset1900 = AyanamsaOffset1900(t);
    const double theta = LocalSiderealDegrees(t, ut, GeoLongitude(birth));
    // The latitude enters through tan φ, so the result grows steep near the poles.
    const double tropical = TropicalAscendant(theta, Obliquity(t), GeoLatitude(birth));
    step.longitude = Normalize360(NormalizeDegreesOnce(tropical + step.ayanamsaOffset1900));
    return step;
}

} // namespace tarameru
