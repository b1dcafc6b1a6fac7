#pragma once
// The readable chart that the command-line tool prints.
#include "core/base/Records.h"
#include "core/chart/Chart.h"
#include "core/format/ChartTexts.h"

#include <optional>
#include <string>

namespace tarameru::cli {

// `texts` is FormatChart(chart, birth). The clock line names the zone row `zoneRow` when it is
// given and has the birth's zone pair (rows share pairs: 54 PST and 70 YWT are both −8 h), else the
// first row with the pair.
std::string ChartToText(const BirthData& birth, const Chart& chart, const ChartTexts& texts,
                        std::optional<int> zoneRow = std::nullopt);

// The 71 zones with their list positions, one per line.
std::string ZoneListText();

} // namespace tarameru::cli
