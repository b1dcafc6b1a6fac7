#pragma once
// The two records of one chart — the validated birth data going in and everything the
// calculation produces — and the fixed tables that every step of the chart shares.
//
// Body index 0 … 9: Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Rahu, Ketu, ascendant.
// Sign index 0 … 11: Aries … Pisces (sign number = index + 1), 30° each from sidereal 0°.
#include "core/base/CalendarTime.h"

#include <array>
#include <string>
#include <string_view>

namespace tarameru {

inline constexpr int kBodyCount = 10;
inline constexpr int kSignCount = 12;
inline constexpr int kRetrogradeBodyCount = 5; // Mercury … Saturn
inline constexpr int kSignColumnCount = 28;    // columns of the sign attribute table

enum Body : int { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Rahu, Ketu, Ascendant };

inline constexpr std::array<std::string_view, kBodyCount> bodyNames{
    "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Rahu", "Ketu", "Asc"};

// Row captions of the planet table in the result window, in body order.
inline constexpr std::array<std::string_view, kBodyCount> bodyCaptions{
    "Surya/Sun",   "Chandra/Moon", "Budha/Mercury",   "Shukra/Venus",   "Mangala/Mars",
    "Guru/Jupiter", "Shani/Saturn", "Rahu/North Node", "Ketu/South node", "Asc/Lagna"};

inline constexpr std::array<std::string_view, kSignCount> signAbbreviations{
    "Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};

// The twelve abbreviations concatenated; sign k's abbreviation is the 3 characters at 3k.
inline constexpr std::string_view signString = "AriTauGemCanLeoVirLibScoSagCapAquPis";

inline constexpr std::array<std::string_view, kSignCount> signLords{
    "Mars", "Venus", "Mercury", "Moon", "Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Saturn", "Jupiter"};

inline constexpr std::array<std::string_view, 12> monthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The validated input of one chart. Latitude and longitude are unsigned whole degrees and
// minutes with hemisphere flags, exactly as typed. The zone pair is West positive: adding it to
// the local clock time gives Universal Time (India is −5 h −30 min); minutes carry the sign of
// the hours. `dst` is the "Daylight Saving Time" box: the clock was one hour ahead of the zone.
struct BirthData {
    std::string name;
    int month = 1;
    int day = 1;
    int year = 1901;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int latDegrees = 0;
    int latMinutes = 0;
    bool latSouth = false;
    int lonDegrees = 0;
    int lonMinutes = 0;
    bool lonEast = true;
    int zoneHours = 0;
    int zoneMinutes = 0;
    bool dst = false;
    std::string city;
    std::string state;
    std::string country;

    int zoneHoursAbs() const { return zoneHours < 0 ? -zoneHours : zoneHours; }
    int zoneMinutesAbs() const { return zoneMinutes < 0 ? -zoneMinutes : zoneMinutes; }
    LocalTime birthInstant() const { return MakeLocalTime(year, month, day, hour, minute, second); }
};

// Everything one calculation produces. A fresh value for every chart: nothing carries over.
struct ChartResult {
    // Positions at the birth instant, in body order.
    std::array<std::string, kBodyCount> bodyText{};     // short texts "DD Sss MM"
    std::array<double, kBodyCount> bodyLongitude{};     // sidereal degrees, 0 ≤ L < 360
    std::array<bool, kRetrogradeBodyCount> retrograde{}; // Mercury, Venus, Mars, Jupiter, Saturn
    std::array<std::string, kBodyCount> bodyLabels{};   // names as written into the chart, "Saturn (R) "

    // Sunrise and sunset of the day before the birth date (0), the birth date (1), the day after (2).
    std::array<LocalTime, 3> sunrise{};
    std::array<LocalTime, 3> sunset{};
    std::array<bool, 3> substitutedSunTimes{}; // the Sun did not rise or set that day: times stand in

    LocalTime birthInstant{};
    LocalTime referenceSunrise{};
    long minutesFromSunrise = 0;
    double sunAtSunrise = 0.0;

    double ghatiLagna = 0.0;
    double horaLagna = 0.0;
    double bhavaLagna = 0.0;
    std::string ghatiLagnaText;
    std::string horaLagnaText;
    std::string bhavaLagnaText;
    int bhavaLagnaSign = 0;

    std::array<int, 12> arudhaSign{}; // houses 1 … 12 → sign numbers 1 … 12

    std::array<std::string, kSignCount> signCellText{};   // "\r\nSun\r\nMercury (R) "
    std::array<std::string, kSignCount> markerCellText{}; // "\r\n\r\nBL"

    // The "Your Details" texts, ready to show.
    std::string nameText;
    std::string dobText;       // "March/7/1975"
    std::string tobText;       // "14:5"
    std::string latitudeText;  // "28° 38' N"
    std::string longitudeText; // "77° 12' E"
    std::string cityText;
    std::string stateText;
    std::string countryText;

    // The sign attribute table's row of the Bhava Lagna's sign, in column order.
    std::array<std::string, kSignColumnCount> bhavaLagnaDetails{};
};

} // namespace tarameru
