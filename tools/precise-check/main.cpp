// precise-check — how far the precise ephemeris stands from Swiss Ephemeris.
//
// Draws N random births (fixed seed): an instant uniformly in 1901-01-01 … 2050-12-31 UT, latitude up to 60°
// North or South, any longitude, the zone the nearest whole hour to the longitude (the local date is that
// zone's). For each it computes the ten bodies with ComputePositions and the same with Swiss Ephemeris 2.10
// (its data files; sidereal SE_SIDM_LAHIRI; apparent geocentric positions; SE_MEAN_NODE for Rahu; the
// ascendant of swe_houses_ex with the sidereal flag), and the sunrise and sunset of the local date with
// SunriseSunset and with swe_rise_trans_true_hor (the disc's centre, no refraction, the horizon 50′ below the
// true one, so the same 90°50′ zenith distance; Swiss Ephemeris takes the Sun topocentric). It prints, per
// body, the median and largest difference in arc seconds (and the largest up to 2024, and in °/day for the
// speeds), the Moon's split at the end of 2024 (after that both sides extrapolate ΔT, differently), and the sunrise and
// sunset differences in seconds, with the birth of each largest difference.
//
// Build and run (Debian packages libswe-dev, swe-basic-data, libnova-dev, liberfa-dev):
//   cmake -S tools/precise-check -B build-precise-check -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-precise-check -j2
//   build-precise-check/precise-check 12000
// Options: --pins prints Swiss Ephemeris' mean Lahiri ayanamsa, true ayanamsa and mean node at four instants
// (for tests/core/precise/ayanamsa_test.cpp) and stops; --seed S (default 1901); --rows K prints the first K births before
// 2025 with Swiss Ephemeris' values (longitudes, speeds, sunrise and sunset) as C++ table rows, for
// tests/core/precise/reference_test.cpp.
#include "core/precise/DeltaT.h"
#include "core/precise/Positions.h"
#include "core/precise/SunRiseSet.h"

#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace tarameru::precise;

constexpr std::array<const char*, kBodyCount> kNames{"Sun",     "Moon",   "Mercury", "Venus", "Mars",
                                                     "Jupiter", "Saturn", "Rahu",    "Ketu",  "Asc"};
// Targets in arc seconds (the Moon's up to 2024).
constexpr std::array<double, kBodyCount> kTarget{2.0, 3.0, 2.0, 2.0, 2.0, 2.0, 2.0, 1.0, 1.0, 5.0};
constexpr double kEventTargetSeconds = 5.0;
constexpr double kFirstJd = 2415385.5; // 1901-01-01 0h UT
constexpr double kLastJd = 2470172.5;  // 2051-01-01 0h UT
constexpr double kJd2025 = 2460676.5;

struct Birth {
    double jdUT;
    GeoPlace place;
    int zoneHours;
    CivilDate localDate;
};

Birth RandomBirth(std::mt19937_64& engine)
{
    // Uniform doubles from the raw 64-bit output, so that the births are the same on every system.
    const auto uniform = [&engine] { return static_cast<double>(engine() >> 11) * 0x1.0p-53; };
    Birth b{};
    b.jdUT = kFirstJd + uniform() * (kLastJd - kFirstJd);
    b.place.latitude = -60.0 + 120.0 * uniform();
    b.place.longitude = -180.0 + 360.0 * uniform();
    b.zoneHours = static_cast<int>(std::lround(b.place.longitude / 15.0));
    int year = 0, month = 0, day = 0;
    double hour = 0.0;
    swe_revjul(b.jdUT + b.zoneHours / 24.0, SE_GREG_CAL, &year, &month, &day, &hour);
    b.localDate = {year, month, day};
    return b;
}

struct Reference {
    std::array<double, kBodyCount> longitude{};
    std::array<double, kBodyCount> speed{};
    double sunrise = 0.0; // JD UT, 0 when none in the local day
    double sunset = 0.0;
};

double SwissEvent(double start, const GeoPlace& place, int kind)
{
    std::array<double, 3> geopos{place.longitude, place.latitude, 0.0};
    double when = 0.0;
    std::array<char, AS_MAXCH> error{};
    const int got = swe_rise_trans_true_hor(start, SE_SUN, nullptr, SEFLG_SWIEPH,
                                            kind | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION, geopos.data(), 0.0, 0.0,
                                            -50.0 / 60.0, &when, error.data());
    if (got == -1) {
        std::fprintf(stderr, "swe_rise_trans_true_hor: %s\n", error.data());
        std::exit(1);
    }
    return got == -2 ? 0.0 : when;
}

