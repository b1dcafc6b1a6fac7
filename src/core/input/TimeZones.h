#pragma once
// The fixed list of 71 time zones offered by the input form, and the lookup of a zone's pair.
//
// Sign convention: zoneHours and zoneMinutes are added to local clock time to give Universal
// Time, so zones east of Greenwich are negative; minutes carry the sign of the hours. The row
// "Indian Time, IST, +5.3" is hours-and-minutes notation and delivers −5, −30.
#include <array>
#include <optional>
#include <string_view>

namespace tarameru {

struct TimeZoneRow {
    std::string_view displayText;
    int zoneHours;
    int zoneMinutes;
};

inline constexpr int kTimeZoneCount = 71;
inline constexpr int kDefaultTimeZone = 29; // "Greenwich Mean Time,GMT,0.0"

const std::array<TimeZoneRow, kTimeZoneCount>& TimeZoneTable();

struct ZonePair {
    int zoneHours = 0;
    int zoneMinutes = 0;
    friend bool operator==(const ZonePair&, const ZonePair&) = default;
};

// The zone pair of the row at list position 0 … 70; nothing for any other position.
std::optional<ZonePair> Zone_Calculation(int position);

// The list position of a zone given by its abbreviation (the text between the first and second
// comma, blanks trimmed, compared without regard to case) when exactly one row carries it.
std::optional<int> ZonePositionOfAbbreviation(std::string_view abbreviation);

} // namespace tarameru
