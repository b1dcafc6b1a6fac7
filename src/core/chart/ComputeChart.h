#pragma once
// The whole calculation of one chart, from validated birth data to every text the result
// window shows. Pure: no windows, no messages, no state kept between calls.
#include "core/base/Records.h"

namespace tarameru {

// Runs every step in order: the positions at birth (ascendant, Moon, Sun, planets, nodes), the
// retrograde marks and the twelve sign cells, the house arudhas, sunrise and sunset of the day
// before, the birth date and the day after, the reference sunrise and the Sun there, the Ghati,
// Hora and Bhava Lagnas with their markers, and the Bhava Lagna's row of the sign table.
// A day on which the Sun does not rise or set is computed with stand-in times, and
// `substitutedSunTimes` says so.
ChartResult ComputeChart(const BirthData& birth);

} // namespace tarameru
