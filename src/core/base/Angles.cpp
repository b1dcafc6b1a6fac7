/*
 * Implements the angle reductions declared alongside, each with its own range and rounding,
 * sharing no state. The first three rely on std::fmod being exact, so each gives the same bits as
 * adding or subtracting 360 repeatedly. The others either step by a given turn length or use the
 * 14-digit π.
 */
#include "core/base/Angles.h"

namespace tarameru {

double Normalize360(double degrees)
{
    double l = std::fmod(degrees, 360.0);
    if (l < 0.0)
        l += 360.0;
    // fmod of a tiny negative number plus 360 can round up to exactly 360.
    return l >= 360.0 ? 0.0 : l;
}

double ReduceFromAbove360(double degrees)
{
    return degrees >= 360.0 ? std::fmod(degrees, 360.0) : degrees;
}

double ReduceIntoClosedTurn(double degrees)
{
    if (degrees >= 0.0 && degrees <= 360.0)
        return degrees;
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0)
        r += 360.0;
    else if (r == 0.0)
        r = degrees > 0.0 ? 360.0 : 0.0; // −360 + 360 is +0
    return r;
}

double NormalizeDegreesOnce(double degrees)
{
    if (degrees < 0.0)
        degrees += 360.0;
    if (degrees > 360.0)
        degrees -= 360.0;
    return degrees;
}

double ReduceByTurns(double x, double turn)
{
    // Each loop takes one step per turn, so the cost grows with |x| / turn. For example, −1.5 with
    // turn 1 goes to −0.5 and then to 0.5.
    while (x < 0.0)
        x += turn;
    while (x >= turn)
        x -= turn;
    return x;
}

double ReduceRadians(double radians)
{
    constexpr double fullTurn = 2.0 * kPi;
    // For radians = −1, the quotient truncates to zero, so x stays −1 and the correction below
    // adds 2π, giving about 5.2832.
    double x = radians - fullTurn * IntegerPart(radians / fullTurn);
    if (x < 0.0)
        x += fullTurn;
    return x;
}

double Atan2Full(double y, double x)
{
    if (x > 0.0)
        return std::atan(y / x);
    if (x == 0.0) {
        if (y == 0.0)
            return 0.0;
        return y > 0.0 ? kPi / 2.0 : -kPi / 2.0;
    }
    // For x < 0 the angle is measured back from π. For example, (1, −1) gives π − atan(1) = 3π/4.
    const double a = kPi - std::atan(std::fabs(y / x));
    return y >= 0.0 ? a : -a;
}

} // namespace tarameru
