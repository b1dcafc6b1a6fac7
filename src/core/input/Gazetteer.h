#pragma once
// An offline gazetteer of cities with their coordinates and IANA time zones, and the pure rules
// that turn a chosen place into what the birth data form takes.
//
// The system gazetteer is Debian's libgeonames (about 24,000 cities from the GeoNames data set,
// compiled into the library). It is loaded at run time, so the program starts and works without
// it; OpenSystemGazetteer then gives nothing and the form falls back to a web search.
#include "core/base/CalendarTime.h"
#include "core/input/Messages.h"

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

// A coordinate in whole degrees and minutes, truncated as the form's boxes take them
// (18.5196° → 18° 31′). Southern latitudes and western longitudes set `negative`.
struct DegreesMinutes {
    int degrees = 0;
    int minutes = 0;
    bool negative = false; // South or West
    friend bool operator==(const DegreesMinutes&, const DegreesMinutes&) = default;
};
DegreesMinutes ToDegreesMinutes(double degrees);

// Which rows of the zone list a clock offset is looked for among first.
//   Standard: an offset without daylight saving; rows without "Daylight", "Summer" or "War" in
//             their name come first ("Eastern Standard Time" before "Central Daylight Time").
//   Daylight: a clock offset that includes daylight saving of other than one hour (double summer
//             time, a half-hour shift, a winter time behind the standard time): rows of the
//             place's region come first, then the daylight, summer and war rows.
enum class ZoneRowKind { Standard, Daylight };

// The list position of the time zone row whose offset equals `offsetSecondsEast` (from UT, East
// positive), or nothing when no row has it. Among several rows with the offset, the kind's rows
// and the rows whose name belongs to the IANA zone's region (e.g. "Australian …" for
// "Australia/Perth", "Central European Time" for "Europe/Madrid") are preferred, then the first in
// list order.
std::optional<int> ZoneRowForOffset(int offsetSecondsEast, std::string_view ianaZone,
                                    ZoneRowKind kind = ZoneRowKind::Standard);

// "+5:45", "-3:30", "+1:00", and "+5:21:10" for an offset with seconds (local mean time).
std::string OffsetText(int offsetSecondsEast);

// What the clocks of a zone showed at one instant.
struct ClockReading {
    int offsetSecondsEast = 0;         // clock time minus UT
    int standardOffsetSecondsEast = 0; // the same without daylight saving
    bool daylightSaving = false;
    friend bool operator==(const ClockReading&, const ClockReading&) = default;
};

// How one local date and time falls on the clocks of a zone.
struct LocalClock {
    enum class Kind {
        Single,      // the time occurred once: `first`
        Skipped,     // the clocks jumped over it: `first` just before the jump, `second` after it
        Repeated,    // the clocks were put back over it: `first` the earlier, `second` the later
        UnknownZone, // the zone is not in the time zone database (or the date does not exist)
    };
    Kind kind = Kind::UnknownZone;
    ClockReading first;
    ClockReading second;
};

// What the form's zone list and "Daylight Saving Time" box take for a place at the birth moment.
struct ZoneChoice {
    std::optional<int> zoneRow; // the list position to select; nothing: leave the list as it is
    std::optional<bool> dst;    // tick or clear the box; nothing: leave it as it is
    std::optional<Notice> notice; // for the user, when something stays as it was
};

// "12:00:00 on July 4,1995": a local date and time as the notices write it.
std::string MomentText(const CivilTime& t);
// "July 4,1995" and "12:00:00": the date and the clock time of a moment, the notices' arguments.
std::string DateText(int month, int day, int year);
std::string ClockTimeText(const CivilTime& t);

// Chooses the zone row and the box for a place whose clocks at the birth moment are `clock`.
// The box means "the clock was one hour ahead of the zone", so a daylight-saving clock one hour
// ahead of its standard time gives the standard row with the box ticked; a clock without daylight
// saving gives the row of its offset with the box cleared; any other daylight saving (two hours,
// half an hour, a negative winter shift) gives the row of the whole clock offset with the box
// cleared. `birth` is the local date and time on the form, for the notices; `ianaZone` names the
// place's zone. A date that does not exist, a time that the clocks skipped or repeated, and an
// offset that no row has each leave what they cannot settle as it was and say so in `notice`
// (Messages.h lists the notices and their arguments).
ZoneChoice ChooseZone(const LocalClock& clock, std::string_view ianaZone, const CivilTime& birth);

} // namespace tarameru
