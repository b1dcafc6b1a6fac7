// pinned-charts — Swiss Ephemeris' values for the births of tests/core/chart/pinned_charts_test.cpp.
//
// For each birth (local clock, the zone row's West-positive pair, the daylight-saving hour) it prints:
//  - the ten chart bodies at the birth minute: sidereal Lahiri (SE_SIDM_LAHIRI) apparent geocentric
//    longitudes, the mean node for Rahu, Ketu opposite, the ascendant of swe_houses_ex; the sign
//    index of each; the sign of the longitude speed of Mercury … Saturn (negative: retrograde);
//  - sunrise and sunset (upper limb, standard refraction) of the day before, the birth date and the
//    day after, on the birth's clock; where the Sun does not rise or set, the meridian transit
//    ∓ 6 hours, flagged;
//  - the sunrise the day is counted from (the birth date's when the birth is at or after it, else
//    the day before's), the whole minutes from it to the birth, and the Sun there.
// Nothing of the program is used, so the values check it from outside.
//
// Build and run (Debian packages libswe-dev and swe-basic-data):
//   cmake -S tools/pinned-charts -B build-pinned-charts -G Ninja
//   cmake --build build-pinned-charts
//   build-pinned-charts/pinned-charts
#include <swephexp.h>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

struct Birth {
    const char* what;
    int year, month, day, hour, minute, second;
    double latitude;  // degrees, North positive
    double longitude; // degrees, East positive
    double clockEast; // hours the clock runs ahead of UT, daylight saving included
};

// The births of the pinned test: latitude and longitude are the whole degrees and minutes typed.
constexpr Birth kBirths[] = {
    {"night, New Delhi", 2000, 1, 1, 21, 0, 0, 28 + 36 / 60.0, 77 + 12 / 60.0, 5.5},
    {"pre-dawn, New Delhi", 1975, 3, 8, 4, 30, 15, 28 + 36 / 60.0, 77 + 12 / 60.0, 5.5},
    {"south and east, Sydney", 1980, 1, 1, 7, 5, 0, -(33 + 52 / 60.0), 151 + 12 / 60.0, 10.0 + 1.0},
    {"south and west, Buenos Aires", 1961, 11, 21, 16, 49, 30, -(34 + 36 / 60.0), -(58 + 22 / 60.0), -3.0},
    {"polar day, Tromso", 1990, 6, 21, 12, 0, 0, 69 + 39 / 60.0, 18 + 57 / 60.0, 1.0},
    {"retrograde, New Delhi", 2020, 7, 1, 12, 0, 0, 28 + 36 / 60.0, 77 + 12 / 60.0, 5.5},
};

// Julian Date (UT) of a clock reading.
double JulianDate(const Birth& b, int dayOffset, double clockHours)
{
    return swe_julday(b.year, b.month, b.day, 0.0, SE_GREG_CAL) + dayOffset + (clockHours - b.clockEast) / 24.0;
}

// "YYYY-MM-DD HH:MM" on the birth's clock, the seconds cut off.
void PrintClock(double jd, const Birth& b)
{
    int y = 0, m = 0, d = 0;
    double hours = 0.0;
    swe_revjul(jd + b.clockEast / 24.0 + 1e-9, SE_GREG_CAL, &y, &m, &d, &hours);
    const long minutes = static_cast<long>(hours * 60.0);
    std::printf("%04d-%02d-%02d %02ld:%02ld", y, m, d, minutes / 60, minutes % 60);
}

double Sidereal(double jd, int body, double* speed = nullptr)
{
    std::array<double, 6> xx{};
    std::array<char, AS_MAXCH> error{};
    if (swe_calc_ut(jd, body, SEFLG_SWIEPH | SEFLG_SIDEREAL | SEFLG_SPEED, xx.data(), error.data()) < 0)
        std::fprintf(stderr, "swe_calc_ut: %s\n", error.data());
    if (speed)
        *speed = xx[3];
    return xx[0];
}

struct Event {
    double jd;
    bool substituted;
};

