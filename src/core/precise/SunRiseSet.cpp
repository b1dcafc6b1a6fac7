#include "core/precise/SunRiseSet.h"

#include "core/precise/Apparent.h"
#include "core/precise/DeltaT.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tarameru::precise {

namespace {

using namespace detail;

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Zenith distance of the Sun's centre at rise and set, radians: 90°50′.
constexpr double kRiseZenithDistance = (90.0 + 50.0 / 60.0) / kDegreesPerRadian;
// The Sun's horizontal parallax at 1 au, radians.
constexpr double kSolarParallax = 8.794 * kRadiansPerArcsec;
// The Sun's hour angle grows by about one turn a day.
constexpr double kHourAngleRate = kTwoPi;
// Event times are refined to this many days (under a millisecond).
constexpr double kTolerance = 1e-8;

// The Sun at one instant, as rise and set need it.
struct SunSample {
    double rightAscension = 0.0;      // apparent, true equinox of date, radians (unwrapped along a track)
    double declination = 0.0;         // radians
    double distance = 0.0;            // au
    double equationOfEquinoxes = 0.0; // apparent less mean sidereal time, radians
};

SunSample ComputeSample(double jdUT)
{
    const double jdTT = TerrestrialFromUniversal(jdUT);
    const EarthFrame frame = FrameAt(jdUT, jdTT);
    const Vec3 sun = Apply(frame.eclipticToTrueEquator, ApparentSun(EarthAt(jdTT)).position);
    SunSample s;
    s.rightAscension = std::atan2(sun[1], sun[0]);
    s.declination = std::atan2(sun[2], std::hypot(sun[0], sun[1]));
    s.distance = Norm(sun);
    s.equationOfEquinoxes = std::remainder(frame.apparentSiderealTime - eraGmst06(jdUT, 0.0, jdTT, 0.0), kTwoPi);
    return s;
}

// The Sun sampled evenly over a span of days and interpolated quadratically through the three nearest samples.
class SunTrack {
public:
    SunTrack(double startUT, double endUT)
    {
        const int intervals = std::max(2, static_cast<int>(std::ceil(endUT - startUT - 1e-9)));
        start_ = startUT;
        step_ = (endUT - startUT) / intervals;
        samples_.reserve(static_cast<std::size_t>(intervals) + 1);
        for (int k = 0; k <= intervals; ++k) {
            SunSample s = ComputeSample(startUT + k * step_);
            if (!samples_.empty()) // keep the right ascension continuous across 0h
                s.rightAscension = samples_.back().rightAscension +
                    std::remainder(s.rightAscension - samples_.back().rightAscension, kTwoPi);
            samples_.push_back(s);
        }
    }

    SunSample At(double jdUT) const
    {
        const double x = (jdUT - start_) / step_;
        const int last = static_cast<int>(samples_.size()) - 1;
        const int mid = std::clamp(static_cast<int>(std::lround(x)), 1, last - 1);
        const double u = x - mid; // −1, 0, +1 at the three samples
        const SunSample& p = samples_[static_cast<std::size_t>(mid - 1)];
        const SunSample& q = samples_[static_cast<std::size_t>(mid)];
        const SunSample& r = samples_[static_cast<std::size_t>(mid + 1)];
        const auto interpolate = [u](double a, double b, double c) {
            return b + 0.5 * u * (c - a) + 0.5 * u * u * (a - 2.0 * b + c);
        };
        return {interpolate(p.rightAscension, q.rightAscension, r.rightAscension),
                interpolate(p.declination, q.declination, r.declination),
                interpolate(p.distance, q.distance, r.distance),
                interpolate(p.equationOfEquinoxes, q.equationOfEquinoxes, r.equationOfEquinoxes)};
    }

private:
    double start_ = 0.0;
    double step_ = 1.0;
    std::vector<SunSample> samples_;
};

// The Sun's local hour angle (radians, unreduced) and its altitude measured from the rise/set altitude
// (as sines: positive above it) at jdUT.
struct SunGeometry {
    double hourAngle;
    double height;
};

SunGeometry GeometryAt(const SunTrack& track, double jdUT, const GeoPlace& place)
{
    const SunSample s = track.At(jdUT);
    const double jdTT = jdUT + DeltaTSeconds(jdUT) / 86400.0;
    const double sidereal = eraGmst06(jdUT, 0.0, jdTT, 0.0) + s.equationOfEquinoxes;
    const double hourAngle = sidereal + place.longitude / kDegreesPerRadian - s.rightAscension;
    const double phi = place.latitude / kDegreesPerRadian;
    // The topocentric zenith distance exceeds the geocentric one by the parallax p sin z; the event's
    // geocentric zenith distance is 90°50′ − p.
    const double zenith = kRiseZenithDistance - kSolarParallax / s.distance * std::sin(kRiseZenithDistance);
    const double sinAltitude = std::sin(phi) * std::sin(s.declination) +
        std::cos(phi) * std::cos(s.declination) * std::cos(hourAngle);
    return {hourAngle, sinAltitude - std::cos(zenith)};
}

// The instant near `guess` at which the hour angle equals `target` (mod 2π).
double HourAngleInstant(const SunTrack& track, double guess, double target, const GeoPlace& place)
{
    double t = guess;
    for (int k = 0; k < 4; ++k)
        t += std::remainder(target - GeometryAt(track, t, place).hourAngle, kTwoPi) / kHourAngleRate;
    return t;
}

// The root of the height in [a, b], where it changes sign (Illinois method).
double Crossing(const SunTrack& track, double a, double fa, double b, double fb, const GeoPlace& place)
{
    int side = 0;
    for (int k = 0; k < 100 && b - a > kTolerance; ++k) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = GeometryAt(track, c, place).height;
        if ((fc >= 0.0) == (fb >= 0.0)) {
            b = c;
            fb = fc;
            if (side == -1)
                fa *= 0.5;
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == +1)
                fb *= 0.5;
            side = +1;
        }
        if (fc == 0.0)
            return c;
    }
    return (a * fb - b * fa) / (fb - fa);
}

