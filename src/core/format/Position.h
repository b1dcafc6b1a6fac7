#pragma once
// Position texts of longitudes, and the other notation of the chart's texts.
//
// Long text: "3° 30' 45\" Leo"; short text: "03 Leo 30" (characters 4 to 6 — index 3 … 5 — are
// the sign's abbreviation). Every split truncates, never rounds: whole degrees, then whole
// minutes of the remainder, then whole seconds; the sign is the whole degrees divided by 30,
// truncated, and the degrees within the sign what is left. Texts are UTF-8 (the degree sign takes
// two bytes).
#include "core/base/Records.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarameru {

// The sign a position text of `degrees` names: ⌊⌊|degrees|⌋ / 30⌋, or nothing for 360° and
// beyond, whose texts carry no sign. For 0 ≤ L < 360 it is SignOfLongitude(L).
std::optional<Sign> PositionSign(double degrees);

// Long position text of |degrees|: whole degrees within the sign, minutes, seconds, sign.
// A longitude of 360 or more has no sign abbreviation; a chart's longitudes are all below 360.
std::string PositionText(double degrees);

// "DD Sss MM" from a long position text; seconds are dropped.
std::string ShortPositionText(std::string_view longText);

// PositionText followed by ShortPositionText.
std::string ShortPositionOf(double degrees);

// "March/7/1975"
std::string DobText(int month, int day, int year);
// "14:5" — hour and minute without leading zeros or seconds
std::string TobText(int hour, int minute);
// "28° 38' N" / "77° 12' E"
std::string LatitudeText(int degrees, int minutes, bool south);
std::string LongitudeText(int degrees, int minutes, bool east);

} // namespace tarameru
