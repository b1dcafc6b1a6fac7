#include "core/astro/Retrograde.h"

#include "core/astro/RetrogradeStations.h"

#include <algorithm>
#include <chrono>

namespace tarameru {

namespace {

using std::chrono::local_days;

local_days DateOf(const StationMoment& s)
{
    return local_days{std::chrono::year{s.year} / std::chrono::month{static_cast<unsigned>(s.month)}
                      / std::chrono::day{static_cast<unsigned>(s.day)}};
}

} // namespace

std::span<const RetrogradePeriod> RetrogradeStations(Body body)
{
    switch (body) {
    case Body::Mercury: return LoadMercuryStations();
    case Body::Venus: return LoadVenusStations();
    case Body::Mars: return LoadMarsStations();
    case Body::Jupiter: return LoadJupiterStations();
    case Body::Saturn: return LoadSaturnStations();
    default: return {};
    }
}

bool IsRetrograde(Body body, LocalTime birthInstant)
{
    const std::span<const RetrogradePeriod> periods = RetrogradeStations(body);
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

PerBody<bool> RetrogradeFlags(LocalTime birthInstant)
{
    PerBody<bool> flags{};
    for (const Body body : kRetrogradeBodies)
        flags[body] = IsRetrograde(body, birthInstant);
    return flags;
}

} // namespace tarameru
