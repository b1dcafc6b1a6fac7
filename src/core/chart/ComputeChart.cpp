#include "core/chart/ComputeChart.h"

#include "core/astro/Ascendant.h"
#include "core/astro/Moon.h"
#include "core/astro/Planets.h"
#include "core/astro/Retrograde.h"
#include "core/astro/SunRiseSet.h"
#include "core/chart/SpecialLagnas.h"

namespace tarameru {

namespace {

// Houses 1 … 12 from the ascendant's sign in zodiac order; house 1 also marks its lord's sign.
void PlaceArudhas(Chart& chart)
{
    const Sign ascendant = chart.bodySign[Body::Ascendant];
    for (int house = 1; house <= 12; ++house) {
        const ArudhaResult arudha = HouseArudha(house, ascendant, chart.bodySign);
        chart.arudhaSign[static_cast<std::size_t>(house - 1)] = arudha.arudha;
        chart.markers[arudha.arudha].Add(Marker::Arudha);
        if (house == 1) {
            chart.firstLordSign = arudha.lord;
            chart.markers[arudha.lord].Add(Marker::Lord);
        }
    }
}

Lagna PlaceLagna(Chart& chart, double rate, Marker marker)
{
    const double longitude = SpecialLagna(chart.sunAtSunrise, chart.minutesFromSunrise, rate);
    const Lagna lagna{longitude, SignOfLongitude(longitude)};
    chart.markers[lagna.sign].Add(marker);
    return lagna;
}

} // namespace

Chart ComputeChart(const BirthData& birth)
{
    Chart chart;
    chart.birthInstant = birth.birthInstant();

    // Positions at the birth instant. The planet step reuses the ascendant step's ayanamsa and
    // takes the Moon's and the ascendant's longitudes, so the order is fixed.
    const AscendantStep ascendant = ComputeAscendant(birth);
    const MoonStep moon = ComputeMoon(birth);
    const PlanetStep atBirth = ComputePlanetPositions(PlanetMode::Birth, chart.birthInstant, birth, ascendant, moon);
    chart.bodyLongitude = atBirth.bodyLongitude;
    for (const Body body : kBodies)
        chart.bodySign[body] = SignOfLongitude(chart.bodyLongitude[body]);
    chart.retrograde = RetrogradeFlags(chart.birthInstant);

    PlaceArudhas(chart);

    // Sunrise and sunset of the day before (0), the birth date (1) and the day after (2).
    for (int i = 0; i < 3; ++i) {
        const SunTimes times = CalcSunRiseSet(SunRequestFor(birth, i - 1));
        chart.sunrise[static_cast<std::size_t>(i)] = times.sunrise;
        chart.sunset[static_cast<std::size_t>(i)] = times.sunset;
        chart.substitutedSunTimes[static_cast<std::size_t>(i)] = times.sunriseSubstituted || times.sunsetSubstituted;
    }

    const ReferenceSunrise reference = ChooseReferenceSunrise(chart.birthInstant, chart.sunrise[0], chart.sunrise[1]);
    chart.referenceSunrise = reference.sunrise;
    chart.minutesFromSunrise = reference.minutes;
    chart.sunAtSunrise =
        ComputePlanetPositions(PlanetMode::Reference, reference.sunrise, birth, ascendant, moon).sunAtSunrise;

    // Ghati, Hora, Bhava, in this order after the arudhas, so that each earlier marker in the
    // Bhava Lagna's sign pushes "BL" one line down.
    chart.ghatiLagna = PlaceLagna(chart, kGhatiRate, Marker::Ghati);
    chart.horaLagna = PlaceLagna(chart, kHoraRate, Marker::Hora);
    chart.bhavaLagna = PlaceLagna(chart, kBhavaRate, Marker::Bhava);
    return chart;
}

} // namespace tarameru
