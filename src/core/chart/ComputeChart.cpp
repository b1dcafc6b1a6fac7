#include "core/chart/ComputeChart.h"

#include "core/base/Notation.h"
#include "core/chart/SpecialLagnas.h"
#include "core/content/SignTable.h"
#include "core/astro/Ascendant.h"
#include "core/astro/Moon.h"
#include "core/astro/Planets.h"
#include "core/astro/Retrograde.h"
#include "core/astro/SunRiseSet.h"

namespace tarameru {

namespace {

void FillDetails(const BirthData& birth, ChartResult& chart)
{
    chart.nameText = birth.name;
    chart.dobText = DobText(birth.month, birth.day, birth.year);
    chart.tobText = TobText(birth.hour, birth.minute);
    chart.latitudeText = LatitudeText(birth.latDegrees, birth.latMinutes, birth.latSouth);
    chart.longitudeText = LongitudeText(birth.lonDegrees, birth.lonMinutes, birth.lonEast);
    chart.cityText = birth.city;
    chart.stateText = birth.state;
    chart.countryText = birth.country;
}

// Houses 1 … 12 from the ascendant's sign in zodiac order; house 1 also marks its lord's sign.
void PlaceArudhas(ChartResult& chart)
{
    const std::optional<int> ascendant = SignOfText(chart.bodyText[Ascendant]);
    if (!ascendant)
        return;
    for (int house = 1; house <= 12; ++house) {
        const int signIndex = (*ascendant + house - 1) % kSignCount;
        const auto arudha = HouseArudha(house, *ascendant + 1, signLords[static_cast<std::size_t>(signIndex)],
                                        chart.bodyText);
        if (!arudha)
            continue;
        chart.arudhaSign[static_cast<std::size_t>(house - 1)] = arudha->arudhaSign;
        PlaceMarker(chart.markerCellText, arudha->arudhaSign - 1, "");
        if (house == 1)
            PlaceMarker(chart.markerCellText, arudha->lordSign - 1, "");
    }
}

} // namespace

ChartResult ComputeChart(const BirthData& birth)
{
    ChartResult chart;
    chart.birthInstant = birth.birthInstant();

    // Positions at the birth instant. The planet step reuses the ascendant step's ayanamsa and
    // copies the Moon's and the ascendant's texts, so the order is fixed.
    const AscendantStep ascendant = ComputeAscendant(birth);
    const MoonStep moon = ComputeMoon(birth);
    const PlanetStep atBirth = ComputePlanetPositions(PlanetMode::Birth, chart.birthInstant, birth, ascendant, moon);
    chart.bodyText = atBirth.bodyText;
    chart.bodyLongitude = atBirth.bodyLongitude;

    FillDetails(birth, chart);

    const RetrogradeMarks marks = MarkRetrogrades(chart.birthInstant);
    chart.retrograde = marks.retrograde;
    chart.bodyLabels = marks.bodyLabels;
    chart.signCellText = FillSignCells(chart.bodyText, chart.bodyLabels);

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
    chart.ghatiLagna = SpecialLagna(chart.sunAtSunrise, chart.minutesFromSunrise, kGhatiRate);
    chart.ghatiLagnaText = ShortPositionOf(chart.ghatiLagna);
    PlaceLongitudeMarker(chart.markerCellText, chart.ghatiLagnaText, "");
    chart.horaLagna = SpecialLagna(chart.sunAtSunrise, chart.minutesFromSunrise, kHoraRate);
    chart.horaLagnaText = ShortPositionOf(chart.horaLagna);
    PlaceLongitudeMarker(chart.markerCellText, chart.horaLagnaText, "");
    chart.bhavaLagna = SpecialLagna(chart.sunAtSunrise, chart.minutesFromSunrise, kBhavaRate);
    chart.bhavaLagnaText = ShortPositionOf(chart.bhavaLagna);
    chart.bhavaLagnaSign = PlaceLongitudeMarker(chart.markerCellText, chart.bhavaLagnaText, "BL").value_or(0);

    const auto row = LoadSignTable().Row(chart.bhavaLagnaSign);
    for (std::size_t column = 0; column < row.size(); ++column)
        chart.bhavaLagnaDetails[column] = std::string(row[column]);
    return chart;
}

} // namespace tarameru
