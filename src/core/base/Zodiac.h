#pragma once
// The twelve signs and the ten bodies of a chart, as numbers.
//
// Sign: Aries … Pisces, 30° each from sidereal 0°. Its index is 0 … 11, its number (as houses and
// arudhas are counted) 1 … 12. Body: the Sun to Saturn, the lunar nodes Rahu and Ketu, and the
// ascendant. Arrays indexed by either are EnumArray values, read with the enum itself.
#include <array>
#include <cstddef>
#include <cstdint>

namespace tarameru {

inline constexpr int kBodyCount = 10;
inline constexpr int kSignCount = 12;

enum class Sign : std::uint8_t { Aries, Taurus, Gemini, Cancer, Leo, Virgo, Libra, Scorpio, Sagittarius, Capricorn,
                                 Aquarius, Pisces };

enum class Body : std::uint8_t { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Rahu, Ketu, Ascendant };

constexpr std::size_t Index(Sign s) { return static_cast<std::size_t>(s); }
constexpr std::size_t Index(Body b) { return static_cast<std::size_t>(b); }

// The sign number 1 … 12.
constexpr int Number(Sign s) { return static_cast<int>(s) + 1; }

// The sign `count` signs after `s` (negative counts go back): Aries + 13 is Taurus.
constexpr Sign Advance(Sign s, int count)
{
    return static_cast<Sign>(((static_cast<int>(s) + count) % kSignCount + kSignCount) % kSignCount);
}

// How many signs forward from `from` to `to`, 0 … 11.
constexpr int SignsFrom(Sign from, Sign to)
{
    return ((static_cast<int>(to) - static_cast<int>(from)) % kSignCount + kSignCount) % kSignCount;
}

// A fixed-size array indexed by an enum.
template <typename Enum, typename T, std::size_t N>
struct EnumArray {
    std::array<T, N> values{};

    constexpr T& operator[](Enum e) { return values[static_cast<std::size_t>(e)]; }
    constexpr const T& operator[](Enum e) const { return values[static_cast<std::size_t>(e)]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    static constexpr std::size_t size() { return N; }
    friend constexpr bool operator==(const EnumArray&, const EnumArray&) = default;
};

template <typename T>
using PerBody = EnumArray<Body, T, kBodyCount>;
template <typename T>
using PerSign = EnumArray<Sign, T, kSignCount>;

inline constexpr std::array<Body, kBodyCount> kBodies{Body::Sun,    Body::Moon,    Body::Mercury, Body::Venus,
                                                      Body::Mars,   Body::Jupiter, Body::Saturn,  Body::Rahu,
                                                      Body::Ketu,   Body::Ascendant};

inline constexpr std::array<Sign, kSignCount> kSigns{Sign::Aries,       Sign::Taurus,    Sign::Gemini,   Sign::Cancer,
                                                     Sign::Leo,         Sign::Virgo,     Sign::Libra,    Sign::Scorpio,
                                                     Sign::Sagittarius, Sign::Capricorn, Sign::Aquarius, Sign::Pisces};

// The planets that can be retrograde, in body order.
inline constexpr std::array<Body, 5> kRetrogradeBodies{Body::Mercury, Body::Venus, Body::Mars, Body::Jupiter,
                                                       Body::Saturn};
inline constexpr int kRetrogradeBodyCount = 5;

// The lord (ruler) of each sign.
inline constexpr PerSign<Body> kSignLord{{Body::Mars, Body::Venus, Body::Mercury, Body::Moon, Body::Sun, Body::Mercury,
                                          Body::Venus, Body::Mars, Body::Jupiter, Body::Saturn, Body::Saturn,
                                          Body::Jupiter}};

// The sign of a longitude in degrees (normalised into 0 ≤ L < 360 first).
//
// For 0 ≤ L < 360 this is the sign the position text names (core/format/Position.h): the text takes
// the whole degrees first and then divides, ⌊⌊L⌋ / 30⌋, while this divides the longitude itself,
// ⌊L / 30⌋. The two never differ: the largest double below 30k divided by 30 stays below k (the
// quotient is rounded once, and the gap below 30k is at least 16 gaps below k). The position text
// of 360 or more has no sign at all; every longitude of a chart is below 360.
Sign SignOfLongitude(double degrees);

} // namespace tarameru
