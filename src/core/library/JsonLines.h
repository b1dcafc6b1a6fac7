#pragma once
// Saved births as JSON lines: the keys of `tarameru-chart --batch` (name, year, month, day, hour,
// minute, second, latDeg, latMin, south, lonDeg, lonMin, east, zone, dst) followed by city,
// state, country and note, so that an export can be fed to the batch mode as it is.
#include "core/library/SavedBirth.h"

#include <string>
#include <string_view>
#include <variant>

namespace tarameru::library {

// One record as one JSON object on one line (no line break at the end), keys in the order above.
// The zone is written as its list position (34) or its offset text ("+05:45", "LMT"). Texts
// are written as UTF-8; bytes that are not valid UTF-8 become U+FFFD.
std::string ToJsonLine(const SavedBirth& birth);

// One line read back: the record (id and times left empty), or the reason it cannot be taken —
// not JSON, not an object, a missing, unknown or mistyped key, or a failed check of the birth
// form (CheckedBirthData). city, state, country and note may be left out (empty). Latitude and
// longitude degrees and minutes may also be texts of digits, as the batch mode reads them.
std::variant<SavedBirth, std::string> FromJsonLine(std::string_view line);

} // namespace tarameru::library
