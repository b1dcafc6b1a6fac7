/*
 * Looks up cities in libgeonames, loaded at run time, and ranks the matches against what the user
 * typed. It converts coordinates to the form's whole degrees and minutes. For a zone's clock
 * reading at the birth moment, it picks the row of the shared time zone table and the state of the
 * daylight-saving box. ChooseZone drives the zone path, RowAndBoxOf decides between a standard row
 * with the box ticked and the row of the whole offset, and ZoneRowForOffset scores the table's
 * rows by IsStandardRow and BelongsToRegion. Anything that cannot be settled is left unset and
 * reported as a Notice.
 */
#include "core/input/Gazetteer.h"

#include "core/base/Text.h"
#include "core/input/TimeZones.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <libintl.h>
#include <tuple>

namespace tarameru {

namespace {

// Case folding goes byte by byte through std::tolower, so only single-byte letters fold; unequal
// lengths never match.
bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The typed text is trimmed first, and an empty one agrees with nothing, not even an empty field.
bool Agrees(std::string_view typed, std::string_view actual)
{
    typed = TrimBlanks(typed);
    return !typed.empty() && EqualIgnoringCase(typed, actual);
}

// libgeonames' C interface, resolved at run time (geonames.h, GLib types reduced to their C
// equivalents: gint* arrays freed with g_free, GeonamesCity an opaque GVariant).
class GeonamesGazetteer final : public Gazetteer {
public:
    static std::unique_ptr<GeonamesGazetteer> Open()
    {
        // The library stays mapped after dlclose: it registers GLib resources when it loads, and
        // unloading and reloading it for every search gains nothing.
        void* library = dlopen("libgeonames.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!library)
            return nullptr;
        // The library translates state and country names into the language of the user's locale
        // (message domain "geonames"). Binding that domain to a folder that holds no catalogue
        // keeps the names in English whatever the locale, as the form and the chart show them.
        bindtextdomain("geonames", "/dev/null");
        // If any symbol fails to resolve, g is destroyed on return, and its destructor calls
        // dlclose on the handle.
        auto g = std::unique_ptr<GeonamesGazetteer>(new GeonamesGazetteer(library));
        if (!g->Resolve())
            return nullptr;
        return g;
    }

    ~GeonamesGazetteer() override { dlclose(library_); }
    GeonamesGazetteer(const GeonamesGazetteer&) = delete;
    GeonamesGazetteer& operator=(const GeonamesGazetteer&) = delete;

    std::vector<GazetteerPlace> FindCities(std::string_view query) const override
    {
        std::vector<GazetteerPlace> places;
        // A blank query returns no places without calling into the library.
        const std::string text(TrimBlanks(query));
        if (text.empty())
            return places;
        unsigned length = 0;
        // The library hands back an array of city indices and its length; a null array means no
        // matches.
        int* indices = querySync_(text.c_str(), 0, &length, nullptr, nullptr);
        if (!indices)
            return places;
        places.reserve(length);
        for (unsigned i = 0; i < length; ++i) {
            // Each city handle is copied into owned strings and numbers, then freed before the
            // next one. A null handle is skipped, so the result can hold fewer than `length`
            // places.
            void* city = getCity_(indices[i]);
            if (!city)
                continue;
            places.push_back(GazetteerPlace{Text(getName_(city)), Text(getState_(city)), Text(getCountry_(city)),
                                            Text(getTimezone_(city)), getLatitude_(city), getLongitude_(city),
                                            getPopulation_(city)});
            cityFree_(city);
        }
        // The index array is freed with the library's g_free only after every index has been read.
        gFree_(indices);
        return places;
    }

private:
    explicit GeonamesGazetteer(void* library) : library_(library) {}

    // Null strings from the library become empty strings.
    static std::string Text(const char* s) { return s ? s : ""; }

    template <typename F>
    bool Load(F& function, const char* name)
    {
        // dlsym's data pointer is reinterpreted as the member's function-pointer type F.
        function = reinterpret_cast<F>(dlsym(library_, name));
        return function != nullptr;
    }

    bool Resolve()
    {
        // && stops at the first missing symbol and leaves the later pointers null, so Open
        // discards any object for which this returns false.
        return Load(querySync_, "geonames_query_cities_sync") && Load(getCity_, "geonames_get_city")
               && Load(cityFree_, "geonames_city_free") && Load(getName_, "geonames_city_get_name")
               && Load(getState_, "geonames_city_get_state") && Load(getCountry_, "geonames_city_get_country")
               && Load(getTimezone_, "geonames_city_get_timezone")
               && Load(getLatitude_, "geonames_city_get_latitude")
               && Load(getLongitude_, "geonames_city_get_longitude")
               && Load(getPopulation_, "geonames_city_get_population") && Load(gFree_, "g_free");
    }

    void* library_;
    int* (*querySync_)(const char*, int, unsigned*, void*, void**) = nullptr;
    void* (*getCity_)(int) = nullptr;
    void (*cityFree_)(void*) = nullptr;
    const char* (*getName_)(void*) = nullptr;
    const char* (*getState_)(void*) = nullptr;
    const char* (*getCountry_)(void*) = nullptr;
    const char* (*getTimezone_)(void*) = nullptr;
    double (*getLatitude_)(void*) = nullptr;
    double (*getLongitude_)(void*) = nullptr;
    unsigned (*getPopulation_)(void*) = nullptr;
    void (*gFree_)(void*) = nullptr;
};

// Only the name before the first comma is searched, or the whole text when there is no comma.
// "Central Daylight Time" is therefore not a standard row.
bool IsStandardRow(std::string_view text)
{
    const std::string_view name = text.substr(0, text.find(','));
    for (std::string_view word : {"Daylight", "Summer", "War"}) {
        if (name.find(word) != std::string_view::npos)
            return false;
    }
    return true;
}

// Zone names of the list that belong to an IANA region.
bool BelongsToRegion(std::string_view text, std::string_view ianaZone)
{
    struct Hint {
        std::string_view ianaPrefix;
        std::string_view namePrefix;
    };
    static constexpr Hint kHints[] = {
        {"Australia/", "Australian"},       {"Australia/Adelaide", "South Australia"},
        {"Europe/London", "British"},       {"Europe/", "Central European"},
        {"Europe/", "Eastern European"},    {"America/", "Eastern"},
        {"America/", "Central"},            {"America/", "Mountain"},
        {"America/", "Pacific"},            {"America/", "Atlantic"},
        {"America/St_Johns", "Newfoundland"}, {"America/Anchorage", "Alaska"},
        {"America/Sao_Paulo", "Brazil"},    {"Pacific/Honolulu", "Hawaiian"},
        {"Pacific/Guam", "Guam"},           {"Pacific/Auckland", "New Zealand"},
        {"Asia/Kolkata", "Indian"},         {"Asia/Calcutta", "Indian"},
        {"Asia/Tokyo", "Japan"},            {"Asia/Shanghai", "China"},
        {"Asia/Hong_Kong", "China"},        {"Asia/Tehran", "Iran"},
        {"Asia/Baghdad", "Baghdad"},        {"Asia/Jakarta", "Java"},
        {"Africa/Lagos", "West Africa"},    {"Atlantic/Azores", "Azores"},
        {"Etc/UTC", "Universal"},
    };
    // Both the IANA zone and the row name are matched by prefix, and any one matching hint
    // suffices. "Australia/Perth" with "Australian …" matches through the first hint.
    for (const Hint& hint : kHints) {
        if (ianaZone.substr(0, hint.ianaPrefix.size()) == hint.ianaPrefix
            && text.substr(0, hint.namePrefix.size()) == hint.namePrefix)
            return true;
    }
    return false;
}

// The row and box that give one clock reading: the row's offset plus one hour for a ticked box
// equals the clock's offset.
struct RowAndBox {
    std::optional<int> row;
    bool dst = false;
    friend bool operator==(const RowAndBox&, const RowAndBox&) = default;
};

// A daylight-saving reading shifted by exactly one hour asks for a row of its standard offset and
// ticks the box. For example, offset +2:00 over standard +1:00 looks for a +1:00 row.
RowAndBox RowAndBoxOf(const ClockReading& reading, std::string_view zone)
{
    constexpr int kOneHour = 3600;
    const int shift = reading.offsetSecondsEast - reading.standardOffsetSecondsEast;
    if (reading.daylightSaving && shift == kOneHour) {
        if (const auto row = ZoneRowForOffset(reading.standardOffsetSecondsEast, zone))
            return {row, true};
    }
    // Everything else (no daylight saving, a shift other than one hour, or a one-hour shift whose
    // standard offset has no row) looks up the whole clock offset with the box cleared. The
    // Daylight kind is used only when daylight saving actually moved the clock.
    const ZoneRowKind kind = reading.daylightSaving && shift != 0 ? ZoneRowKind::Daylight : ZoneRowKind::Standard;
    return {ZoneRowForOffset(reading.offsetSecondsEast, zone, kind), false};
}

} // namespace

std::unique_ptr<Gazetteer> OpenSystemGazetteer()
{
    return GeonamesGazetteer::Open();
}

std::vector<GazetteerPlace> RankPlaces(std::vector<GazetteerPlace> places, std::string_view city,
                                       std::string_view state, std::string_view country)
{
    // Best first: the typed name itself, then an agreeing state, then an agreeing country, then
    // the larger population.
    const auto key = [&](const GazetteerPlace& p) {
        // The tuple compares left to right, and sorting by > puts true before false and the larger
        // population first. The typed city is compared without the non-empty rule of Agrees, so an
        // empty city equals an empty name.
        return std::make_tuple(EqualIgnoringCase(TrimBlanks(city), p.name), Agrees(state, p.state),
                               Agrees(country, p.country), p.population);
    };
    // stable_sort keeps the library's order among places whose keys tie.
    std::stable_sort(places.begin(), places.end(),
                     [&](const GazetteerPlace& a, const GazetteerPlace& b) { return key(a) > key(b); });
    return places;
}

DegreesMinutes ToDegreesMinutes(double degrees)
{
    const double x = std::fabs(degrees);
    // Whole arcminutes, truncated. The allowance of a billionth of a minute keeps a coordinate
    // given as a whole number of minutes (18° 31′ = 18.51666…°, whose product with 60 comes out
    // a hair below 1111) at its own minute instead of the one before.
    const auto totalMinutes = static_cast<long>(std::trunc(x * 60.0 + 1e-9));
    // The sign is dropped before the split and kept only in `negative`. -0.5 gives 30 minutes: 0°
    // 30′ with negative set.
    return DegreesMinutes{static_cast<int>(totalMinutes / 60), static_cast<int>(totalMinutes % 60), degrees < 0.0};
}

std::optional<int> ZoneRowForOffset(int offsetSecondsEast, std::string_view ianaZone, ZoneRowKind kind)
{
    std::optional<int> best;
    int bestScore = -1;
    const auto& table = TimeZoneTable();
    // Every row is scanned; rows whose offset differs are skipped.
    for (int p = 0; p < kTimeZoneCount; ++p) {
        const TimeZoneRow& row = table[static_cast<std::size_t>(p)];
        // Table rows store their offset as hours and minutes west of UT, hence the negation. A row
        // of -5 hours and -30 minutes gives +19800 seconds (+5:30).
        const int rowOffsetEast = -(row.zoneHours * 3600 + row.zoneMinutes * 60);
        if (rowOffsetEast != offsetSecondsEast)
            continue;
        const bool standard = IsStandardRow(row.displayText);
        const bool region = BelongsToRegion(row.displayText, ianaZone);
        // Standard ranks a standard-named row (2) above a region match (1). Daylight ranks a
        // region match (2) above a non-standard name (1). The maximum is 3 either way.
        const int score = kind == ZoneRowKind::Standard ? (standard ? 2 : 0) + (region ? 1 : 0)
                                                        : (region ? 2 : 0) + (standard ? 0 : 1);
        // bestScore starts at -1, so the first matching row is always taken. The strict > keeps
        // the earliest row among equal scores.
        if (score > bestScore) {
            best = p;
            bestScore = score;
        }
    }
    return best;
}

std::string OffsetText(int offsetSecondsEast)
{
    // Example -12600 gives 3 hours and 30 minutes, "-3:30"; 19270 leaves 10 seconds and gives
    // "+5:21:10".
    const int total = std::abs(offsetSecondsEast);
    const int hours = total / 3600;
    const int minutes = total / 60 % 60;
    const int seconds = total % 60;
    const char sign = offsetSecondsEast < 0 ? '-' : '+';
    char buffer[24];
    if (seconds != 0)
        std::snprintf(buffer, sizeof buffer, "%c%d:%02d:%02d", sign, hours, minutes, seconds);
    else
        std::snprintf(buffer, sizeof buffer, "%c%d:%02d", sign, hours, minutes);
    return buffer;
}

std::string DateText(int month, int day, int year)
{
    // No blank after the comma: "July 4,1995".
    return std::string(MonthName(month)) + " " + std::to_string(day) + "," + std::to_string(year);
}

std::string ClockTimeText(const CivilTime& t)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buffer;
}

std::string MomentText(const CivilTime& t)
{
    return ClockTimeText(t) + " on " + DateText(t.month, t.day, t.year);
}

ZoneChoice ChooseZone(const LocalClock& clock, std::string_view ianaZone, const CivilTime& birth)
{
    const std::string zone(ianaZone);
    // The date is checked before the clock's kind, so a nonexistent date is reported as
    // InvalidDate even when the zone is unknown.
    if (!IsValidDate(birth.year, birth.month, birth.day))
        return {std::nullopt, std::nullopt, Notice{NoticeId::InvalidDate, {DateText(birth.month, birth.day, birth.year)}}};
    switch (clock.kind) {
    case LocalClock::Kind::UnknownZone:
        // An empty zone name means the place gave no zone; a non-empty one is named in the notice.
        if (zone.empty())
            return {std::nullopt, std::nullopt, Notice{NoticeId::NoTimeZone, {}}};
        return {std::nullopt, std::nullopt, Notice{NoticeId::UnknownTimeZone, {zone}}};

    case LocalClock::Kind::Single: {
        const RowAndBox choice = RowAndBoxOf(clock.first, zone);
        if (choice.row)
            return {choice.row, choice.dst, std::nullopt};
        const std::string offset = OffsetText(clock.first.offsetSecondsEast);
        const std::string time = ClockTimeText(birth);
        const std::string date = DateText(birth.month, birth.day, birth.year);
        // When daylight saving moved the clock, the notice carries the standard offset too, so
        // both offsets are shown.
        if (clock.first.offsetSecondsEast != clock.first.standardOffsetSecondsEast) {
            return {std::nullopt, std::nullopt,
                    Notice{NoticeId::NoRowForDaylightOffset,
                           {offset, OffsetText(clock.first.standardOffsetSecondsEast), zone, time, date}}};
        }
        return {std::nullopt, std::nullopt, Notice{NoticeId::NoRowForOffset, {offset, zone, time, date}}};
    }

    case LocalClock::Kind::Skipped:
    case LocalClock::Kind::Repeated: {
        const RowAndBox before = RowAndBoxOf(clock.first, zone);
        const RowAndBox after = RowAndBoxOf(clock.second, zone);
        // A row is kept only when both readings found one and it is the same row. The box is never
        // touched for a skipped or repeated time.
        const bool oneRow = before.row && before.row == after.row;
        NoticeId id{};
        if (clock.kind == LocalClock::Kind::Skipped)
            id = oneRow ? NoticeId::SkippedBoxLeft : NoticeId::SkippedBothLeft;
        else if (!oneRow)
            id = NoticeId::RepeatedBothLeft;
        else
            id = before.dst && !after.dst ? NoticeId::RepeatedTickFirst : NoticeId::RepeatedBoxLeft;
        return {oneRow ? before.row : std::nullopt, std::nullopt,
                Notice{id,
                       {ClockTimeText(birth), DateText(birth.month, birth.day, birth.year), zone,
                        OffsetText(clock.first.offsetSecondsEast), OffsetText(clock.second.offsetSecondsEast)}}};
    }
    }
    // Reached only when clock.kind is none of the four listed kinds: nothing is selected and no
    // notice is given.
    return {};
}

} // namespace tarameru