Reference SwissValues(const Birth& b)
{
    constexpr std::array<int, 8> bodies{SE_SUN,  SE_MOON,    SE_MERCURY, SE_VENUS,
                                        SE_MARS, SE_JUPITER, SE_SATURN,  SE_MEAN_NODE};
    Reference r;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        std::array<double, 6> xx{};
        std::array<char, AS_MAXCH> error{};
        const int got = swe_calc_ut(b.jdUT, bodies[i], SEFLG_SWIEPH | SEFLG_SIDEREAL | SEFLG_SPEED, xx.data(),
                                    error.data());
        if (got < 0 || (got & SEFLG_SWIEPH) == 0) {
            std::fprintf(stderr, "swe_calc_ut: %s (the data files of swe-basic-data are needed)\n", error.data());
            std::exit(1);
        }
        r.longitude[i] = xx[0];
        r.speed[i] = xx[3];
    }
    r.longitude[Index(Body::Ketu)] = std::fmod(r.longitude[Index(Body::Rahu)] + 180.0, 360.0);
    r.speed[Index(Body::Ketu)] = r.speed[Index(Body::Rahu)];
    std::array<double, 13> cusps{};
    std::array<double, 10> ascmc{};
    swe_houses_ex(b.jdUT, SEFLG_SIDEREAL, b.place.latitude, b.place.longitude, 'E', cusps.data(), ascmc.data());
    r.longitude[Index(Body::Ascendant)] = ascmc[0];

    const double start = JulianDateAtMidnight(b.localDate) - b.zoneHours / 24.0;
    const double rise = SwissEvent(start, b.place, SE_CALC_RISE);
    const double set = SwissEvent(start, b.place, SE_CALC_SET);
    r.sunrise = rise > 0.0 && rise < start + 1.0 ? rise : 0.0;
    r.sunset = set > 0.0 && set < start + 1.0 ? set : 0.0;
    return r;
}

double ArcSeconds(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0)) * 3600.0;
}

std::string BirthText(const Birth& b)
{
    int year = 0, month = 0, day = 0;
    double hour = 0.0;
    swe_revjul(b.jdUT, SE_GREG_CAL, &year, &month, &day, &hour);
    const int seconds = static_cast<int>(std::lround(hour * 3600.0));
    char text[160];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d UT %.3f%c %.3f%c (JD %.6f)", year, month, day,
                  seconds / 3600, seconds / 60 % 60, seconds % 60, std::fabs(b.place.latitude),
                  b.place.latitude < 0 ? 'S' : 'N', std::fabs(b.place.longitude), b.place.longitude < 0 ? 'W' : 'E',
                  b.jdUT);
    return text;
}

struct Stat {
    std::vector<double> values;
    double largest = 0.0;
    std::string where;
    void Add(double v, const Birth& b)
    {
        values.push_back(v);
        if (v > largest) {
            largest = v;
            where = BirthText(b);
        }
    }
    double Median()
    {
        if (values.empty())
            return 0.0;
        auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), mid, values.end());
        return *mid;
    }
};

// One row of kReference in tests/core/precise/reference_test.cpp.
void PrintRow(const Birth& b, const Reference& r)
{
    std::printf("    {%.6f, %.4f, %.4f, %d, {%d, %d, %d},\n     {", b.jdUT, b.place.latitude, b.place.longitude,
                b.zoneHours, b.localDate.year, b.localDate.month, b.localDate.day);
    for (std::size_t i = 0; i < kBodyCount; ++i)
        std::printf("%s%.6f", i == 0 ? "" : ", ", r.longitude[i]);
    std::printf("},\n     {");
    for (std::size_t i = 0; i < Index(Body::Ketu); ++i)
        std::printf("%s%.6f", i == 0 ? "" : ", ", r.speed[i]);
    std::printf("},\n     %.7f, %.7f},\n", r.sunrise, r.sunset);
}

} // namespace

