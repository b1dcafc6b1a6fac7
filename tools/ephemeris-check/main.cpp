// ephemeris-check — how far the chart's ephemeris stands from Swiss Ephemeris.
//
// Draws N random births (fixed seed: 1 January 1901 … 31 December 2050, latitude up to 60° North or
// South, any longitude, any of the 71 zones, daylight saving on a quarter of them), computes the ten
// chart bodies with the ascendant, Moon and planet steps, and the same bodies with Swiss Ephemeris
// (sidereal, Lahiri, SE_SIDM_LAHIRI; apparent geocentric positions; the mean node for Rahu; the
// ascendant from swe_houses_ex with the sidereal flag) at the same universal instant. It prints the
// largest difference per body in arc minutes, with the birth where it occurred, and the bound the
// methods are expected to keep.
//
// Build and run (Debian packages libswe-dev and swe-basic-data; without the data files Swiss
// Ephemeris falls back to its built-in Moshier theory, which is also good enough):
//   cmake -S tools/ephemeris-check -B build-ephemeris-check -G Ninja
//   cmake --build build-ephemeris-check
//   build-ephemeris-check/ephemeris-check 12000
// Options: --seed S (default 1901), --rows K (print the first K births and Swiss Ephemeris' values
// as C++ table rows, for tests/core/astro/reference_test.cpp).
#include "core/base/Records.h"
#include "core/format/Names.h"
#include "core/astro/Ascendant.h"
#include "core/astro/Moon.h"
#include "core/astro/Planets.h"
#include "core/input/TimeZones.h"

#include <swephexp.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

namespace {

using namespace tarameru;

// Expected bounds in arc minutes, body order (Ketu follows Rahu).
constexpr std::array<double, kBodyCount> kBound{1.0, 3.5, 2.0, 2.0, 6.0, 12.0, 13.0, 0.5, 0.5, 1.5};

struct Draw {
    std::mt19937_64 engine;
    // Whole numbers lo … hi; the engine's output is fixed by the standard, unlike the library's
    // distributions, so the births are the same on every system.
    int Int(int lo, int hi) { return lo + static_cast<int>(engine() % static_cast<std::uint64_t>(hi - lo + 1)); }
};

int DaysInMonth(int year, int month)
{
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
}

BirthData RandomBirth(Draw& draw)
{
    BirthData b;
    b.year = draw.Int(1901, 2050);
    b.month = draw.Int(1, 12);
    b.day = draw.Int(1, DaysInMonth(b.year, b.month));
    b.hour = draw.Int(0, 23);
    b.minute = draw.Int(0, 59);
    b.second = draw.Int(0, 59);
    const int latMinutes = draw.Int(0, 60 * 60); // up to 60° 00′
    b.latDegrees = latMinutes / 60;
    b.latMinutes = latMinutes % 60;
    b.latSouth = draw.Int(0, 1) == 1;
    const int lonMinutes = draw.Int(0, 180 * 60 - 1);
    b.lonDegrees = lonMinutes / 60;
    b.lonMinutes = lonMinutes % 60;
    b.lonEast = draw.Int(0, 1) == 1;
    const ZonePair zone = Zone_Calculation(draw.Int(0, kTimeZoneCount - 1)).value();
    b.zoneHours = zone.zoneHours;
    b.zoneMinutes = zone.zoneMinutes;
    b.dst = draw.Int(0, 3) == 0;
    return b;
}

// The Julian Date (UT) of the birth: the local clock to the minute, plus the West-positive zone,
// less the daylight-saving hour.
double UniversalJulianDate(const BirthData& b)
{
    const double hours = b.hour + b.minute / 60.0 + b.zoneHours + b.zoneMinutes / 60.0 - (b.dst ? 1.0 : 0.0);
    return swe_julday(b.year, b.month, b.day, 0.0, SE_GREG_CAL) + hours / 24.0;
}

struct Reference {
    std::array<double, kBodyCount> longitude{};
    bool usedDataFiles = true;
};

Reference SwissPositions(const BirthData& b)
{
    const double jd = UniversalJulianDate(b);
    constexpr std::array<int, 8> bodies{SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN,
                                        SE_MEAN_NODE};
    constexpr int flags = SEFLG_SWIEPH | SEFLG_SIDEREAL;
    Reference r;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        std::array<double, 6> xx{};
        std::array<char, AS_MAXCH> error{};
        const int got = swe_calc_ut(jd, bodies[i], flags, xx.data(), error.data());
        if (got < 0) {
            std::fprintf(stderr, "swe_calc_ut: %s\n", error.data());
            std::exit(1);
        }
        if ((got & SEFLG_SWIEPH) == 0)
            r.usedDataFiles = false;
        r.longitude[i] = xx[0];
    }
    r.longitude[Index(Body::Ketu)] = std::fmod(r.longitude[Index(Body::Rahu)] + 180.0, 360.0);
    std::array<double, 13> cusps{};
    std::array<double, 10> ascmc{};
    const double eastLongitude = (b.lonDegrees + b.lonMinutes / 60.0) * (b.lonEast ? 1.0 : -1.0);
    const double latitude = (b.latDegrees + b.latMinutes / 60.0) * (b.latSouth ? -1.0 : 1.0);
    swe_houses_ex(jd, SEFLG_SIDEREAL, latitude, eastLongitude, 'E', cusps.data(), ascmc.data());
    r.longitude[Index(Body::Ascendant)] = ascmc[0];
    return r;
}

