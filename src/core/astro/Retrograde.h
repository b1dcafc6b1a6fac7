#pragma once
// Retrograde status of Mercury … Saturn at birth, looked up in the built-in station tables.
#include "core/base/CalendarTime.h"
#include "core/base/Records.h"

#include <array>
#include <string>

namespace tarameru {

// True when the planet (0 Mercury, 1 Venus, 2 Mars, 3 Jupiter, 4 Saturn: the order of
// ChartResult::retrograde) was retrograde on the birth date.
//
// The rule works on calendar dates only: the birth date must lie strictly after the date of a
// retrograde station and strictly before the date of the following direct station, so a birth on
// either station's date is not retrograde whatever the hour. The station dates are Universal Time
// and the birth date is the local date as typed; they are compared as they stand, without
// conversion. A date outside the tables, or a planet index outside 0 … 4, gives false.
bool IsRetrograde(int planet, LocalTime birthInstant);

struct RetrogradeMarks {
    std::array<bool, kRetrogradeBodyCount> retrograde{};
    std::array<std::string, kBodyCount> bodyLabels{}; // bodyNames, retrograde ones + " (R) "
};

// The five retrograde flags and the ten body labels for one birth: every label is rebuilt from
// bodyNames, and Mercury … Saturn gain " (R) " when retrograde. The Sun, the Moon, the nodes and
// the ascendant are never marked.
RetrogradeMarks MarkRetrogrades(LocalTime birthInstant);

} // namespace tarameru