int main(int argc, char** argv)
{
    long count = 12000;
    std::uint64_t seed = 1901;
    int rows = 0;
    bool pins = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--pins")
            pins = true;
        else if (arg == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--rows" && i + 1 < argc)
            rows = std::atoi(argv[++i]);
        else
            count = std::atol(argv[i]);
    }

    swe_set_ephe_path(nullptr); // the default search path, /usr/share/libswe/ephe on Debian
    swe_set_sid_mode(SE_SIDM_LAHIRI, 0.0, 0.0);

    if (pins) {
        // 1901-01-01 0h, 1956-03-21 0h, J2000.0, 2050-01-01 0h, all TT.
        for (const double jd : {2415385.5, 2435553.5, 2451545.0, 2469807.5}) {
            std::array<char, AS_MAXCH> error{};
            double mean = 0.0, trueAyanamsa = 0.0;
            swe_get_ayanamsa_ex(jd, SEFLG_SWIEPH | SEFLG_NONUT, &mean, error.data());
            swe_get_ayanamsa_ex(jd, SEFLG_SWIEPH, &trueAyanamsa, error.data());
            std::array<double, 6> node{};
            swe_calc(jd, SE_MEAN_NODE, SEFLG_SWIEPH | SEFLG_NONUT, node.data(), error.data());
            std::printf("    {%.1f, %.9f, %.9f, %.7f},\n", jd, mean, trueAyanamsa, node[0]);
        }
        return 0;
    }

    std::mt19937_64 engine{seed};
    std::array<Stat, kBodyCount> position, speed, observedYears;
    Stat moonLate, sunrise, sunset;
    long missingEvents = 0, eventMismatch = 0;
    for (long n = 0; n < count; ++n) {
        const Birth b = RandomBirth(engine);
        const Reference r = SwissValues(b);
        if (rows > 0 && b.jdUT < kJd2025) { // the rows stay in the years of observed ΔT
            PrintRow(b, r);
            --rows;
        }
        const Positions ours = ComputePositions(b.jdUT, b.place);
        for (std::size_t i = 0; i < kBodyCount; ++i) {
            const double diff = ArcSeconds(ours.body[i].longitude, r.longitude[i]);
            if (b.jdUT < kJd2025)
                observedYears[i].Add(diff, b);
            if (i == Index(Body::Moon) && b.jdUT >= kJd2025)
                moonLate.Add(diff, b);
            else
                position[i].Add(diff, b);
            if (i != Index(Body::Ascendant))
                speed[i].Add(std::fabs(ours.body[i].speed - r.speed[i]), b);
        }
        const SunEvents events = SunriseSunset(b.localDate, b.zoneHours, b.place);
        const auto compare = [&](const std::optional<double>& mine, double theirs, Stat& stat) {
            if (mine && theirs > 0.0)
                stat.Add(std::fabs(*mine - theirs) * 86400.0, b);
            else if (mine.has_value() != (theirs > 0.0))
                ++eventMismatch;
            else
                ++missingEvents;
        };
        compare(events.sunrise, r.sunrise, sunrise);
        compare(events.sunset, r.sunset, sunset);
    }

    std::printf("%ld births, seed %llu, reference: Swiss Ephemeris %s (data files), sidereal Lahiri\n", count,
                static_cast<unsigned long long>(seed), swe_version(std::array<char, AS_MAXCH>{}.data()));
    std::printf("%-9s %9s %9s %8s %9s  %11s %11s  %s\n", "body", "median\"", "largest\"", "target\"", "to 2024\"",
                "speed med", "speed max", "largest at");
    bool within = true;
    for (std::size_t i = 0; i < kBodyCount; ++i) {
        const bool ok = position[i].largest <= kTarget[i];
        within = within && ok;
        char speedText[64] = "          -            -";
        if (i != Index(Body::Ascendant))
            std::snprintf(speedText, sizeof speedText, "%11.7f %11.7f", speed[i].Median(), speed[i].largest);
        std::printf("%-9s %9.3f %9.3f %8.1f %9.3f  %s  %s%s%s\n", kNames[i], position[i].Median(), position[i].largest,
                    kTarget[i], observedYears[i].largest, speedText, position[i].where.c_str(),
                    i == Index(Body::Moon) ? " (to 2024)" : "", ok ? "" : "  (over the target)");
    }
    std::printf("%-9s %9.3f %9.3f %8s %9s  %23s  %s (2025 on)\n", "Moon", moonLate.Median(), moonLate.largest, "-", "",
                "", moonLate.where.c_str());
    for (auto [name, stat] : {std::pair<const char*, Stat*>{"sunrise", &sunrise}, {"sunset", &sunset}}) {
        const bool ok = stat->largest <= kEventTargetSeconds;
        within = within && ok;
        std::printf("%-9s %8.3fs %8.3fs %7.1fs %9s  %23s  %s%s\n", name, stat->Median(), stat->largest,
                    kEventTargetSeconds, "", "", stat->where.c_str(), ok ? "" : "  (over the target)");
    }
    std::printf("events compared %zu; none on both sides %ld; found on one side only %ld\n",
                sunrise.values.size() + sunset.values.size(), missingEvents, eventMismatch);
    std::printf("ΔT (s), ours − Swiss Ephemeris:");
    for (int year : {1901, 1925, 1950, 1975, 2000, 2020, 2024, 2025, 2030, 2040, 2050}) {
        const double jd = swe_julday(year, 7, 1, 0.0, SE_GREG_CAL);
        std::printf(" %d %+.2f", year, DeltaTSeconds(jd) - swe_deltat(jd) * 86400.0);
    }
    std::printf("\n");
    swe_close();
    return within && eventMismatch == 0 ? 0 : 1;
}
