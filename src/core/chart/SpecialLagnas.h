#pragma once
// The Bhava Lagna and its companions, the house arudhas, and the chart's marker texts.
//
// The Bhava Lagna starts the day at the Sun's sidereal longitude at sunrise and advances one
// sign (30°) every 120 minutes of clock time; the Hora Lagna one sign every 60 minutes and the
// Ghati Lagna one every 24 minutes. The arudha (pada) of a house is found by counting from the
// house to its lord and as far again, with the two classical exceptions (B. V. Raman, "How to
// Judge a Horoscope", and Parashara's Brihat Hora Shastra, chapter on arudhas).
#include "core/base/CalendarTime.h"
#include "core/base/Records.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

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

// sunAtSunrise + rate × minutes, brought below 360 (both terms are ≥ 0).
double SpecialLagna(double sunAtSunrise, long minutesFromSunrise, double rate);

// Reduces any whole number into the sign numbers 1 … 12 (13 → 1, 0 → 12).
int ReduceSignNumber(int n);

struct ArudhaResult {
    int arudhaSign = 0; // sign number 1 … 12
    int lordSign = 0;   // sign number 1 … 12 of the house lord
};

// The arudha of house `house` (1 … 12) for an ascendant in sign number `ascendantSign`, with the
// lord of the house found among the bodies by its plain name. Nothing when the lord has no sign.
std::optional<ArudhaResult> HouseArudha(int house, int ascendantSign, std::string_view lord,
                                        const std::array<std::string, kBodyCount>& bodyText);

using MarkerCells = std::array<std::string, kSignCount>;

// Appends a line break ("\r\n") and the marker text to the sign's marker cell.
void PlaceMarker(MarkerCells& markers, int signIndex, std::string_view marker);

// Places the marker in the sign named at characters 4 to 6 of a short position text and
// returns that sign; nothing is placed when the text names no sign.
std::optional<int> PlaceLongitudeMarker(MarkerCells& markers, std::string_view shortText, std::string_view marker);

// The chart's twelve sign cells: every body's label, in body order, on a line of its own
// ("\r\n" before each) in the cell of the sign its short text names.
std::array<std::string, kSignCount> FillSignCells(const std::array<std::string, kBodyCount>& bodyText,
                                                  const std::array<std::string, kBodyCount>& bodyLabels);

} // namespace tarameru
