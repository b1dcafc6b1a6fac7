#pragma once
// The readable chart that the command-line tool prints.
#include "core/base/Records.h"
#include "core/chart/Chart.h"
#include "core/format/ChartTexts.h"

#include <string>

namespace tarameru::cli {

// `texts` is FormatChart(chart, birth).
std::string ChartToText(const BirthData& birth, const Chart& chart, const ChartTexts& texts);

// The 71 zones with their list positions, one per line.
std::string ZoneListText();

} // namespace tarameru::cli