SunEvents EventsIn(const SunTrack& track, double start, double end, const GeoPlace& place)
{
    // The window's points: its ends and the Sun's transits (upper and lower) in between, where the altitude
    // has its extremes; between two neighbouring points the altitude is monotonic.
    std::vector<double> points{start};
    const double startAngle = GeometryAt(track, start, place).hourAngle;
    double target = (std::floor(startAngle / std::numbers::pi) + 1.0) * std::numbers::pi;
    double t = start + (target - startAngle) / kHourAngleRate;
    for (;;) {
        t = HourAngleInstant(track, t, target, place);
        if (t >= end)
            break;
        if (t > points.back())
            points.push_back(t);
        target += std::numbers::pi;
        t += 0.5;
    }
    points.push_back(end);

    SunEvents events;
    double left = GeometryAt(track, points.front(), place).height;
    bool up = left >= 0.0;
    bool crossed = false;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const double right = GeometryAt(track, points[k], place).height;
        if ((right >= 0.0) != (left >= 0.0)) {
            crossed = true;
            const double when = Crossing(track, points[k - 1], left, points[k], right, place);
            std::optional<double>& slot = left < 0.0 ? events.sunrise : events.sunset;
            if (!slot)
                slot = when;
        }
        left = right;
    }
    if (!crossed) {
        events.polarDay = up;
        events.polarNight = !up;
    }
    return events;
}

} // namespace

double JulianDateAtMidnight(const CivilDate& date)
{
    double djm0 = 0.0, djm = 0.0;
    if (eraCal2jd(date.year, date.month, date.day, &djm0, &djm) != 0)
        throw std::invalid_argument("JulianDateAtMidnight: not a calendar date");
    return djm0 + djm;
}

SunEvents SunEventsBetween(double jdStartUT, double jdEndUT, const GeoPlace& place)
{
    if (!(jdEndUT > jdStartUT))
        throw std::invalid_argument("SunEventsBetween: the window ends before it starts");
    const SunTrack track(jdStartUT, jdEndUT);
    return EventsIn(track, jdStartUT, jdEndUT, place);
}

SunEvents SunriseSunset(const CivilDate& date, double zoneHours, const GeoPlace& place)
{
    return SunriseSunsetDays(date, 1, zoneHours, place).front();
}

std::vector<SunEvents> SunriseSunsetDays(const CivilDate& first, int count, double zoneHours, const GeoPlace& place)
{
    if (count < 1)
        throw std::invalid_argument("SunriseSunsetDays: count must be at least 1");
    const double start = JulianDateAtMidnight(first) - zoneHours / 24.0;
    const SunTrack track(start, start + count);
    std::vector<SunEvents> days;
    days.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        days.push_back(EventsIn(track, start + k, start + k + 1, place));
    return days;
}

} // namespace tarameru::precise
