#pragma once
// The core's record names that the windows show, translated: the month names of the form's month
// list and the row captions of the result window's planet table.
//
// lupdate only sees texts written in the windows' sources, so each text is written here a second
// time, in the core's order, as the source text of its translation (contexts "Month" and
// "PlanetTable"); a test keeps these copies equal to core/base/Records.h.
#include "core/base/Records.h"

#include <QString>

#include <array>

namespace tarameru {

// The English source texts, by position (January first; by body index).
const std::array<const char*, 12>& monthNameSources();
const std::array<const char*, kBodyCount>& bodyCaptionSources();

// Translated: month 1 … 12, body index 0 … kBodyCount − 1.
QString monthName(int month);
QString bodyCaption(int body);

} // namespace tarameru
