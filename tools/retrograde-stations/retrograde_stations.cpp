// retrograde-stations: generator of the compiled-in retrograde station table.
//
// For Mercury, Venus, Mars, Jupiter and Saturn it finds every retrograde period whose retrograde
// station falls in the Universal Time years 1900 … 2050, as the pair (retrograde station, following
// direct station), each moment in Universal Time rounded to the nearest minute, and writes them as
// constexpr arrays to src/core/astro/RetrogradeStations.generated.cpp.
//
// A station is a zero of the rate of the planet's apparent geocentric ecliptic longitude, referred
// to the true equinox and ecliptic of date (light-time, aberration and nutation included: the
// default frame of the Swiss Ephemeris). It is bracketed by scanning the longitude rate that
// swe_calc_ut returns (SEFLG_SPEED) in half-day steps, and bisected to 1e-9 day. The ephemeris is
// the JPL-based compressed file set of Debian's swe-basic-data (sepl_18.se1); the tool stops if the
// library falls back to another ephemeris. Universal Time uses the library's built-in ΔT model.
//
// A few rows are fixed verbatim from the reference station list that the chart has always used
// (`fixedRows` below): the first and last period of every planet and three periods that decide
// well-known dates. That list was computed with a less precise ephemeris, so the modern moments
// differ from them by minutes (Saturn's direct station of September 1901 by hours); the tool writes
// the fixed moments over the generated ones of the same periods and reports the differences.
//
// --compare runs a second, independent computation — Moshier's analytical ephemeris (SEFLG_MOSEPH)
// instead of the files, the rate taken as a centred difference of longitudes (±15 min) instead of
// the library's rate, found in one-day scan steps — and reports how many station moments of the two
// differ by more than a minute.
//
// Nothing of the program links the Swiss Ephemeris; only this tool needs it. To regenerate, from
// the repository root (needs the Debian packages libswe-dev and swe-basic-data):
//
//   bash tools/retrograde-stations/regenerate.sh
//
// which runs
//
//   mkdir -p build-tools
//   g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic tools/retrograde-stations/retrograde_stations.cpp
//       $(pkg-config --cflags --libs swe) -o build-tools/retrograde-stations     (one line)
//   build-tools/retrograde-stations --write src/core/astro/RetrogradeStations.generated.cpp
//   build-tools/retrograde-stations --compare
//
// Options: --ephe DIR sets the ephemeris folder (default /usr/share/libswe/ephe).
#include <swephexp.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono;

// ---- Universal Time moments to the minute ----------------------------------------------------

constexpr double kUnixEpochJd = 2440587.5; // JD of 1970-01-01 00:00 UT

struct Moment {
    int year, month, day, hour, minute;
    friend bool operator==(const Moment&, const Moment&) = default;
};

long long MinutesOfJd(double jdUt)
{
    return std::llround((jdUt - kUnixEpochJd) * 1440.0);
}

Moment MomentOfMinutes(long long minutesSinceEpoch)
{
    const sys_time<minutes> t{minutes{minutesSinceEpoch}};
    const auto d = floor<days>(t);
    const year_month_day ymd{d};
    const hh_mm_ss hms{t - d};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(hms.hours().count()),
            static_cast<int>(hms.minutes().count())};
}

long long MinutesOfMoment(const Moment& m)
{
    const sys_days d{year{m.year} / month{static_cast<unsigned>(m.month)} / day{static_cast<unsigned>(m.day)}};
    return duration_cast<minutes>(d.time_since_epoch()).count() + m.hour * 60LL + m.minute;
}

double JdOfCivil(int y, int mo, int d)
{
    const sys_days day{year{y} / month{static_cast<unsigned>(mo)} / std::chrono::day{static_cast<unsigned>(d)}};
    return kUnixEpochJd + static_cast<double>(day.time_since_epoch().count());
}

std::string RecordText(const Moment& m)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%d,%d,%d,%d,%d,", m.month, m.day, m.year, m.hour, m.minute);
    return buffer;
}

// ---- station search ----------------------------------------------------------------------------

struct Planet {
    int sweNumber;
    const char* name;     // as in the program's body names
    const char* variable; // name of the generated array
};
constexpr std::array<Planet, 5> planets{{{SE_MERCURY, "Mercury", "mercuryPeriods"},
                                         {SE_VENUS, "Venus", "venusPeriods"},
                                         {SE_MARS, "Mars", "marsPeriods"},
                                         {SE_JUPITER, "Jupiter", "jupiterPeriods"},
                                         {SE_SATURN, "Saturn", "saturnPeriods"}}};

