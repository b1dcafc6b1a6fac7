/*
 * Computes the Moon's sidereal longitude. The tropical longitude is the linear mean longitude plus
 * the 25 tabulated sine terms, reduced by whole turns. The J2000 ayanamsa offset is then added,
 * and the sum is brought into 0 ≤ L < 360.
 */
#include "core/astro/Moon.h"

#include "core/astro/TimeBase.h"

#include <cmath>

namespace tarameru {

double MoonTropicalLongitude(double centuries2000)
{
    const double t = centuries2000;
    const double meanLongitude = 218.3164591 + 481267.88134236 * t;
    const double d = (297.8502042 + 445267.1115168 * t) * kDegToRad;
    const double m = (357.5291092 + 35999.0502909 * t) * kDegToRad;
    const double mp = (134.9634114 + 477198.8676313 * t) * kDegToRad;
    const double f = (93.2720993 + 483202.0175273 * t) * kDegToRad;
    // E scales the terms that contain the Sun's anomaly; at T = 1 it is 1 − 0.002516 − 0.0000074 =
    // 0.9974766.
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t * t;

    double sum = 0.0;
    for (const LunarTerm& term : lunarLongitudeTerms) {
        const double argument = term.d * d + term.m * m + term.mp * mp + term.f * f;
        // Example: the first row has only M′, so it adds 6.288774 × sin M′ degrees, which is at
        // most about 6.29°.
        double value = term.coefficient * std::sin(argument);
        if (term.timesE)
            value *= e;
        sum += value;
    }
    // meanLongitude moves about 481268° per century, so this reduction is what brings the sum back
    // into a single turn.
    return ReduceIntoClosedTurn(meanLongitude + sum);
}

MoonStep ComputeMoon(const BirthData& birth)
{
    const double ut = UniversalHoursFromZone(LocalHours(birth), birth.zoneHours, birth.zoneMinutes, birth.dst);
    const double t = CenturiesSince2000(JulianDayNumber(birth.month, birth.day, birth.year), ut);

    MoonStep step;
    double longitude = MoonTropicalLongitude(t) + AyanamsaOffset2000(t);
    if (longitude < 0.0)
        longitude += 360.0;
    // A sum a hair below zero rounds to exactly 360 above, which has no sign: keep 0 ≤ L < 360.
    step.longitude = Normalize360(longitude);
    return step;
}

} // namespace tarameru
