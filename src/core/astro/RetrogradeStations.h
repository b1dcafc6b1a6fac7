#pragma once
// Built-in retrograde station tables of Mercury, Venus, Mars, Jupiter and Saturn.
//
// One row per retrograde period: the moment the planet's apparent geocentric ecliptic longitude
// (true equinox of date) turns from direct to retrograde, and the moment it turns direct again,
// both in Universal Time to the minute. Rows are in time order and never overlap: every
// retrograde station precedes its direct station, which precedes the next row's retrograde
// station. The tables cover the periods whose retrograde station falls in the years 1900 … 2050.
//
// The rows live in RetrogradeStations.generated.cpp, written by tools/retrograde-stations.
#include "core/base/Zodiac.h"

#include <cstdint>
#include <span>

namespace tarameru {

// One station, Universal Time.
struct StationMoment {
    std::int16_t year;
    std::int8_t month;  // 1 … 12
    std::int8_t day;    // 1 … 31
    std::int8_t hour;   // 0 … 23
    std::int8_t minute; // 0 … 59
    friend constexpr bool operator==(const StationMoment&, const StationMoment&) = default;
};

struct RetrogradePeriod {
    StationMoment retrograde; // direct → retrograde
    StationMoment direct;     // retrograde → direct
};

std::span<const RetrogradePeriod> LoadMercuryStations();
std::span<const RetrogradePeriod> LoadVenusStations();
std::span<const RetrogradePeriod> LoadMarsStations();
std::span<const RetrogradePeriod> LoadJupiterStations();
std::span<const RetrogradePeriod> LoadSaturnStations();

// The table of Mercury, Venus, Mars, Jupiter or Saturn; empty for every other body.
std::span<const RetrogradePeriod> RetrogradeStations(Body body);

} // namespace tarameru
