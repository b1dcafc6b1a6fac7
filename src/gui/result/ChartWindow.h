#pragma once
// The result window: one chart in two tabs.
//
// "Bhava Lagna - Chart" shows the square chart with the twelve signs in fixed places (Pisces top
// left, then clockwise), each sign cell listing its bodies, a marker label whose only visible line
// is "BL" in the Bhava Lagna's sign, and the sign number; the birth details; and the planet table.
// "Bhava Lagna Details" shows the attributes and the five prediction texts of the Bhava Lagna's
// sign. The window computes nothing: showChart copies the texts of a ChartTexts into it.
//
// Every control's objectName is its control name (lblAries, lblArudha_0, planet_3, SSTab1,
// txtLooks, …), so that tests and accessibility tools find it. Positions are designed in twips
// (15 twips = 1 pixel at 96 dpi). The two link labels open the home page of the maker's forum.
#include "core/format/ChartTexts.h"

#include <QRect>
#include <QWidget>

#include <array>

class QLabel;
class QTabWidget;

namespace tarameru {

class Platform;
class PredictionBox;

class ChartWindow final : public QWidget {
    Q_OBJECT
public:
    // The link labels and the prediction boxes use `platform`, which outlives the window.
    explicit ChartWindow(Platform& platform, QWidget* parent = nullptr);

    // Writes every text of `chart` into the window — the planet table, the twelve sign cells and
    // marker labels, the birth details and the details tab — replacing whatever an earlier chart
    // left, and selects the first tab. "\r\n" in cell and marker texts breaks the line.
    void showChart(const ChartTexts& chart);

private:
    void buildChartTab(QWidget* page);
    void buildDetailsTab(QWidget* page);

    Platform& platform;
    QTabWidget* tabs = nullptr;
    std::array<QLabel*, kSignCount> signCells{};   // by sign index, Aries … Pisces
    std::array<QLabel*, kSignCount> markerLabels{};   // marker labels, by sign index
    std::array<QRect, kSignCount> markerSpace{};   // where each marker label may extend
    std::array<QLabel*, kBodyCount> planetValues{}; // planet table values, by body index
    QLabel* lblName = nullptr;
    QLabel* lblDOB = nullptr;
    QLabel* lblTOB = nullptr;
    QLabel* lblLongitude = nullptr;
    QLabel* lblLatitude = nullptr;
    QLabel* lblCity = nullptr;
    QLabel* lblState = nullptr;
    QLabel* lblCountry = nullptr;
    std::array<QLabel*, kSignColumnCount> detailLabels{};        // by sign table column; null where none
    std::array<PredictionBox*, kSignColumnCount> detailBoxes{}; // by sign table column; null where none
    QLabel* lblArudhaLagnaPresentInSign = nullptr;
};

} // namespace tarameru