std::array<double, kBodyCount> OurPositions(const BirthData& b)
{
    const AscendantStep asc = ComputeAscendant(b);
    const MoonStep moon = ComputeMoon(b);
    return ComputePlanetPositions(PlanetMode::Birth, b.birthInstant(), b, asc, moon).bodyLongitude.values;
}

// Arc minutes between two longitudes, the short way round.
double DifferenceArcMinutes(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0)) * 60.0;
}

std::string BirthText(const BirthData& b)
{
    char text[160];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d zone %+d:%02d%s %d°%02d'%c %d°%02d'%c", b.year, b.month,
                  b.day, b.hour, b.minute, b.zoneHours, std::abs(b.zoneMinutes), b.dst ? " dst" : "", b.latDegrees,
                  b.latMinutes, b.latSouth ? 'S' : 'N', b.lonDegrees, b.lonMinutes, b.lonEast ? 'E' : 'W');
    return text;
}

void PrintRow(const BirthData& b, const Reference& r)
{
    std::printf("    {%d, %d, %d, %d, %d, %d, %d, %s, %d, %d, %s, %d, %d, %s,\n     {", b.year, b.month, b.day, b.hour,
                b.minute, b.latDegrees, b.latMinutes, b.latSouth ? "true" : "false", b.lonDegrees, b.lonMinutes,
                b.lonEast ? "true" : "false", b.zoneHours, b.zoneMinutes, b.dst ? "true" : "false");
    for (int i = 0; i < kBodyCount; ++i)
        std::printf("%s%.4f", i == 0 ? "" : ", ", r.longitude[static_cast<std::size_t>(i)]);
    std::printf("}},\n");
}

} // namespace

int main(int argc, char** argv)
{
    long count = 12000;
    std::uint64_t seed = 1901;
    int rows = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--rows" && i + 1 < argc)
            rows = std::atoi(argv[++i]);
        else
            count = std::atol(argv[i]);
    }

    swe_set_ephe_path(nullptr); // the default search path, /usr/share/libswe/ephe on Debian
    swe_set_sid_mode(SE_SIDM_LAHIRI, 0.0, 0.0);

    Draw draw{std::mt19937_64{seed}};
    std::array<double, kBodyCount> largest{};
    std::array<double, kBodyCount> sum{};
    std::array<std::string, kBodyCount> where{};
    bool allDataFiles = true;
    for (long n = 0; n < count; ++n) {
        const BirthData b = RandomBirth(draw);
        const Reference r = SwissPositions(b);
        allDataFiles = allDataFiles && r.usedDataFiles;
        if (n < rows)
            PrintRow(b, r);
        const std::array<double, kBodyCount> ours = OurPositions(b);
        for (std::size_t i = 0; i < kBodyCount; ++i) {
            const double diff = DifferenceArcMinutes(ours[i], r.longitude[i]);
            sum[i] += diff;
            if (diff > largest[i]) {
                largest[i] = diff;
                where[i] = BirthText(b);
            }
        }
    }
    swe_close();

    std::printf("%ld births, seed %llu, reference: Swiss Ephemeris %s, sidereal Lahiri\n", count,
                static_cast<unsigned long long>(seed), allDataFiles ? "data files" : "Moshier (built in)");
    std::printf("%-8s %10s %10s %8s  %s\n", "body", "largest'", "mean'", "bound'", "largest at");
    bool within = true;
    for (std::size_t i = 0; i < kBodyCount; ++i) {
        const bool ok = largest[i] <= kBound[i];
        within = within && ok;
        std::printf("%-8s %10.3f %10.3f %8.1f  %s%s\n", std::string(bodyNames[i]).c_str(), largest[i],
                    sum[i] / static_cast<double>(count), kBound[i], where[i].c_str(), ok ? "" : "  (over the bound)");
    }
    return within ? 0 : 1;
}
