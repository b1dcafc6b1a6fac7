#include "core/precise/DeltaT.h"

#include <algorithm>

// libnova's ln_get_dynamical_time_diff is not used: its table ends in the late 1990s and the polynomial
// that follows jumps by about 45 s at 2010.0. The table here comes from observations (see DeltaT.h).

namespace tarameru::precise {

namespace {

constexpr double kJulianYear = 365.25;

// The decimal (Julian) year of a Julian Date: 2000.0 at J2000.0 (JD 2451545.0).
constexpr double YearOf(double jd)
{
    return 2000.0 + (jd - 2451545.0) / kJulianYear;
}

// Espenak & Meeus (2006), the pieces from 2005 on. The published forms meet at 2150 exactly and at 2050 to
// about a millisecond; that step is taken out so that the extrapolation is continuous.
double EspenakMeeusRaw(double year)
{
    const double u = (year - 1820.0) / 100.0;
    if (year < 2050.0) {
        const double t = year - 2000.0;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    if (year < 2150.0)
        return -20.0 + 32.0 * u * u - 0.5628 * (2150.0 - year);
    return -20.0 + 32.0 * u * u;
}

double EspenakMeeus(double year)
{
    constexpr double u2050 = (2050.0 - 1820.0) / 100.0;
    // Step at 2050: the 2005–2050 polynomial's value there less the 2050–2150 expression's value there.
    const double step2050 = (62.92 + 0.32217 * 50.0 + 0.005589 * 2500.0) -
        (-20.0 + 32.0 * u2050 * u2050 - 0.5628 * 100.0);
    if (year < 2050.0)
        return EspenakMeeusRaw(year);
    return EspenakMeeusRaw(year) + step2050;
}

double LongTermParabola(double year)
{
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

} // namespace

double DeltaTSeconds(double jdUT)
{
    const std::span<const DeltaTSample> table = ObservedDeltaT();
    const DeltaTSample& first = table.front();
    const DeltaTSample& last = table.back();
    if (jdUT >= last.jd)
        return last.seconds + EspenakMeeus(YearOf(jdUT)) - EspenakMeeus(YearOf(last.jd));
    if (jdUT <= first.jd)
        return first.seconds + LongTermParabola(YearOf(jdUT)) - LongTermParabola(YearOf(first.jd));
    const auto after = std::upper_bound(table.begin(), table.end(), jdUT,
                                        [](double jd, const DeltaTSample& s) { return jd < s.jd; });
    const DeltaTSample& hi = *after;
    const DeltaTSample& lo = *(after - 1);
    return lo.seconds + (hi.seconds - lo.seconds) * (jdUT - lo.jd) / (hi.jd - lo.jd);
}

double TerrestrialFromUniversal(double jdUT)
{
    return jdUT + DeltaTSeconds(jdUT) / 86400.0;
}

} // namespace tarameru::precise
