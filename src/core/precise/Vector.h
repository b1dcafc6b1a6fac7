#pragma once
// Three-vectors and the angle helpers of the precise ephemeris. Internal to it.
#include <array>
#include <cmath>
#include <numbers>

namespace tarameru::precise::detail {

using Vec3 = std::array<double, 3>;

inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
inline constexpr double kRadiansPerArcsec = std::numbers::pi / (180.0 * 3600.0);

constexpr Vec3 operator+(const Vec3& a, const Vec3& b)
{
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
constexpr Vec3 operator-(const Vec3& a, const Vec3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
constexpr Vec3 operator*(double k, const Vec3& a)
{
    return {k * a[0], k * a[1], k * a[2]};
}
constexpr double Dot(const Vec3& a, const Vec3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
constexpr Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Norm(const Vec3& a)
{
    return std::sqrt(Dot(a, a));
}
inline Vec3 Unit(const Vec3& a)
{
    return (1.0 / Norm(a)) * a;
}

// A 3 × 3 rotation, row-major; Apply(m, v) = m v.
using Mat3 = std::array<Vec3, 3>;
constexpr Vec3 Apply(const Mat3& m, const Vec3& v)
{
    return {Dot(m[0], v), Dot(m[1], v), Dot(m[2], v)};
}

// Degrees brought into [0, 360).
inline double Normalize360(double degrees)
{
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0)
        r += 360.0;
    return r >= 360.0 ? 0.0 : r; // −1e−17 + 360 rounds to 360
}

// The longitude of a vector in degrees, [0, 360).
inline double LongitudeDegrees(const Vec3& v)
{
    return Normalize360(std::atan2(v[1], v[0]) * kDegreesPerRadian);
}

// The rate of the longitude of position p moving with velocity v, in degrees per unit of v's time.
inline double LongitudeRateDegrees(const Vec3& p, const Vec3& v)
{
    return (p[0] * v[1] - p[1] * v[0]) / (p[0] * p[0] + p[1] * p[1]) * kDegreesPerRadian;
}

} // namespace tarameru::precise::detail
