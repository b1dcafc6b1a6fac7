#pragma once
// One computed chart: numbers and enums only. Its texts are made from it by core/format
// (FormatChart); nothing here is text.
#include "core/base/CalendarTime.h"
#include "core/base/Zodiac.h"

#include <array>
#include <cstdint>

namespace tarameru {

// What stands on one line of a sign's marker cell.
enum class Marker : std::uint8_t {
    Arudha, // the arudha of a house
    Lord,   // the lord of house 1
    Ghati,  // the Ghati Lagna
    Hora,   // the Hora Lagna
    Bhava,  // the Bhava Lagna (the only marker with a visible text, "BL")
};

// The markers of one sign in the order they were placed. A chart places 16 markers in all
// (12 arudhas, the lord, three lagnas), so one sign never holds more.
class MarkerList {
public:
    static constexpr std::size_t kCapacity = 16;

    constexpr void Add(Marker m)
    {
        if (count_ < kCapacity)
            items_[count_++] = m;
    }
    constexpr std::size_t size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }
    constexpr const Marker* begin() const { return items_.data(); }
    constexpr const Marker* end() const { return items_.data() + count_; }
    constexpr Marker operator[](std::size_t i) const { return items_[i]; }
    friend constexpr bool operator==(const MarkerList& a, const MarkerList& b)
    {
        if (a.count_ != b.count_)
            return false;
        for (std::size_t i = 0; i < a.count_; ++i) {
            if (a.items_[i] != b.items_[i])
                return false;
        }
        return true;
    }

private:
    std::array<Marker, kCapacity> items_{};
    std::size_t count_ = 0;
};

// A special lagna: its sidereal longitude (degrees, 0 ≤ L < 360) and sign.
struct Lagna {
    double longitude = 0.0;
    Sign sign = Sign::Aries;
    friend bool operator==(const Lagna&, const Lagna&) = default;
};

// Everything one calculation produces. A fresh value for every chart: nothing carries over.
struct Chart {
    LocalTime birthInstant{};

    // Positions at the birth instant.
    PerBody<double> bodyLongitude{}; // sidereal degrees, 0 ≤ L < 360
    PerBody<Sign> bodySign{};        // the sign of each longitude
    PerBody<bool> retrograde{};      // only Mercury … Saturn can be set

    // Sunrise and sunset of the day before the birth date (0), the birth date (1), the day after (2).
    std::array<LocalTime, 3> sunrise{};
    std::array<LocalTime, 3> sunset{};
    std::array<bool, 3> substitutedSunTimes{}; // the Sun did not rise or set that day: times stand in

    LocalTime referenceSunrise{}; // the sunrise the day of the birth is counted from
    long minutesFromSunrise = 0;  // whole minutes from it to the birth
    double sunAtSunrise = 0.0;    // the Sun's sidereal longitude there

    Lagna ghatiLagna;
    Lagna horaLagna;
    Lagna bhavaLagna;

    std::array<Sign, 12> arudhaSign{}; // houses 1 … 12 (index 0 … 11)
    Sign firstLordSign = Sign::Aries;  // the sign of the lord of house 1

    // The markers of each sign: the arudhas of houses 1 … 12 (the house-1 lord right after the
    // first), then the Ghati, Hora and Bhava Lagnas.
    PerSign<MarkerList> markers{};
};

} // namespace tarameru
