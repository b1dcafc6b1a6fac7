#pragma once
// The Bhava Lagna and its companions, and the house arudhas.
//
// The Bhava Lagna starts the day at the Sun's sidereal longitude at sunrise and advances one
// sign (30°) every 120 minutes of clock time; the Hora Lagna one sign every 60 minutes and the
// Ghati Lagna one every 24 minutes. The arudha (pada) of a house is found by counting from the
// house to its lord and as far again, with the two classical exceptions (B. V. Raman, "How to
// Judge a Horoscope", and Parashara's Brihat Hora Shastra, chapter on arudhas).
#include "core/base/CalendarTime.h"
#include "core/base/Zodiac.h"

namespace tarameru {

// Degrees of longitude per minute of clock time since the reference sunrise.
inline constexpr double kGhatiRate = 1.25; // one sign per 24 minutes
inline constexpr double kHoraRate = 0.5;   // one sign per 60 minutes
inline constexpr double kBhavaRate = 0.25; // one sign per 120 minutes

struct ReferenceSunrise {
    LocalTime sunrise{};
    long minutes = 0; // minute boundaries crossed from `sunrise` to the birth, ≥ 0
};

// The sunrise from which the day of the birth is counted: the birth date's sunrise when the
// birth is at or after it (evening and night births included), else the sunrise of the day
// before. Minutes ignore the seconds of the birth time.
ReferenceSunrise ChooseReferenceSunrise(LocalTime birth, LocalTime sunriseDayBefore, LocalTime sunriseOfBirthDate);

// sunAtSunrise + rate × minutes, brought below 360 by whole turns (both terms are ≥ 0).
double SpecialLagna(double sunAtSunrise, long minutesFromSunrise, double rate);

struct ArudhaResult {
    Sign arudha;
    Sign lord; // the sign of the house's lord
    friend bool operator==(const ArudhaResult&, const ArudhaResult&) = default;
};

// The arudha of house `house` (1 … 12) for an ascendant in `ascendant`, with each body's sign.
// With h the house's sign and s its lord's: count d = 2 (s − h) signs on from h (mod 12); when d is
// 0 — the lord in the house itself or in the 7th from it — count 9 instead (the 10th from the
// house); and when the result is the 7th from the house, go 9 signs further (its 10th).
ArudhaResult HouseArudha(int house, Sign ascendant, const PerBody<Sign>& bodySign);

} // namespace tarameru
