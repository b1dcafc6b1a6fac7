#pragma once
// An offline gazetteer of cities with their coordinates and IANA time zones, and the pure rules
// that turn a chosen place into what the birth data form takes.
//
// The system gazetteer is Debian's libgeonames (about 24,000 cities from the GeoNames data set,
// compiled into the library). It is loaded at run time, so the program starts and works without
// it; OpenSystemGazetteer then gives nothing and the form falls back to a web search.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarameru {

struct GazetteerPlace {
    std::string name;
    std::string state;
    std::string country;
    std::string timeZone; // IANA identifier, e.g. "Asia/Kolkata"
    double latitude = 0.0;  // degrees, North positive
    double longitude = 0.0; // degrees, East positive
    unsigned population = 0;
};

class Gazetteer {
public:
    virtual ~Gazetteer() = default;
    // Every city whose name matches the query, in no particular order.
    virtual std::vector<GazetteerPlace> FindCities(std::string_view query) const = 0;
};

// The gazetteer of libgeonames when it is installed; nothing otherwise.
std::unique_ptr<Gazetteer> OpenSystemGazetteer();

// Orders matches best first: a name equal to the typed city (ignoring case) before other
// matches, then a state and a country that agree with the typed ones (ignoring case; an empty
// typed text agrees with nothing), then the larger population.
std::vector<GazetteerPlace> RankPlaces(std::vector<GazetteerPlace> places, std::string_view city,
                                       std::string_view state, std::string_view country);

// A coordinate in whole degrees and minutes, truncated as the form's boxes take them.
struct DegreesMinutes {
    int degrees = 0;
    int minutes = 0;
    bool negative = false; // South or West
    friend bool operator==(const DegreesMinutes&, const DegreesMinutes&) = default;
};
DegreesMinutes ToDegreesMinutes(double degrees);

// The list position of the time zone row whose offset equals `offsetSecondsEast` (the place's
// standard offset from UT, East positive), or nothing when no row has it. Among several rows with
// the offset, a standard-time row (no "Daylight", "Summer" or "War" in its name) is preferred,
// then one whose name belongs to the IANA zone's region (e.g. "Australian …" for
// "Australia/Perth", "Central European Time" for "Europe/Madrid"), then the first in list order.
std::optional<int> ZoneRowForOffset(int offsetSecondsEast, std::string_view ianaZone);

// "+5:45", "-3:30", "+1:00": an offset for a message.
std::string OffsetText(int offsetSecondsEast);

} // namespace tarameru
