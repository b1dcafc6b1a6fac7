#include "core/astro/SunRiseSet.h"

#include "core/base/Angles.h"

#include <chrono>
#include <cmath>

namespace tarameru {

// Sunrise and sunset by the closed-form low-precision solar model of the sunrise/sunset
// algorithm in the Almanac for Computers (Nautical Almanac Office, U.S. Naval Observatory),
// computed in radians:
//
//   t  = N + (A − λ) / 2π                      days; A = π/2 for sunrise, 3π/2 for sunset
//   M  = 0.017202 t − 0.0574039                the Sun's mean anomaly
//   L  = M + 0.0334405 sin M + 0.000349066 sin 2M + 4.93289   true longitude (equation of centre)
//   RA = arctan(0.91746 tan L), put into L's quadrant;  sin δ = 0.39782 sin L
//   cos H = (cos 90°50′ − sin δ sin φ) / (cos φ cos δ)        hour angle at the horizon, with
//                                                             refraction and the solar semidiameter
//   T  = RA + H − 0.0172028 t − 1.73364        local mean time of the event
//   X  = T − λ + zone                          local clock time
//
// φ latitude North positive, λ longitude East positive, zone East positive (all in radians).
// Every constant stands exactly as the model's published truncated form gives it — 1.5708 for a
// quarter turn, 6.28319 for a full turn, and so on — not the exact values; hence a clock time can
// come out as high as 24.0000056 hours. The arctangents are the one-argument kind, with the
// quadrant fixed by hand, and arccos is written as π/2 − arctan(c / √(1 − c²)).
//
// When the daylight-saving flag is set the clock runs one hour ahead of the zone on every date,
// the same hour the birth time was typed in, so the three days around a birth and the birth
// itself share one clock.
//
// Polar day and night: when |cos H| ≥ 1 the Sun's centre never reaches 90°50′ that day. The
// event is then put six hours of hour angle from the Sun's transit (H as if cos H were 0) and
// flagged as substituted.

namespace {

constexpr double Q1 = 1.5708;         // quarter turn (six hours of hour angle)
constexpr double Q2 = 3.14159;        // half turn
constexpr double Q3 = 4.71239;        // three quarters of a turn (eighteen hours)
constexpr double Q4 = 6.28319;        // full turn
constexpr double K_DEG = 0.0174533;   // radians per degree
constexpr double K_HOUR = 0.261799;   // radians per hour of time
constexpr double K_RAD = 3.81972;     // hours of time per radian
constexpr double Z0 = -0.0145439;     // cos 90°50′, zenith distance of the Sun's centre at rise and set
constexpr double kAnomalyRate = 0.017202;     // mean anomaly, radians per day
constexpr double kAnomalyOffset = 0.0574039;  // radians
constexpr double kCentre1 = 0.0334405;        // equation of centre, first term, radians
constexpr double kCentre2 = 0.000349066;      // equation of centre, second term, radians
constexpr double kPerihelion = 4.93289;       // longitude of perihelion term, radians
constexpr double kNudge = 0.00000484814;      // one second of arc, keeps tan L finite
constexpr double kTanFactor = 0.91746;        // cos ε: tan RA = cos ε tan L
constexpr double kSinFactor = 0.39782;        // sin ε: sin δ = sin ε sin L
constexpr double kSiderealRate = 0.0172028;   // radians per day
constexpr double kSiderealOffset = 1.73364;   // radians

// Brings an angle into 0 ≤ x < Q4 by whole turns of the truncated Q4.
double IntoTurn(double x)
{
    return ReduceByTurns(x, Q4);
}

struct Event {
    double hours;       // local clock time, 0 ≤ hours < 24.0000056
    bool substituted;   // no real hour angle that day
};

// Sunrise (A = Q1) or sunset (A = Q3). N is the day number, phi and lambda the latitude and
// East-positive longitude, zr the East-positive zone, all angles in radians.
Event EventTime(bool sunrise, double N, double phi, double lambda, double zr)
{
    const double A = sunrise ? Q1 : Q3;
    const double t = N + (A - lambda) / Q4;
    const double M = kAnomalyRate * t - kAnomalyOffset;
    double L = IntoTurn(M + kCentre1 * std::sin(M) + kPerihelion + kCentre2 * std::sin(2.0 * M));
    if (L / Q1 - IntegerPart(L / Q1) == 0.0)
        L += kNudge;

    double RA = std::atan(kTanFactor * std::sin(L) / std::cos(L));
    if (L > Q3)
        RA += Q4;
    else if (L > Q1)
        RA += Q2;

    const double x = kSinFactor * std::sin(L);
    const double delta = std::atan(x / std::sqrt(1.0 - x * x));

    const double c = (Z0 - std::sin(delta) * std::sin(phi)) / (std::cos(phi) * std::cos(delta));
    const bool substituted = !(std::fabs(c) < 1.0);
    double H = substituted ? Q1 : Q1 - std::atan(c / std::sqrt(1.0 - c * c));
    if (sunrise)
        H = Q4 - H;

    const double T = RA + H - kSiderealRate * t - kSiderealOffset;
    const double X = IntoTurn(T - lambda + zr);
    return {X * K_RAD, substituted};
}

} // namespace

double ZoneOffsetHours(int zoneHours, int zoneMinutes)
{
    const double s = zoneHours < 0 ? -1.0 : 1.0;
    return -s * (std::abs(zoneHours) + std::abs(zoneMinutes) / 60.0);
}

int DayNumber(int year, int month, int day)
{
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)}
                        / std::chrono::day{static_cast<unsigned>(day)}};
    const sys_days newYear{std::chrono::year{year} / January / 1};
    return static_cast<int>((date - newYear).count());
}

