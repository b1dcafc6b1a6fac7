#include "core/chart/SpecialLagnas.h"

#include "core/base/Notation.h"

#include <cstdlib>

namespace tarameru {

namespace {
constexpr std::string_view kLineBreak = "\r\n";
}

ReferenceSunrise ChooseReferenceSunrise(LocalTime birth, LocalTime sunriseDayBefore, LocalTime sunriseOfBirthDate)
{
    const LocalTime reference = birth >= sunriseOfBirthDate ? sunriseOfBirthDate : sunriseDayBefore;
    return ReferenceSunrise{reference, std::labs(MinutesBetween(reference, birth))};
}

double SpecialLagna(double sunAtSunrise, long minutesFromSunrise, double rate)
{
    double l = sunAtSunrise + rate * static_cast<double>(minutesFromSunrise);
    while (l >= 360.0)
        l -= 360.0;
    return l;
}

int ReduceSignNumber(int n)
{
    return ((n - 1) % 12 + 12) % 12 + 1;
}

std::optional<ArudhaResult> HouseArudha(int house, int ascendantSign, std::string_view lord,
                                        const std::array<std::string, kBodyCount>& bodyText)
{
    const int h = ReduceSignNumber(ascendantSign + house - 1);
    std::optional<int> lordSign;
    for (int body = 0; body < kBodyCount; ++body) {
        if (bodyNames[static_cast<std::size_t>(body)] == lord) {
            if (const auto sign = SignOfText(bodyText[static_cast<std::size_t>(body)]))
                lordSign = *sign + 1;
            break;
        }
    }
    if (!lordSign)
        return std::nullopt;

    const int s = *lordSign;
    int distance = ((2 * (s - h)) % 12 + 12) % 12;
    if (distance == 0) // the lord in the house itself or in the seventh from it
        distance = 9;
    int arudha = ReduceSignNumber(h + distance);
    if (arudha - h == 6 || arudha - h == -6) // never the seventh from the house: take the tenth from it
        arudha = ReduceSignNumber(arudha + 9);
    return ArudhaResult{arudha, s};
}

void PlaceMarker(MarkerCells& markers, int signIndex, std::string_view marker)
{
    std::string& cell = markers.at(static_cast<std::size_t>(signIndex));
    cell += kLineBreak;
    cell += marker;
}

std::optional<int> PlaceLongitudeMarker(MarkerCells& markers, std::string_view shortText, std::string_view marker)
{
    const std::optional<int> sign = SignOfText(shortText);
    if (sign)
        PlaceMarker(markers, *sign, marker);
    return sign;
}

std::array<std::string, kSignCount> FillSignCells(const std::array<std::string, kBodyCount>& bodyText,
                                                  const std::array<std::string, kBodyCount>& bodyLabels)
{
    std::array<std::string, kSignCount> cells{};
    for (std::size_t body = 0; body < bodyText.size(); ++body) {
        if (const auto sign = SignOfText(bodyText[body])) {
            std::string& cell = cells[static_cast<std::size_t>(*sign)];
            cell += kLineBreak;
            cell += bodyLabels[body];
        }
    }
    return cells;
}

} // namespace tarameru