struct Station {
    double jdUt;
    bool retrograde; // true: direct → retrograde; false: retrograde → direct
};

[[noreturn]] void Fail(const std::string& message)
{
    std::cerr << "retrograde-stations: " << message << '\n';
    std::exit(1);
}

// Longitude rate in degrees per day from the ephemeris files (SEFLG_SPEED).
double FileRate(int planet, double jdUt)
{
    double xx[6];
    char serr[AS_MAXCH] = "";
    const int32 flags = SEFLG_SWIEPH | SEFLG_SPEED;
    const int32 got = swe_calc_ut(jdUt, planet, flags, xx, serr);
    if (got < 0)
        Fail(std::string("swe_calc_ut failed: ") + serr);
    if ((got & SEFLG_SWIEPH) == 0)
        Fail("the ephemeris files were not found (the library fell back to another ephemeris); "
             "install swe-basic-data or pass --ephe DIR");
    return xx[3];
}

// Longitude rate in degrees per day from Moshier's analytical ephemeris, as the centred difference
// of two longitudes 15 minutes either side.
double MoshierRate(int planet, double jdUt)
{
    constexpr double h = 1.0 / 96.0;
    double before[6];
    double after[6];
    char serr[AS_MAXCH] = "";
    if (swe_calc_ut(jdUt - h, planet, SEFLG_MOSEPH, before, serr) < 0
        || swe_calc_ut(jdUt + h, planet, SEFLG_MOSEPH, after, serr) < 0)
        Fail(std::string("swe_calc_ut (Moshier) failed: ") + serr);
    double difference = after[0] - before[0];
    if (difference > 180.0)
        difference -= 360.0;
    if (difference < -180.0)
        difference += 360.0;
    return difference / (2.0 * h);
}

// Every zero of rate(t) between jdFrom and jdTo: scan in `step` days, then bisect each bracket.
template <typename Rate>
std::vector<Station> FindStations(Rate rate, double jdFrom, double jdTo, double step)
{
    std::vector<Station> stations;
    double t0 = jdFrom;
    double r0 = rate(t0);
    while (t0 < jdTo) {
        const double t1 = t0 + step;
        const double r1 = rate(t1);
        if ((r0 > 0.0) != (r1 > 0.0)) {
            double lo = t0;
            double hi = t1;
            const bool loPositive = r0 > 0.0;
            while (hi - lo > 1e-9) {
                const double mid = 0.5 * (lo + hi);
                if ((rate(mid) > 0.0) == loPositive)
                    lo = mid;
                else
                    hi = mid;
            }
            stations.push_back({0.5 * (lo + hi), loPositive});
        }
        t0 = t1;
        r0 = r1;
    }
    return stations;
}

struct Period {
    Station retrograde;
    Station direct;
};

// The periods whose retrograde station falls (to the minute, in UT) in the years 1900 … 2050.
std::vector<Period> PeriodsInSpan(const std::vector<Station>& stations)
{
    std::vector<Period> periods;
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        if (!stations[i].retrograde)
            continue;
        if (stations[i + 1].retrograde)
            Fail("two retrograde stations without a direct station between them");
        const int y = MomentOfMinutes(MinutesOfJd(stations[i].jdUt)).year;
        if (y >= 1900 && y <= 2050)
            periods.push_back({stations[i], stations[i + 1]});
    }
    return periods;
}

// Searches from October 1899 to March 2052: wide enough that the first and last periods of the
// span are bracketed on both sides for every planet.
std::vector<Period> FilePeriods(int planet)
{
    return PeriodsInSpan(FindStations([planet](double t) { return FileRate(planet, t); }, JdOfCivil(1899, 10, 1),
                                      JdOfCivil(2052, 3, 1), 0.5));
}

std::vector<Period> MoshierPeriods(int planet)
{
    return PeriodsInSpan(FindStations([planet](double t) { return MoshierRate(planet, t); },
                                      JdOfCivil(1899, 10, 1) + 0.3, JdOfCivil(2052, 3, 1), 1.0));
}

// ---- fixed rows ---------------------------------------------------------------------------------

