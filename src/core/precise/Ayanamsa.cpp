/*
 * Evaluates the precession, the Lahiri ayanamsa, the nutation and the mean lunar node as
 * polynomials in Julian centuries of TT. Each rate is the polynomial's derivative converted to
 * degrees per day.
 */
#include "core/precise/Ayanamsa.h"

#include <erfa.h>

#include <cmath>
#include <numbers>

namespace tarameru::precise {

namespace {

constexpr double kDaysPerCentury = 36525.0;

} // namespace

double GeneralPrecessionArcsec(double jdTT)
{
    const double t = CenturiesSinceJ2000(jdTT);
    // The polynomial is in Horner form and is zero at J2000.
    return t * (5028.796195 + t * (1.1054348 + t * (0.00007964 + t * (-0.000023857 + t * -0.0000000383))));
}

double LahiriAyanamsa(double jdTT)
{
    return 23.857092288 + GeneralPrecessionArcsec(jdTT) / 3600.0;
}

double LahiriAyanamsaRate(double jdTT)
{
    const double t = CenturiesSinceJ2000(jdTT);
    // Each coefficient times its power gives the derivative in arc seconds per century. At J2000
    // this is 5028.796195 / 3600 / 36525 ≈ 3.824e-5 degrees per day.
    const double perCentury = 5028.796195 +
        t * (2.0 * 1.1054348 + t * (3.0 * 0.00007964 + t * (4.0 * -0.000023857 + t * 5.0 * -0.0000000383)));
    return perCentury / 3600.0 / kDaysPerCentury;
}

double NutationInLongitude(double jdTT)
{
    double dpsi = 0.0, deps = 0.0;
    eraNut00b(jdTT, 0.0, &dpsi, &deps);
    // ERFA returns radians.
    return dpsi * 180.0 / std::numbers::pi;
}

double LahiriTrueAyanamsa(double jdTT)
{
    return LahiriAyanamsa(jdTT) + NutationInLongitude(jdTT);
}

// libnova's ln_get_lunar_long_asc_node is not used: its T³ and T⁴ terms carry the wrong signs, up to 15″
// off over 1901–2050. This is the published polynomial.
double MeanLunarNode(double jdTT)
{
    const double t = CenturiesSinceJ2000(jdTT);
    const double omega = 125.0445479 +
        t * (-1934.1362891 + t * (0.0020754 + t * (1.0 / 467441.0 + t * (-1.0 / 60616000.0))));
    const double reduced = std::fmod(omega, 360.0);
    // fmod keeps the sign: at T = 1, Ω ≈ −1809.09, fmod gives −9.09, and adding 360 gives 350.91.
    return reduced < 0.0 ? reduced + 360.0 : reduced;
}

double MeanLunarNodeRate(double jdTT)
{
    const double t = CenturiesSinceJ2000(jdTT);
    const double perCentury = -1934.1362891 + t * (2.0 * 0.0020754 + t * (3.0 / 467441.0 + t * (-4.0 / 60616000.0)));
    return perCentury / kDaysPerCentury;
}

} // namespace tarameru::precise
