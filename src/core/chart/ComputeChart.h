#pragma once
// The whole calculation of one chart, from validated birth data to the numbers of Chart.
// Pure: no windows, no messages, no texts, no state kept between calls.
#include "core/base/Records.h"
#include "core/chart/Chart.h"

namespace tarameru {

// Runs every step in order: the positions at birth (ascendant, Moon, Sun, planets, nodes) and
// their signs, the retrograde flags, the house arudhas, sunrise and sunset of the day before, the
// birth date and the day after, the reference sunrise and the Sun there, and the Ghati, Hora and
// Bhava Lagnas, placing each marker in its sign. A day on which the Sun does not rise or set is
// computed with stand-in times, and `substitutedSunTimes` says so.
Chart ComputeChart(const BirthData& birth);

} // namespace tarameru