// Periods of the reference station list kept verbatim, as its records read ("month,day,year,hour,
// minute,", Universal Time).
struct FixedRow {
    int planet; // index into `planets`
    const char* retrograde;
    const char* direct;
};
constexpr FixedRow fixedRows[] = {
    {0, "3,15,1900,13,19,", "4,7,1900,18,42,"},    {0, "12,19,2016,10,49,", "1,8,2017,9,39,"},
    {0, "12,1,2050,17,17,", "12,21,2050,11,33,"},  {1, "6,16,1900,22,56,", "7,30,1900,2,44,"},
    {1, "9,25,2050,22,15,", "11,6,2050,19,4,"},    {2, "1,13,1901,6,16,", "4,4,1901,7,21,"},
    {2, "7,15,2050,5,50,", "9,13,2050,9,41,"},     {3, "3,27,1900,20,39,", "7,29,1900,1,35,"},
    {3, "4,30,1901,20,16,", "8,30,1901,20,59,"},   {3, "12,21,2050,13,21,", "4,21,2051,23,46,"},
    {4, "4,14,1900,6,2,", "9,2,1900,14,39,"},      {4, "4,26,1901,3,57,", "9,14,1901,0,9,"},
    {4, "5,18,2050,13,6,", "10,6,2050,11,5,"},
};

Moment ParseRecord(std::string_view text)
{
    Moment m{};
    int* fields[] = {&m.month, &m.day, &m.year, &m.hour, &m.minute};
    std::size_t position = 0;
    for (int* field : fields) {
        const std::size_t comma = text.find(',', position);
        if (comma == std::string_view::npos)
            Fail("bad fixed record " + std::string(text));
        *field = std::stoi(std::string(text.substr(position, comma - position)));
        position = comma + 1;
    }
    return m;
}

// ---- output -------------------------------------------------------------------------------------

struct Row {
    Moment retrograde;
    Moment direct;
    bool fixed = false;
};

std::vector<Row> TableOf(int planetIndex, const std::vector<Period>& periods)
{
    std::vector<Row> rows;
    for (const Period& p : periods)
        rows.push_back({MomentOfMinutes(MinutesOfJd(p.retrograde.jdUt)), MomentOfMinutes(MinutesOfJd(p.direct.jdUt))});
    for (const FixedRow& f : fixedRows) {
        if (f.planet != planetIndex)
            continue;
        const Moment r = ParseRecord(f.retrograde);
        const Moment d = ParseRecord(f.direct);
        auto nearest = std::min_element(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
            return std::llabs(MinutesOfMoment(a.retrograde) - MinutesOfMoment(r))
                 < std::llabs(MinutesOfMoment(b.retrograde) - MinutesOfMoment(r));
        });
        const long long dr = MinutesOfMoment(r) - MinutesOfMoment(nearest->retrograde);
        const long long dd = MinutesOfMoment(d) - MinutesOfMoment(nearest->direct);
        if (std::llabs(dr) > 1440 || std::llabs(dd) > 1440)
            Fail(std::string("fixed row of ") + planets[static_cast<std::size_t>(planetIndex)].name + " " + f.retrograde
                 + " matches no computed period");
        std::cerr << planets[static_cast<std::size_t>(planetIndex)].name << ": fixed row " << f.retrograde << " – "
                  << f.direct << " (ephemeris " << RecordText(nearest->retrograde) << " – " << RecordText(nearest->direct)
                  << ") differs by " << dr << " and " << dd << " min\n";
        *nearest = {r, d, true};
    }
    return rows;
}

void WriteMoment(std::ostream& out, const Moment& m)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "{%d, %2d, %2d, %2d, %2d}", m.year, m.month, m.day, m.hour, m.minute);
    out << buffer;
}

void WriteTable(const std::string& path)
{
    std::ostringstream out;
    out << "// Generated by tools/retrograde-stations — do not edit by hand. Regenerate from the repository root with\n"
           "//   bash tools/retrograde-stations/regenerate.sh\n"
           "//\n"
           "// Retrograde periods of Mercury … Saturn whose retrograde station falls in the years 1900 … 2050:\n"
           "// the moment the apparent geocentric ecliptic longitude (true equinox of date) stops and turns\n"
           "// retrograde, and the moment it turns direct again, in Universal Time to the nearest minute.\n"
           "// Rows marked \"fixed\" are kept verbatim from the reference station list.\n"
           "#include \"solar/RetrogradeStations.h\"\n"
           "\n"
           "namespace tarameru {\n"
           "namespace {\n";
    for (std::size_t i = 0; i < planets.size(); ++i) {
        const std::vector<Row> rows = TableOf(static_cast<int>(i), FilePeriods(planets[i].sweNumber));
        out << "\n// " << planets[i].name << ", " << rows.size() << " periods.\n"
            << "//  retrograde station (UT)      direct station (UT)\n"
            << "//  year  mo  dd  hh  mm         year  mo  dd  hh  mm\n"
            << "constexpr RetrogradePeriod " << planets[i].variable << "[] = {\n";
        for (const Row& row : rows) {
            out << "    {";
            WriteMoment(out, row.retrograde);
            out << ", ";
            WriteMoment(out, row.direct);
            out << "},";
            if (row.fixed)
                out << " // fixed";
            out << '\n';
        }
        out << "};\n";
    }
    out << "\n} // namespace\n\n";
    for (const Planet& p : planets)
        out << "std::span<const RetrogradePeriod> Load" << p.name << "Stations()\n{\n    return " << p.variable
            << ";\n}\n\n";
    out << "} // namespace tarameru\n";

    std::ofstream file(path, std::ios::binary);
    if (!file)
        Fail("cannot write " + path);
    file << out.str();
    if (!file.flush())
        Fail("writing " + path + " failed");
    std::cerr << "wrote " << path << '\n';
}

