#pragma once
// The Moon's sidereal longitude from mean arguments and a 25-term periodic series.
#include "core/base/Records.h"

#include <array>

namespace tarameru {

struct MoonStep {
    double longitude = 0.0; // sidereal longitude, degrees, 0 ≤ L < 360
};

// One periodic term of the Moon's longitude: coefficient × sin(d D + m M + mp M′ + f F), times
// the eccentricity factor E when `timesE` (every term with the Sun's anomaly M).
struct LunarTerm {
    double coefficient; // degrees
    int d;              // multiple of D, the mean elongation
    int m;              // multiple of M, the Sun's mean anomaly
    int mp;             // multiple of M′, the Moon's mean anomaly
    int f;              // multiple of F, the argument of latitude
    bool timesE;
};

// The first 25 rows, in order, of the periodic terms for the Moon's longitude of J. Meeus,
// Astronomical Algorithms (1991), chapter "Position of the Moon" (Table 47.A of the 1998 edition),
// from the ELP-2000/82 theory. The remaining rows and the additive planetary terms are left out.
// clang-format off
inline constexpr std::array<LunarTerm, 25> lunarLongitudeTerms{{
    //  coefficient   D   M  M′   F   ×E
    {+6.288774,       0,  0,  1,  0, false},
    {+1.274027,       2,  0, -1,  0, false},
    {+0.658314,       2,  0,  0,  0, false},
    {+0.213618,       0,  0,  2,  0, false},
    {-0.185116,       0,  1,  0,  0, true },
    {-0.114332,       0,  0,  0,  2, false},
    {+0.058793,       2,  0, -2,  0, false},
    {+0.057066,       2, -1, -1,  0, true },
    {+0.053322,       2,  0,  1,  0, false},
    {+0.045758,       2, -1,  0,  0, true },
    {-0.040923,       0,  1, -1,  0, true },
    {-0.034720,       1,  0,  0,  0, false},
    {-0.030383,       0,  1,  1,  0, true },
    {+0.015327,       2,  0,  0, -2, false},
    {-0.012528,       0,  0,  1,  2, false},
    {+0.010980,       0,  0,  1, -2, false},
    {+0.010675,       4,  0, -1,  0, false},
    {+0.010034,       0,  0,  3,  0, false},
    {+0.008548,       4,  0, -2,  0, false},
    {-0.007888,       2,  1, -1,  0, true },
    {-0.006766,       2,  1,  0,  0, true },
    {-0.005163,       1,  0, -1,  0, false},
    {+0.004987,       1,  1,  0,  0, true },
    {+0.004036,       2, -1,  1,  0, true },
    {+0.003994,       2,  0,  2,  0, false},
}};
// clang-format on

// MoonTropicalLongitude — the Moon's geocentric ecliptic longitude in degrees, 0 ≤ λ ≤ 360, mean
// equinox of date, at T₂₀₀₀ Julian centuries from J2000.0.
// Mean arguments (degrees): L′ = 218.3164591 + 481267.88134236 T, D = 297.8502042 + 445267.1115168 T,
// M = 357.5291092 + 35999.0502909 T, M′ = 134.9634114 + 477198.8676313 T,
// F = 93.2720993 + 483202.0175273 T; E = 1 − 0.002516 T − 0.0000074 T².
// Quirks: the mean arguments stop at the linear term (their T², T³, T⁴ terms are left out); L′ is
// not reduced before the series is added; the result is reduced by whole turns afterwards
// (ReduceIntoClosedTurn: an exact multiple of 360 above zero stays 360). No latitude, parallax or nutation enters.
// Source: J. Meeus, Astronomical Algorithms (1991), chapter "Position of the Moon".
double MoonTropicalLongitude(double centuries2000);

// ComputeMoon — the Moon of the birth moment: UT from the local clock (seconds ignored) with the
// zone pair and daylight-saving flag (UniversalHoursFromZone), T₂₀₀₀ on the day number of the
// local civil date, the tropical longitude, plus AyanamsaOffset2000 (360 added once if negative,
// and kept below 360).
MoonStep ComputeMoon(const BirthData& birth);

} // namespace tarameru
