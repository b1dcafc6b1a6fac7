#pragma once
// The birth every benchmark computes: New Delhi, 7 March 1975, 14:05:09 Indian time.
#include "core/base/Records.h"

namespace tarameru::bench {

inline BirthData DelhiBirth()
{
    BirthData b;
    b.name = "ASHA";
    b.year = 1975;
    b.month = 3;
    b.day = 7;
    b.hour = 14;
    b.minute = 5;
    b.second = 9;
    b.latDegrees = 28;
    b.latMinutes = 38;
    b.lonDegrees = 77;
    b.lonMinutes = 12;
    b.lonEast = true;
    b.zoneHours = -5;
    b.zoneMinutes = -30;
    return b;
}

} // namespace tarameru::bench
