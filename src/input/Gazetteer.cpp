/*
 * Loads the system city gazetteer at run time and holds the pure helpers that turn a found place
 * into form values. GeonamesGazetteer opens libgeonames with dlopen, resolves all eleven entry
 * points up front, and copies each matching city into a GazetteerPlace. RankPlaces orders those
 * places by a comparison key. ToDegreesMinutes splits a coordinate into whole degrees and minutes.
 * ZoneRowForOffset finds the time zone list row for an offset by scoring each row's display name,
 * and OffsetText formats an offset for messages.
 */
#include "input/Gazetteer.h"

#include "input/TimeZones.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <dlfcn.h>

namespace tarameru {

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    // The size test comes first, so std::equal never reads past the end of b. Bytes are folded one
    // at a time with std::tolower on unsigned char; a byte that tolower leaves alone, such as part
    // of a multibyte letter, must match exactly.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Strips std::isspace characters from both ends without copying; an all-blank text becomes empty.
std::string_view TrimmedBlanks(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// A blank typed text never agrees, not even with an empty actual text. Without this, places with
// no state would rank up whenever the user left the state box empty. Example: " india " agrees
// with "India".
bool Agrees(std::string_view typed, std::string_view actual)
{
    typed = TrimmedBlanks(typed);
    return !typed.empty() && EqualIgnoringCase(typed, actual);
}

// libgeonames' C interface, resolved at run time (geonames.h, GLib types reduced to their C
// equivalents: gint* arrays freed with g_free, GeonamesCity an opaque GVariant).
class GeonamesGazetteer final : public Gazetteer {
public:
    // Gives null when the library is missing or any symbol fails to resolve. In the second case,
    // dropping g runs the destructor, which closes the library again.
    static std::unique_ptr<GeonamesGazetteer> Open()
    {
        // RTLD_NOW binds everything while loading, so a broken install fails here rather than at
        // the first call. RTLD_LOCAL keeps the library's symbols out of the global lookup.
        void* library = dlopen("libgeonames.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        // The constructor is private, so std::make_unique cannot reach it and the object is built
        // with new.
        auto g = std::unique_ptr<GeonamesGazetteer>(new GeonamesGazetteer(library));
        if (!g->Resolve())
            return nullptr;
        return g;
    }

    // The handle is closed exactly once, because copying is deleted and a single object owns it.
    ~GeonamesGazetteer() override { dlclose(library_); }
    GeonamesGazetteer(const GeonamesGazetteer&) = delete;
    GeonamesGazetteer& operator=(const GeonamesGazetteer&) = delete;

    std::vector<GazetteerPlace> FindCities(std::string_view query) const override
    {
        std::vector<GazetteerPlace> places;
        // The query is trimmed first; a blank query returns empty without calling the library.
        const std::string text(TrimmedBlanks(query));
        if (text.empty())
            return places;
        unsigned length = 0;
        // Takes the trimmed text, passes 0 as the second argument and null for the last two, and
        // writes the match count into length. The returned index array belongs to the caller and
        // is released with gFree_ below.
        int* indices = querySync_(text.c_str(), 0, &length, nullptr, nullptr);
        if (!indices)
            return places;
        places.reserve(length);
        for (unsigned i = 0; i < length; ++i) {
            // Each index is resolved to a city. A null city is skipped, so the result can be
            // shorter than length.
            void* city = getCity_(indices[i]);
            if (!city)
                continue;
            // Text turns a null string into an empty one. Every string is copied into the place
            // before cityFree_ releases the city, so the free must stay after this line.
            places.push_back(GazetteerPlace{Text(getName_(city)), Text(getState_(city)), Text(getCountry_(city)),
                                            Text(getTimezone_(city)), getLatitude_(city), getLongitude_(city),
                                            getPopulation_(city)});
            cityFree_(city);
        }
        gFree_(indices);
        return places;
    }

private:
    explicit GeonamesGazetteer(void* library) : library_(library) {}

    static std::string Text(const char* s) { return s ? s : ""; }

    // F is deduced from the member passed in, so each dlsym result is cast to exactly that
    // member's pointer type.
    template <typename F>
    bool Load(F& function, const char* name)
    {
        function = reinterpret_cast<F>(dlsym(library_, name));
        return function != nullptr;
    }

    // The && chain stops at the first missing symbol, so the object is usable only when all eleven
    // resolve.
    bool Resolve()
    {
        return Load(querySync_, "geonames_query_cities_sync") && Load(getCity_, "geonames_get_city")
               && Load(cityFree_, "geonames_city_free") && Load(getName_, "geonames_city_get_name")
               && Load(getState_, "geonames_city_get_state") && Load(getCountry_, "geonames_city_get_country")
               && Load(getTimezone_, "geonames_city_get_timezone")
               && Load(getLatitude_, "geonames_city_get_latitude")
               && Load(getLongitude_, "geonames_city_get_longitude")
               && Load(getPopulation_, "geonames_city_get_population") && Load(gFree_, "g_free");
    }

    void* library_;
    // These signatures are trusted as written; dlsym cannot check that they match the library's
    // functions.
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

// Looks only at the part before the first comma. Without a comma, find gives npos and substr keeps
// the whole text. Example: "Yukon War Time,YWT,-8.0" has the name "Yukon War Time", which contains
// "War", so the row is not standard.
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
    // A row belongs to a region when the IANA zone starts with ianaPrefix and the row text starts
    // with namePrefix. Broad prefixes such as "Europe/" sit beside exact zones. Example:
    // "Europe/Madrid" with "Central European Time" matches {"Europe/", "Central European"}.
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
    for (const Hint& hint : kHints) {
        // substr clamps to the string's length, so a zone shorter than the prefix simply compares
        // unequal.
        if (ianaZone.substr(0, hint.ianaPrefix.size()) == hint.ianaPrefix
            && text.substr(0, hint.namePrefix.size()) == hint.namePrefix)
            return true;
    }
    return false;
}

} // namespace

std::unique_ptr<Gazetteer> OpenSystemGazetteer()
{
    return GeonamesGazetteer::Open();
}

std::vector<GazetteerPlace> RankPlaces(std::vector<GazetteerPlace> places, std::string_view city,
                                       std::string_view state, std::string_view country)
{
    // std::tuple compares member by member, and true ranks above false. The descending comparison
    // therefore puts an exact name first, then state agreement, then country agreement, then the
    // larger population. Example: typed "Pune", "", "India" gives Pune, Maharashtra, India the key
    // (true, false, true, population).
    const auto key = [&](const GazetteerPlace& p) {
        return std::make_tuple(EqualIgnoringCase(TrimmedBlanks(city), p.name), Agrees(state, p.state),
                               Agrees(country, p.country), p.population);
    };
    // stable_sort keeps the gazetteer's own order among places whose keys are equal.
    std::stable_sort(places.begin(), places.end(),
                     [&](const GazetteerPlace& a, const GazetteerPlace& b) { return key(a) > key(b); });
    return places;
}

DegreesMinutes ToDegreesMinutes(double degrees)
{
    const double x = std::fabs(degrees);
    // Whole arcminutes, truncated; the small allowance keeps 18.5 (stored a hair low) at 30'.
    const auto totalMinutes = static_cast<long>(std::trunc(x * 60.0 + 1e-9));
    // The sign is kept apart and the magnitude is split. Example: -77.2 gives 4632 minutes, which
    // is 77 degrees, 12 minutes, negative.
    return DegreesMinutes{static_cast<int>(totalMinutes / 60), static_cast<int>(totalMinutes % 60), degrees < 0.0};
}

std::optional<int> ZoneRowForOffset(int offsetSecondsEast, std::string_view ianaZone)
{
    std::optional<int> best;
    int bestScore = -1;
    const auto& table = TimeZoneTable();
    for (int p = 0; p < kTimeZoneCount; ++p) {
        const TimeZoneRow& row = table[static_cast<std::size_t>(p)];
        // Rows store the zone west-positive, hence the negation. Example: the Indian row, with -5
        // hours and -30 minutes, gives -(-18000 - 1800) = 19800 seconds east.
        const int rowOffsetEast = -(row.zoneHours * 3600 + row.zoneMinutes * 60);
        if (rowOffsetEast != offsetSecondsEast)
            continue;
        // A standard row scores 2 and a region match scores 1. A standard row outside the region
        // (2) therefore still beats a region match in daylight time (1).
        const int score = (IsStandardRow(row.displayText) ? 2 : 0) + (BelongsToRegion(row.displayText, ianaZone) ? 1 : 0);
        // The comparison is strict, so among rows with equal scores the first in list order is
        // kept.
        if (score > bestScore) {
            best = p;
            bestScore = score;
        }
    }
    return best;
}

std::string OffsetText(int offsetSecondsEast)
{
    // The sign is taken separately, and leftover seconds are dropped by the division. Example:
    // 20700 is 345 minutes, written "+5:45"; -12600 is "-3:30"; 0 is "+0:00".
    const int total = std::abs(offsetSecondsEast) / 60;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%c%d:%02d", offsetSecondsEast < 0 ? '-' : '+', total / 60, total % 60);
    return buffer;
}

} // namespace tarameru
