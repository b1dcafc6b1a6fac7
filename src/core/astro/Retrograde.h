#pragma once
// Retrograde status of Mercury … Saturn at birth, looked up in the built-in station tables.
#include "core/base/CalendarTime.h"
#include "core/base/Zodiac.h"

namespace tarameru {

// True when the body (Mercury … Saturn) was retrograde on the birth date.
//
// The rule works on calendar dates only: the birth date must lie strictly after the date of a
// retrograde station and strictly before the date of the following direct station, so a birth on
// either station's date is not retrograde whatever the hour. The station dates are Universal Time
// and the birth date is the local date as typed; they are compared as they stand, without
// conversion. A date outside the tables gives false, and so does every other body (the Sun, the
// Moon, the nodes and the ascendant are never retrograde in the chart).
bool IsRetrograde(Body body, LocalTime birthInstant);

// The retrograde flag of every body at one birth.
PerBody<bool> RetrogradeFlags(LocalTime birthInstant);

} // namespace tarameru