void Compare()
{
    int total = 0;
    int overMinute = 0;
    int roundedDiffer = 0;
    int datesDiffer = 0;
    std::array<std::vector<Period>, planets.size()> second;
    for (std::size_t k = 0; k < planets.size(); ++k) {
        const Planet& p = planets[k];
        const std::vector<Period> a = FilePeriods(p.sweNumber);
        second[k] = MoshierPeriods(p.sweNumber);
        const std::vector<Period>& b = second[k];
        if (a.size() != b.size())
            Fail(std::string(p.name) + ": the two computations find different numbers of periods");
        double worst = 0.0;
        int planetOver = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            for (const auto& [sa, sb] : {std::pair{a[i].retrograde, b[i].retrograde}, std::pair{a[i].direct, b[i].direct}}) {
                const double differenceMinutes = std::fabs(sa.jdUt - sb.jdUt) * 1440.0;
                ++total;
                worst = std::max(worst, differenceMinutes);
                if (differenceMinutes > 1.0) {
                    ++planetOver;
                    ++overMinute;
                }
                const Moment ma = MomentOfMinutes(MinutesOfJd(sa.jdUt));
                const Moment mb = MomentOfMinutes(MinutesOfJd(sb.jdUt));
                if (!(ma == mb))
                    ++roundedDiffer;
                if (ma.year != mb.year || ma.month != mb.month || ma.day != mb.day)
                    ++datesDiffer;
            }
        }
        std::printf("%-8s %3zu periods, largest difference %.2f min, %d stations differ by more than a minute\n", p.name,
                    a.size(), worst, planetOver);
    }
    std::printf("all: %d stations, %d differ by more than a minute, %d differ in the rounded minute, "
                "%d in the calendar date\n",
                total, overMinute, roundedDiffer, datesDiffer);

    // The fixed rows against the second computation.
    int fixedMoments = 0;
    int fixedOver = 0;
    for (const FixedRow& f : fixedRows) {
        const std::vector<Period>& b = second[static_cast<std::size_t>(f.planet)];
        for (const auto& [text, direct] : {std::pair{f.retrograde, false}, std::pair{f.direct, true}}) {
            const double fixedMinutes = static_cast<double>(MinutesOfMoment(ParseRecord(text)));
            double nearest = 1e18;
            for (const Period& p : b) {
                const double jd = direct ? p.direct.jdUt : p.retrograde.jdUt;
                nearest = std::min(nearest, std::fabs((jd - kUnixEpochJd) * 1440.0 - fixedMinutes));
            }
            ++fixedMoments;
            if (nearest > 1.0)
                ++fixedOver;
        }
    }
    std::printf("fixed rows: %d of %d moments differ from the second computation by more than a minute\n", fixedOver,
                fixedMoments);
}

} // namespace

int main(int argc, char** argv)
{
    std::string ephe = "/usr/share/libswe/ephe";
    std::string writePath;
    bool compare = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--ephe" && i + 1 < argc)
            ephe = argv[++i];
        else if (arg == "--write" && i + 1 < argc)
            writePath = argv[++i];
        else if (arg == "--compare")
            compare = true;
        else {
            std::cerr << "usage: retrograde-stations [--ephe DIR] [--write FILE] [--compare]\n";
            return 2;
        }
    }
    if (writePath.empty() && !compare) {
        std::cerr << "usage: retrograde-stations [--ephe DIR] [--write FILE] [--compare]\n";
        return 2;
    }
    swe_set_ephe_path(ephe.c_str());
    if (!writePath.empty())
        WriteTable(writePath);
    if (compare)
        Compare();
    swe_close();
    return 0;
}
