#pragma once
// The readable chart that the command-line tool prints.
#include "core/base/Records.h"
#include "core/content/Languages.h"

#include <string>

namespace tarameru::cli {

// The chart as text in `language`: its captions, the names of signs and bodies, the months and
// hemispheres, and the Bhava Lagna's sign from the language's sign table. The numbers are the same
// in every language.
std::string ChartToText(const BirthData& birth, const ChartResult& chart, const Language& language = EnglishLanguage());

// The 71 zones with their list positions, one per line.
std::string ZoneListText();

} // namespace tarameru::cli
