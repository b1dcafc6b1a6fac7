#pragma once
// Every text of one chart as the result window and the command-line tool show it, made from the
// numbers of a Chart by FormatChart.
//
// Line breaks inside a cell are "\r\n", as the window's labels take them.
#include "core/base/Records.h"
#include "core/chart/Chart.h"
#include "core/content/SignTable.h"
#include "core/format/Names.h"

#include <array>
#include <string>

namespace tarameru {

struct ChartTexts {
    // Positions at the birth instant, in body order.
    std::array<std::string, kBodyCount> bodyText{};   // short position texts "DD Sss MM"
    std::array<std::string, kBodyCount> bodyLabels{}; // names as written into the chart, "Saturn (R) "

    std::string ghatiLagnaText; // short position texts of the three lagnas
    std::string horaLagnaText;
    std::string bhavaLagnaText;

    std::array<std::string, kSignCount> signCellText{};   // "\r\nSun\r\nMercury (R) "
    std::array<std::string, kSignCount> markerCellText{}; // a line break per marker, "BL" after the Bhava Lagna's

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

// The texts of a chart computed for `birth`.
//  - bodyText: ShortPositionOf each longitude; bodyLabels: the body's name, with " (R) " after a
//    retrograde one.
//  - signCellText: every body's label, in body order, on a line of its own ("\r\n" before each),
//    in the cell of its sign.
//  - markerCellText: "\r\n" for each marker of the sign in placement order, followed by "BL" for
//    the Bhava Lagna's (the other markers show no text: they hold "BL" on its line).
//  - the details: the name and place as typed, DobText, TobText, LatitudeText, LongitudeText.
ChartTexts FormatChart(const Chart& chart, const BirthData& birth);

// The label of one body: its name, and " (R) " when retrograde.
std::string BodyLabel(Body body, bool retrograde);

} // namespace tarameru