HourMinute HourMinuteOf(double hours)
{
    int h = static_cast<int>(IntegerPart(hours));
    int m = static_cast<int>(IntegerPart(60.0 * (hours - h) + 0.5));
    if (m == 60) {
        m = 0;
        ++h;
    }
    // 24 comes either from the carry above or straight from the whole part (the truncated
    // constants let a clock time reach 24.0000056 hours); both are midnight of the same date.
    if (h >= 24)
        h -= 24;
    return {h, m};
}

SunTimes CalcSunRiseSet(const SunRequest& r)
{
    double latitude = r.latDegrees + r.latMinutes / 60.0;
    if (r.latSouth)
        latitude = -latitude;
    double longitude = r.lonDegrees + r.lonMinutes / 60.0;
    if (!r.lonEast)
        longitude = -longitude;
    const double phi = latitude * K_DEG;
    const double lambda = longitude * K_DEG;

    double z = ZoneOffsetHours(r.zoneHours, r.zoneMinutes);
    if (r.dst)
        z += 1.0;
    const double zr = z * K_HOUR;

    const double N = DayNumber(r.year, r.month, r.day);
    const Event rise = EventTime(true, N, phi, lambda, zr);
    const Event set = EventTime(false, N, phi, lambda, zr);

    const auto at = [&r](double hours) {
        const HourMinute clock = HourMinuteOf(hours);
        return MakeLocalTime(r.year, r.month, r.day, clock.hour, clock.minute, 0);
    };
    return SunTimes{at(rise.hours), at(set.hours), rise.substituted, set.substituted};
}

SunRequest SunRequestFor(const BirthData& birth, int dayOffset)
{
    const CivilTime date = ToCivil(AddDays(MakeLocalTime(birth.year, birth.month, birth.day), dayOffset));
    return SunRequest{date.year,       date.month,       date.day,         birth.hour,       birth.minute,
                      birth.latDegrees, birth.latMinutes, birth.latSouth,   birth.lonDegrees, birth.lonMinutes,
                      birth.lonEast,    birth.zoneHours,  birth.zoneMinutes, birth.dst};
}

} // namespace tarameru
