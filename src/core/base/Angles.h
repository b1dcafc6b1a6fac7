#pragma once
// Angle reductions of the ephemeris and the chart, all in one place.
//
// The steps of the chart reduce angles in several slightly different ways, and each way is kept as
// the step's method documents it, because the last digit of a longitude, and so its position
// text, depends on it. Where two of them agree on every input they are the same function.
//
//   Normalize360          [0, 360): whole turns off either way (exact), 360 itself → 0.
//   ReduceFromAbove360    subtracts whole turns only from values ≥ 360; negatives stay negative.
//   ReduceIntoClosedTurn  [0, 360]: whole turns off either way, but a positive exact multiple of
//                         360 gives 360, not 0.
//   NormalizeDegreesOnce  one step of 360 each way at most: −400 → −40, 725 → 365, 360 stays.
//   ReduceByTurns         [0, turn) for any turn length, by repeated steps of `turn` (not exact
//                         when `turn` is not a whole number: each step rounds).
//   ReduceRadians         x − 2π·trunc(x / 2π), plus 2π when negative (the product rounds).
//   Atan2Full             the full-circle arctangent in (−π, π].
//
// Subtracting 360 from a double of at most 2⁵³ is exact (360 is a whole multiple of the smaller
// operand's last bit), and so is std::fmod: the first three therefore give, to the last bit, what
// repeated subtraction or addition of 360 would.
#include <cmath>

namespace tarameru {

// π and the degree/radian factors as the ephemeris holds them: 14 significant digits, not the
// exact double values. Kept on purpose so that every result is reproducible to the last digit.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kDegToRad = 0.0174532925199433;
inline constexpr double kRadToDeg = 57.2957795130823;

// The integer part of x, truncated toward zero (as opposed to std::floor, which rounds down).
inline double IntegerPart(double x)
{
    return std::trunc(x);
}

// Brings a longitude into 0 ≤ L < 360. A tiny negative value whose sum with 360 rounds to 360
// gives 0.
double Normalize360(double degrees);

// While x ≥ 360, x − 360. Values below 360, negative ones included, are returned unchanged.
double ReduceFromAbove360(double degrees);

// Into 0 ≤ L ≤ 360 by whole turns, as "while L > 360: L − 360; while L < 0: L + 360" does:
// 720 → 360, −360 → 0, −1e−20 → 360 (the sum rounds).
double ReduceIntoClosedTurn(double degrees);

// One step each way: x < 0 → x + 360, then x > 360 → x − 360.
double NormalizeDegreesOnce(double degrees);

// Into 0 ≤ x < turn by repeated steps of `turn`: while x < 0, x + turn; while x ≥ turn, x − turn.
double ReduceByTurns(double x, double turn);

// x − 2π n with n = x / 2π truncated toward zero, plus 2π if that is negative. Result in [0, 2π]
// (with the 14-digit π above; 2π itself can come back from the rounding of the product).
double ReduceRadians(double radians);

// The full-circle arctangent of y / x in radians, in (−π, π]:
// x > 0: arctan(y / x); x = 0: sgn(y) π / 2 (0 when y = 0 too);
// x < 0: π − arctan|y / x| for y ≥ 0, −(π − arctan|y / x|) for y < 0. Atan2Full(0, −1) = π.
double Atan2Full(double y, double x);

} // namespace tarameru
