#pragma once
// The JSON object that --json and --batch write for one chart: the birth it was computed for,
// then the chart. A reader can match every result to its input by the "birth" object.
#include "core/base/Records.h"
#include "core/chart/Chart.h"
#include "core/format/ChartTexts.h"

#include <string>

namespace tarameru::cli {

// {"name", "year", "month", "day", "hour", "minute", "second", "latDeg", "latMin", "south",
//  "lonDeg", "lonMin", "east", "zone", "dst", "city", "state", "country"}: the birth as charted
// (whole numbers, true/false, texts; city, state and country "" when not given), with `zone` the
// list position of the time zone. The keys are those of a batch line.
void AppendBirthJson(const BirthData& birth, int zone, std::string& out);

// {"birth": AppendBirthJson, then the keys of AppendChartJson}, on one line.
void AppendResultJson(const BirthData& birth, int zone, const Chart& chart, const ChartTexts& texts, std::string& out);

} // namespace tarameru::cli
