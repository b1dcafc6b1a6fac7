#include "core/chart/SpecialLagnas.h"

#include "core/base/Angles.h"

#include <cstdlib>

namespace tarameru {

ReferenceSunrise ChooseReferenceSunrise(LocalTime birth, LocalTime sunriseDayBefore, LocalTime sunriseOfBirthDate)
{
    const LocalTime reference = birth >= sunriseOfBirthDate ? sunriseOfBirthDate : sunriseDayBefore;
    return ReferenceSunrise{reference, std::labs(MinutesBetween(reference, birth))};
}

double SpecialLagna(double sunAtSunrise, long minutesFromSunrise, double rate)
{
    return ReduceFromAbove360(sunAtSunrise + rate * static_cast<double>(minutesFromSunrise));
}

ArudhaResult HouseArudha(int house, Sign ascendant, const PerBody<Sign>& bodySign)
{
    const Sign h = Advance(ascendant, house - 1);
    const Sign s = bodySign[kSignLord[h]];
    int distance = 2 * SignsFrom(h, s) % kSignCount;
    if (distance == 0) // the lord in the house itself or in the seventh from it
        distance = 9;
    Sign arudha = Advance(h, distance);
    if (SignsFrom(h, arudha) == 6) // never the seventh from the house: take the tenth from it
        arudha = Advance(arudha, 9);
    return ArudhaResult{arudha, s};
}

} // namespace tarameru
