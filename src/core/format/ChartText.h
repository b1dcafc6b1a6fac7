#pragma once
// The readable chart that the command-line tool prints.
#include "core/base/Records.h"

#include <string>

namespace tarameru::cli {

std::string ChartToText(const BirthData& birth, const ChartResult& chart);

// The 71 zones with their list positions, one per line.
std::string ZoneListText();

} // namespace tarameru::cli