// Sunrise (rise) or sunset of the local date birth + dayOffset.
Event SunEvent(const Birth& b, int dayOffset, bool rise)
{
    std::array<double, 3> geo{b.longitude, b.latitude, 0.0};
    std::array<char, AS_MAXCH> error{};
    const double midnight = JulianDate(b, dayOffset, 0.0);
    double t = 0.0;
    const int got = swe_rise_trans(midnight, SE_SUN, nullptr, SEFLG_SWIEPH, rise ? SE_CALC_RISE : SE_CALC_SET,
                                   geo.data(), 1013.25, 15.0, &t, error.data());
    if (got == 0 && t < midnight + 1.0)
        return {t, false};
    double transit = 0.0;
    swe_rise_trans(midnight, SE_SUN, nullptr, SEFLG_SWIEPH, SE_CALC_MTRANSIT, geo.data(), 1013.25, 15.0, &transit,
                   error.data());
    return {transit + (rise ? -0.25 : 0.25), true};
}

} // namespace

int main()
{
    swe_set_ephe_path(nullptr);
    swe_set_sid_mode(SE_SIDM_LAHIRI, 0.0, 0.0);
    constexpr std::array<int, 7> planets{SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN};
    constexpr const char* kNames[] = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Rahu", "Ketu",
                                      "Asc"};
    for (const Birth& b : kBirths) {
        std::printf("== %s\n", b.what);
        // The program counts the birth to the whole minute.
        const double jd = JulianDate(b, 0, b.hour + b.minute / 60.0);
        std::array<double, 10> longitude{};
        std::array<double, 10> speed{};
        for (std::size_t i = 0; i < planets.size(); ++i)
            longitude[i] = Sidereal(jd, planets[i], &speed[i]);
        longitude[7] = Sidereal(jd, SE_MEAN_NODE);
        longitude[8] = std::fmod(longitude[7] + 180.0, 360.0);
        std::array<double, 13> cusps{};
        std::array<double, 10> ascmc{};
        swe_houses_ex(jd, SEFLG_SIDEREAL, b.latitude, b.longitude, 'E', cusps.data(), ascmc.data());
        longitude[9] = ascmc[0];
        for (std::size_t i = 0; i < longitude.size(); ++i) {
            std::printf("  %-8s %9.4f  sign %2d", kNames[i], longitude[i], static_cast<int>(longitude[i] / 30.0));
            if (i >= 2 && i <= 6)
                std::printf("  %s", speed[i] < 0.0 ? "retrograde" : "direct");
            std::printf("\n");
        }
        std::array<Event, 3> rises{}, sets{};
        for (int d = 0; d < 3; ++d) {
            rises[static_cast<std::size_t>(d)] = SunEvent(b, d - 1, true);
            sets[static_cast<std::size_t>(d)] = SunEvent(b, d - 1, false);
            std::printf("  day %+d  sunrise ", d - 1);
            PrintClock(rises[static_cast<std::size_t>(d)].jd, b);
            std::printf("%s  sunset ", rises[static_cast<std::size_t>(d)].substituted ? " (transit - 6 h)" : "");
            PrintClock(sets[static_cast<std::size_t>(d)].jd, b);
            std::printf("%s\n", sets[static_cast<std::size_t>(d)].substituted ? " (transit + 6 h)" : "");
        }
        const double birth = JulianDate(b, 0, b.hour + b.minute / 60.0 + b.second / 3600.0);
        const Event reference = birth >= rises[1].jd ? rises[1] : rises[0];
        const long minutes = static_cast<long>(std::floor(birth * 1440.0 + 1e-6) - std::floor(reference.jd * 1440.0 + 1e-6));
        const double sun = Sidereal(reference.jd, SE_SUN);
        std::printf("  counted from ");
        PrintClock(reference.jd, b);
        std::printf(", %ld minutes; Sun there %.4f\n", minutes, sun);
        std::printf("  Ghati %.4f  Hora %.4f  Bhava %.4f\n", std::fmod(sun + 1.25 * minutes, 360.0),
                    std::fmod(sun + 0.5 * minutes, 360.0), std::fmod(sun + 0.25 * minutes, 360.0));
    }
    swe_close();
    return 0;
}
