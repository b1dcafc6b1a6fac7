#include "core/astro/Retrograde.h"

#include "core/astro/RetrogradeStations.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace tarameru {

namespace {

using std::chrono::local_days;

local_days DateOf(const StationMoment& s)
{
    return local_days{std::chrono::year{s.year} / std::chrono::month{static_cast<unsigned>(s.month)}
                      / std::chrono::day{static_cast<unsigned>(s.day)}};
}

} // namespace

std::span<const RetrogradePeriod> RetrogradeStations(int planet)
{
    switch (planet) {
    case 0: return LoadMercuryStations();
    case 1: return LoadVenusStations();
    case 2: return LoadMarsStations();
    case 3: return LoadJupiterStations();
    case 4: return LoadSaturnStations();
    default: return {};
    }
}

std::string StationRecordText(const StationMoment& station)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%d,%d,%d,%d,%d,", station.month, station.day, station.year, station.hour,
                  station.minute);
    return buffer;
}

bool IsRetrograde(int planet, LocalTime birthInstant)
{
    const std::span<const RetrogradePeriod> periods = RetrogradeStations(planet);
    const local_days birthDate = std::chrono::floor<std::chrono::days>(birthInstant);
    // The rows are in time order and never overlap, so the only period that can hold the birth
    // date is the last one whose retrograde station date lies before it.
    const auto after = std::partition_point(periods.begin(), periods.end(), [birthDate](const RetrogradePeriod& p) {
        return DateOf(p.retrograde) < birthDate;
    });
    if (after == periods.begin())
        return false;
    return birthDate < DateOf(std::prev(after)->direct);
}

RetrogradeMarks MarkRetrogrades(LocalTime birthInstant)
{
    RetrogradeMarks marks;
    for (int planet = 0; planet < kRetrogradeBodyCount; ++planet)
        marks.retrograde[static_cast<std::size_t>(planet)] = IsRetrograde(planet, birthInstant);
    for (std::size_t body = 0; body < kBodyCount; ++body)
        marks.bodyLabels[body] = std::string(bodyNames[body]);
    for (std::size_t planet = 0; planet < kRetrogradeBodyCount; ++planet) {
        if (marks.retrograde[planet])
            marks.bodyLabels[planet + Mercury] += " (R) ";
    }
    return marks;
}

} // namespace tarameru
