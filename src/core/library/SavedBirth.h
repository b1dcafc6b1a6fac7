#pragma once
// One saved birth: the birth form exactly as the user filled it in, with a free-text note and the
// times the record was made, last changed and last opened.
#include "core/base/Records.h"
#include "core/input/TimeZones.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tarameru::library {

// The clock of the birth: a row of the form's zone list (0 … 70), or a clock offset from
// Universal Time written "+05:45" / "-03:30" (east positive, as clocks are labelled) or "LMT"
// (local mean time of the birthplace's longitude).
using SavedZone = std::variant<int, std::string>;

struct SavedBirth {
    std::int64_t id = 0; // 0 until the record is in a library
    std::string name;
    int year = 1901, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int latDeg = 0, latMin = 0;
    bool south = false;
    int lonDeg = 0, lonMin = 0;
    bool east = true;
    SavedZone zone = 0;
    bool dst = false;
    std::string city, state, country;
    std::string note;
    // UTC, ISO 8601 with milliseconds ("2024-05-01T09:30:00.125Z"); set by the library.
    std::string created, changed;
    std::optional<std::string> opened; // last opened (Library::touch); nothing when never

    friend bool operator==(const SavedBirth&, const SavedBirth&) = default;
};

// The same person and birth: the name (case and surrounding blanks aside), the date and time, the
// place's coordinates, the zone and the daylight-saving box. Place names, note and times aside.
bool SameBirth(const SavedBirth& a, const SavedBirth& b);

// The birth fields alone equal (what an export and an import carry): everything but the id and
// the three times.
bool SameFields(const SavedBirth& a, const SavedBirth& b);

// The zone pair of a clock offset text: "+05:45" → {-5, -45} (West positive, minutes with the
// sign of the hours, as in BirthData). Hours 0 … 14, minutes 0 … 59, at most 14:00. "LMT" is not
// an offset of its own and gives nothing here.
std::optional<ZonePair> ZonePairOfOffset(std::string_view text);

inline constexpr std::string_view kLocalMeanTime = "LMT";

// The checks of the birth form on a saved record, and the birth data of its chart; otherwise the
// reason in words (the form's own message when one of its checks fails). Local mean time becomes
// the zone pair of the longitude to the nearest minute (4 minutes per degree).
std::variant<BirthData, std::string> CheckedBirthData(const SavedBirth& birth);

// "1975-03-07", "14:05:09", and the place as "City, State, Country" without empty parts.
std::string DateText(const SavedBirth& birth);
std::string TimeText(const SavedBirth& birth);
std::string PlaceText(const SavedBirth& birth);

} // namespace tarameru::library
