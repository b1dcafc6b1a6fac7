// The result window: every control by its name and place, the texts a chart writes into it, the
// marker and cell sizing, the clipboard clearing of the prediction boxes and the link labels.
#include "gui/common/WebPages.h"
#include "core/content/SignTable.h"
#include "gui/result/ChartControls.h"
#include "gui/result/ChartWindow.h"
#include "support/FakePlatform.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <vector>

using namespace tarameru;
using tarameru::testing::FakePlatform;

namespace {

// Object names of the twelve sign cell labels, indexed by sign with Aries at 0. The same index
// picks the entry in signCellText and the suffix of the Hno_ and lblArudha_ labels, so index 4 is
// lblLeo and index 9 is lblCapricorn.
constexpr std::array<const char*, kSignCount> kCellNames{
    "lblAries", "lblTaurus", "lblGemini",     "lblCancer",    "lblLeo",      "lblVirgo",
    "lblLibra", "lblScorpio", "lblSagattarius", "lblCapricorn", "lblAquarius", "lblPisces"};

// Born 1 January 1980 at 07:05 in Sydney: Jupiter and Saturn retrograde in Leo with Mars and
// Rahu, the Bhava Lagna in Capricorn behind two earlier markers. The details carry their column
// number, so that a field filled from the wrong column shows.
ChartTexts sydneyChart()
{
    // Filled by hand, so each test knows exactly which text has to reach which control.
    ChartTexts chart;
    // Ten entries in the order of bodyLabels. Label planet_N is expected to show bodyText[N]
    // verbatim.
    chart.bodyText = {"16 Sag 27", "03 Aqu 12", "27 Sag 05", "23 Cap 40", "21 Leo 09",
                      "14 Leo 33", "29 Leo 02", "11 Leo 48", "11 Aqu 48", "20 Sag 15"};
    chart.bodyLabels = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter (R) ", "Saturn (R) ",
                        "Rahu", "Ketu", "Asc"};
    // Cell texts separate their lines with "\r\n" and start with one. The window is expected to
    // show them with plain "\n", so this cell becomes "\nMars\nJupiter (R) \n…". Signs left
    // unassigned stay empty, so lblAries shows an empty string.
    chart.signCellText[4] = "\r\nMars\r\nJupiter (R) \r\nSaturn (R) \r\nRahu";
    chart.signCellText[8] = "\r\nSun\r\nMercury\r\nAsc";
    chart.signCellText[9] = "\r\nVenus";
    chart.signCellText[10] = "\r\nMoon\r\nKetu";
    // The number of breaks before "BL" sets the line it lands on. Cell 9 has three breaks, so BL
    // sits on the fourth line. Cells 0 and 4 hold breaks only and draw nothing, but they still
    // give their labels different heights.
    chart.markerCellText[0] = "\r\n";
    chart.markerCellText[4] = "\r\n\r\n";
    chart.markerCellText[9] = "\r\n\r\n\r\nBL";
    chart.nameText = "Ann Example";
    chart.dobText = "January/1/1980";
    chart.tobText = "7:5";
    chart.latitudeText = "33° 52' S";
    chart.longitudeText = "151° 12' W";
    chart.cityText = "Sydney";
    chart.stateText = "New South Wales";
    chart.countryText = "Australia";
    // Column N gets "Sydney column N", and the details test rebuilds that text from the SignColumn
    // value.
    for (std::size_t column = 0; column < chart.bhavaLagnaDetails.size(); ++column)
        chart.bhavaLagnaDetails[column] = "Sydney column " + std::to_string(column);
    return chart;
}

// A second birth with everything elsewhere: Mercury and Saturn retrograde together in Capricorn,
// "BL" alone in Aries.
ChartTexts delhiChart()
{
    // Differs from sydneyChart in every field. Leo (index 4) and marker 9 are absent here, so
    // after the Sydney chart those labels have to end up empty.
    ChartTexts chart;
    chart.bodyText = {"22 Aqu 10", "08 Gem 55", "04 Cap 31", "01 Pis 07", "17 Tau 44",
                      "09 Can 20", "26 Cap 13", "02 Lib 39", "02 Ari 39", "12 Vir 58"};
    chart.bodyLabels = {"Sun", "Moon", "Mercury (R) ", "Venus", "Mars", "Jupiter", "Saturn (R) ",
                        "Rahu", "Ketu", "Asc"};
    chart.signCellText[0] = "\r\nKetu";
    chart.signCellText[1] = "\r\nMars";
    chart.signCellText[2] = "\r\nMoon";
    chart.signCellText[3] = "\r\nJupiter";
    chart.signCellText[5] = "\r\nAsc";
    chart.signCellText[6] = "\r\nRahu";
    chart.signCellText[9] = "\r\nMercury (R) \r\nSaturn (R) ";
    chart.signCellText[10] = "\r\nSun";
    chart.signCellText[11] = "\r\nVenus";
    // "BL" alone in Aries, one line down, where Sydney had only an empty line.
    chart.markerCellText[0] = "\r\nBL";
    chart.markerCellText[6] = "\r\n\r\n";
    chart.nameText = "Dev Example";
    chart.dobText = "March/7/1975";
    chart.tobText = "14:5";
    chart.latitudeText = "28° 38' N";
    chart.longitudeText = "77° 12' E";
    chart.cityText = "Delhi";
    chart.stateText = "Delhi";
    chart.countryText = "India";
    // Nothing here contains "Sydney" or "Ann", so the reuse test can scan for leftovers of the
    // first chart.
    for (std::size_t column = 0; column < chart.bhavaLagnaDetails.size(); ++column)
        chart.bhavaLagnaDetails[column] = "Delhi column " + std::to_string(column);
    return chart;
}

// findChild searches all descendants by default and returns null when no child has both this type
// and this name.
template <typename T>
T* childNamed(const QWidget& window, const QString& name)
{
    return window.findChild<T*>(name);
}

// Returns null for a control of another type with this name, such as a QPlainTextEdit.
QLabel* labelNamed(const QWidget& window, const QString& name)
{
    return childNamed<QLabel>(window, name);
}

// Everything a chart writes, by control name: label texts and marker label sizes, box texts.
QMap<QString, QString> textsByName(const QWidget& window)
{
    // QMap keeps its keys sorted, so comparing keys() of two windows does not depend on the order
    // in which the controls were created.
    QMap<QString, QString> contents;
    // Each label's entry appends its size and point size. A label with the right text but a marker
    // height or shrunken font left over from an earlier chart therefore still differs.
    for (const QLabel* label : window.findChildren<QLabel*>())
        contents[label->objectName()] = label->text() + QStringLiteral(" @%1x%2 %3pt")
                                                            .arg(label->width())
                                                            .arg(label->height())
                                                            .arg(label->font().pointSizeF());
    // Boxes are compared by their text alone.
    for (const QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>())
        contents[box->objectName()] = box->toPlainText();
    return contents;
}

// Whether the label's whole text, line by line, lies inside the label at the label's font.
bool textFits(const QLabel& label)
{
    // The flags hold only the alignment and no word wrap, so lines break only at newlines. The
    // result is as wide as the longest line and as tall as all the lines; the 1 << 20 height only
    // keeps the rectangle from limiting it.
    const QRect needed = QFontMetrics(label.font()).boundingRect(QRect(0, 0, label.width(), 1 << 20),
                                                                 int(label.alignment()), label.text());
    // Both sides must fit, so one long line fails just as too many lines do.
    return needed.width() <= label.width() && needed.height() <= label.height();
}

// The first and last pixel rows on which the widget draws anything, rendered on its own onto a
// transparent image; {-1, -1} when it draws nothing.
std::pair<int, int> inkRows(QWidget& widget)
{
    // A zero-sized widget would give a null image, and it has nothing to draw anyway.
    if (widget.size().isEmpty())
        return {-1, -1};
    // Starts fully transparent, so any pixel with alpha above zero was painted by the widget.
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The flags leave out DrawWindowBackground, so only the label's own drawing reaches the image.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    std::pair<int, int> rows{-1, -1};
    // Scans every row. The first hit fixes rows.first, and each later hit moves rows.second. Ink
    // on rows 45 to 55 gives {45, 55}.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                if (rows.first < 0)
                    rows.first = y;
                rows.second = y;
            }
    return rows;
}

} // namespace

// One FakePlatform serves every window the tests build. The window reports to it, and the tests
// read clipboardClears and urls from it.
class ChartWindowTest : public QObject {
    Q_OBJECT

    FakePlatform platform;

private slots:
    // Qt Test calls init before every test function and every data row, so counts from an earlier
    // test never carry over.
    void init() { platform.reset(); }
    void everyControlCarriesItsName();
    void signsRunClockwiseFromPiscesAtTopLeft();
    void planetTableAndDetailsShowTheChartsTexts();
    void signCellsListTheirBodiesOnePerLine();
    void markerShowsBlOnItsLineInsideItsCell();
    void cellTextsFitTheirCells();
    void detailsTabShowsTheBhavaLagnaRow();
    void secondChartLeavesNoTraceOfTheFirst();
    void showingAChartSelectsTheFirstTab();
    void predictionBoxesEmptyTheClipboard_data();
    void predictionBoxesEmptyTheClipboard();
    void linkLabelsOpenTheForumHomePage();
};

// Checks the window as constructed, before any chart is shown.
void ChartWindowTest::everyControlCarriesItsName()
{
    ChartWindow window(platform);
    // The title is compared exactly as written.
    QCOMPARE(window.windowTitle(), QStringLiteral("Divitional chart"));

    auto* tabs = childNamed<QTabWidget>(window, QStringLiteral("SSTab1"));
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("&Bhava Lagna - Chart"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("&Bhava Lagna Details"));
    QCOMPARE(childNamed<QGroupBox>(window, QStringLiteral("fraDetails"))->title(), QStringLiteral("Your Details"));
    QCOMPARE(childNamed<QGroupBox>(window, QStringLiteral("fraWestern"))->title(), QStringLiteral("Vedic Planetary Position"));

    QStringList labels{QStringLiteral("lblName"),      QStringLiteral("lblDOB"),   QStringLiteral("lblTOB"),
                       QStringLiteral("lblLatitude"),  QStringLiteral("lblLongitude"), QStringLiteral("lblCity"),
                       QStringLiteral("lblState"),     QStringLiteral("lblCountry"),   QStringLiteral("Label5"),
                       QStringLiteral("Label6"),       QStringLiteral("Label7"),
                       QStringLiteral("lblVedicName"), QStringLiteral("lblArudhaLagnaPresentInSign"),
                       QStringLiteral("lblRullingPlanet"), QStringLiteral("lblCompatibleWith"),
                       QStringLiteral("lblNotCompatibleWith"), QStringLiteral("lblSymbol"), QStringLiteral("lblNature"),
                       QStringLiteral("lblColor"), QStringLiteral("lblTypeOfSign"), QStringLiteral("lblGender"),
                       QStringLiteral("lblBestPeriodOfActivity"), QStringLiteral("lblBarren"), QStringLiteral("lblCaste"),
                       QStringLiteral("lblPosition"), QStringLiteral("lblConstituentCharacter"),
                       QStringLiteral("lblLuckyDays"), QStringLiteral("lblLuckyNumbers"),
                       QStringLiteral("lblBestDirection"), QStringLiteral("lblLuckyColors"),
                       QStringLiteral("lblLuckyGemstone"), QStringLiteral("lblPartOfTheBody"),
                       QStringLiteral("lblPhysique"), QStringLiteral("lblEnglishName")};
    // Every sign has three labels: its cell, its marker (lblArudha_i) and its number (Hno_i).
    for (int i = 0; i < kSignCount; ++i)
        labels << QString::fromLatin1(kCellNames[static_cast<std::size_t>(i)]) << QStringLiteral("lblArudha_%1").arg(i)
               << QStringLiteral("Hno_%1").arg(i);
    for (int i = 0; i < kBodyCount; ++i)
        labels << QStringLiteral("planet_%1").arg(i);
    for (const QString& name : labels)
        QVERIFY2(labelNamed(window, name), qPrintable(name));
    // The five prediction boxes have to be QPlainTextEdit; a label of the same name fails this
    // check.
    for (const char* name : {"txtLooks", "txtNature", "txtCareerAndFinance", "txtLoveAndDomesticLife", "txtHealth"})
        QVERIFY2(childNamed<QPlainTextEdit>(window, QString::fromLatin1(name)), name);

    // The sign numbers follow the sign index, whatever the chart.
    for (int i = 0; i < kSignCount; ++i)
        QCOMPARE(labelNamed(window, QStringLiteral("Hno_%1").arg(i))->text(), QString::number(i + 1));
    // Each caption has to equal its bodyCaptions entry, built from data() and size() so its exact
    // length is used.
    for (int i = 0; i < kBodyCount; ++i)
        QCOMPARE(labelNamed(window, QStringLiteral("planetCaption_%1").arg(i))->text(),
                 QString::fromLatin1(bodyCaptions[static_cast<std::size_t>(i)].data(),
                                     static_cast<qsizetype>(bodyCaptions[static_cast<std::size_t>(i)].size())));
    // Three spaces before the colon are part of the expected text.
    QCOMPARE(labelNamed(window, QStringLiteral("lblLatitudeCaption"))->text(), QStringLiteral("Latitude   :"));

    // Typed names and places are shown as typed, never read as markup.
    for (const QLabel* label : window.findChildren<QLabel*>())
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
}

// Only the layout is checked, so no chart is shown.
void ChartWindowTest::signsRunClockwiseFromPiscesAtTopLeft()
{
    ChartWindow window(platform);
    // Centre of a sign's cell label, looked up through kCellNames.
    auto centre = [&](int sign) {
        return labelNamed(window, QString::fromLatin1(kCellNames[static_cast<std::size_t>(sign)]))->geometry().center();
    };
    // Pisces, Aries, Taurus, Gemini along the top from the left; Gemini … Virgo down the right;
    // Virgo … Sagittarius along the bottom to the left; Sagittarius … Pisces up the left.
    const std::array<int, 4> top{11, 0, 1, 2}, right{2, 3, 4, 5}, bottom{5, 6, 7, 8}, left{8, 9, 10, 11};
    // Starting at 1 compares each neighbouring pair along a side. Labels within 5 px of the side's
    // first label count as the same row or column.
    for (std::size_t i = 1; i < 4; ++i) {
        QVERIFY(centre(top[i]).x() > centre(top[i - 1]).x());
        QVERIFY(qAbs(centre(top[i]).y() - centre(top[0]).y()) < 5);
        QVERIFY(centre(right[i]).y() > centre(right[i - 1]).y());
        QVERIFY(qAbs(centre(right[i]).x() - centre(right[0]).x()) < 5);
        QVERIFY(centre(bottom[i]).x() < centre(bottom[i - 1]).x());
        QVERIFY(qAbs(centre(bottom[i]).y() - centre(bottom[0]).y()) < 5);
        QVERIFY(centre(left[i]).y() < centre(left[i - 1]).y());
        QVERIFY(qAbs(centre(left[i]).x() - centre(left[0]).x()) < 5);
    }
    // Each sign's number and marker stand in its own cell, between the cell's grid lines.
    const QRect chart = childNamed<QWidget>(window, QStringLiteral("Shape2"))->geometry();
    // Shape2 is split into a 4×4 grid; the twelve cells round its edge hold the signs.
    const int cellWidth = chart.width() / 4, cellHeight = chart.height() / 4;
    for (int sign = 0; sign < kSignCount; ++sign) {
        const QPoint c = centre(sign);
        // Snaps the label centre to its grid cell by integer division. With left 10, cellWidth 100
        // and centre x 265, (255 / 100) * 100 = 200, so the cell starts at x 210.
        const QRect cell(chart.left() + (c.x() - chart.left()) / cellWidth * cellWidth,
                         chart.top() + (c.y() - chart.top()) / cellHeight * cellHeight, cellWidth, cellHeight);
        // The number may stick out by 2 px sideways and 3 px up or down. Only the marker's
        // top-left corner has to lie in the cell, since the marker's height changes with its text.
        QVERIFY2(cell.adjusted(-2, -3, 2, 3).contains(labelNamed(window, QStringLiteral("Hno_%1").arg(sign))->geometry()),
                 qPrintable(QString::number(sign)));
        QVERIFY2(cell.contains(labelNamed(window, QStringLiteral("lblArudha_%1").arg(sign))->geometry().topLeft()),
                 qPrintable(QString::number(sign)));
    }
}

void ChartWindowTest::planetTableAndDetailsShowTheChartsTexts()
{
        ChartWindow window(platform);
    const ChartTexts chart = sydneyChart();
    window.showChart(chart);

    // planet_N text has to equal bodyText[N] exactly.
    for (int body = 0; body < kBodyCount; ++body)
        QCOMPARE(labelNamed(window, QStringLiteral("planet_%1").arg(body))->text(),
                 QString::fromStdString(chart.bodyText[static_cast<std::size_t>(body)]));
    QCOMPARE(labelNamed(window, QStringLiteral("lblName"))->text(), QStringLiteral("Ann Example"));
    QCOMPARE(labelNamed(window, QStringLiteral("lblDOB"))->text(), QStringLiteral("January/1/1980"));
    QCOMPARE(labelNamed(window, QStringLiteral("lblTOB"))->text(), QStringLiteral("7:5"));
    QCOMPARE(labelNamed(window, QStringLiteral("lblLatitude"))->text(), QStringLiteral("33° 52' S"));
    // The longitude is shown as the chart text gives it, so the "W" here is what has to appear.
    QCOMPARE(labelNamed(window, QStringLiteral("lblLongitude"))->text(), QStringLiteral("151° 12' W"));
    QCOMPARE(labelNamed(window, QStringLiteral("lblCity"))->text(), QStringLiteral("Sydney"));
    QCOMPARE(labelNamed(window, QStringLiteral("lblState"))->text(), QStringLiteral("New South Wales"));
    QCOMPARE(labelNamed(window, QStringLiteral("lblCountry"))->text(), QStringLiteral("Australia"));
}

void ChartWindowTest::signCellsListTheirBodiesOnePerLine()
{
        ChartWindow window(platform);
    window.showChart(sydneyChart());
    // The "\r\n" breaks are expected as "\n", with the leading break kept.
    QCOMPARE(labelNamed(window, QStringLiteral("lblCapricorn"))->text(), QStringLiteral("\nVenus"));
    QCOMPARE(labelNamed(window, QStringLiteral("lblLeo"))->text(), QStringLiteral("\nMars\nJupiter (R) \nSaturn (R) \nRahu"));
    QCOMPARE(labelNamed(window, QStringLiteral("lblSagattarius"))->text(), QStringLiteral("\nSun\nMercury\nAsc"));
    // A sign with no entry shows an empty string.
    QCOMPARE(labelNamed(window, QStringLiteral("lblAries"))->text(), QString());

    // Shown on the same window, so Sydney's cells have to be replaced or cleared.
    window.showChart(delhiChart());
    QCOMPARE(labelNamed(window, QStringLiteral("lblCapricorn"))->text(), QStringLiteral("\nMercury (R) \nSaturn (R) "));
    QCOMPARE(labelNamed(window, QStringLiteral("lblAries"))->text(), QStringLiteral("\nKetu"));
    // Leo had four bodies in the Sydney chart and has none here.
    QCOMPARE(labelNamed(window, QStringLiteral("lblLeo"))->text(), QString());
}

void ChartWindowTest::markerShowsBlOnItsLineInsideItsCell()
{
        ChartWindow window(platform);
    window.showChart(sydneyChart());
    const QLabel* capricorn = labelNamed(window, QStringLiteral("lblArudha_9"));
    const QLabel* leo = labelNamed(window, QStringLiteral("lblArudha_4"));
    const QLabel* aries = labelNamed(window, QStringLiteral("lblArudha_0"));
    // Marker text keeps all three leading breaks, now as "\n".
    QCOMPARE(capricorn->text(), QStringLiteral("\n\n\nBL"));
    QCOMPARE(leo->text(), QStringLiteral("\n\n"));
    QVERIFY(capricorn->font().bold());

    // The label is as tall as its lines and transparent: "BL" is all it draws, on its fourth
    // line, below three empty ones.
    const int lineSpacing = QFontMetrics(capricorn->font()).lineSpacing();
    // The label has to be tall enough for all four lines at its bold font.
    QVERIFY(textFits(*capricorn));
    // Without a filled background, inkRows sees only the text, not the label's area.
    QVERIFY(!capricorn->autoFillBackground());
    // Looked up again by name, since inkRows needs a non-const widget.
    const auto [firstInk, lastInk] = inkRows(*labelNamed(window, QStringLiteral("lblArudha_9")));
    // The ink has to lie on the fourth line, within 2 px either way. With a lineSpacing of 15, the
    // first ink row must be at least 43 and the last below 62.
    QVERIFY2(firstInk >= 3 * lineSpacing - 2 && lastInk < 4 * lineSpacing + 2,
             qPrintable(QStringLiteral("%1 … %2, line %3").arg(firstInk).arg(lastInk).arg(lineSpacing)));
    // Leo's marker has two breaks (three lines) and Aries's has one (two lines). Both draw
    // nothing, yet the heights follow the line count.
    QVERIFY(leo->height() > aries->height());

    // With more markers than the cell has room for, the label ends at the cell's bottom edge and
    // draws its last line, "BL", there: it never strays into the cell below.
    ChartTexts crowded = sydneyChart();
    // Fourteen breaks and then BL make fifteen lines, more than the cell holds.
    for (int i = 0; i < 14; ++i)
        crowded.markerCellText[11] += "\r\n";
    crowded.markerCellText[11] += "BL";
    window.showChart(crowded);
    QLabel* pisces = labelNamed(window, QStringLiteral("lblArudha_11"));
    // All fourteen breaks are kept; the text is not trimmed to fit.
    QCOMPARE(pisces->text().count(QLatin1Char('\n')), 14);
    const QRect aquariusCell = labelNamed(window, QStringLiteral("lblAquarius"))->geometry();
    // Aquarius (10) lies below Pisces (11) in the left column, as the clockwise test fixes, so the
    // marker label must stop above that cell.
    QVERIFY(pisces->geometry().bottom() < aquariusCell.top());
    const auto [crowdedFirst, crowdedLast] = inkRows(*pisces);
    // BL has to be drawn within its last line, at the label's bottom, with 2 px of tolerance.
    QVERIFY2(crowdedFirst >= pisces->height() - lineSpacing - 2 && crowdedLast < pisces->height(),
             qPrintable(QStringLiteral("%1 … %2 of %3").arg(crowdedFirst).arg(crowdedLast).arg(pisces->height())));
}

void ChartWindowTest::cellTextsFitTheirCells()
{
        ChartWindow window(platform);
    window.showChart(sydneyChart());
    const QLabel* leo = labelNamed(window, QStringLiteral("lblLeo"));
    const QLabel* capricorn = labelNamed(window, QStringLiteral("lblCapricorn"));
    QVERIFY(textFits(*leo));
    // A cell with one body keeps the 8 pt font.
    QCOMPARE(capricorn->font().pointSizeF(), 8.0);

    // Five bodies with retrograde marks, and all nine that can ever share a sign.
    ChartTexts crowded = sydneyChart();
    // Leo gets five retrograde bodies and Capricorn gets nine, ten lines in all with the leading
    // break.
    crowded.signCellText[4] = "\r\nMercury (R) \r\nVenus (R) \r\nMars (R) \r\nJupiter (R) \r\nSaturn (R) ";
    crowded.signCellText[9] =
        "\r\nSun\r\nMoon\r\nMercury (R) \r\nVenus (R) \r\nMars (R) \r\nJupiter (R) \r\nSaturn (R) \r\nRahu\r\nAsc";
    window.showChart(crowded);
    QVERIFY(textFits(*leo));
    QVERIFY(textFits(*capricorn));
    // Capricorn fits only by shrinking its font below 8 pt.
    QVERIFY(capricorn->font().pointSizeF() < 8.0);

    // A name typed at length is shrunk into its field as well.
    crowded.nameText = "Annabel Theodora Example-Longname of Somewhere";
    window.showChart(crowded);
    QVERIFY(textFits(*labelNamed(window, QStringLiteral("lblName"))));
}

void ChartWindowTest::detailsTabShowsTheBhavaLagnaRow()
{
        ChartWindow window(platform);
    window.showChart(sydneyChart());
    // Twenty-eight fields. lblArudhaLagnaPresentInSign and lblEnglishName both read the
    // EnglishName column.
    const std::array<std::pair<const char*, SignColumn>, 28> fields{{
        {"lblArudhaLagnaPresentInSign", SignColumn::EnglishName},
        {"lblVedicName", SignColumn::VedicName},
        {"lblEnglishName", SignColumn::EnglishName},
        {"lblRullingPlanet", SignColumn::RulingPlanet},
        {"lblSymbol", SignColumn::Symbol},
        {"lblNature", SignColumn::Nature},
        {"lblColor", SignColumn::Colour},
        {"lblTypeOfSign", SignColumn::TypeOfSign},
        {"lblGender", SignColumn::Gender},
        {"lblBestPeriodOfActivity", SignColumn::BestPeriodOfActivity},
        {"lblBarren", SignColumn::BarrenOrFruitful},
        {"lblCaste", SignColumn::Caste},
        {"lblPosition", SignColumn::Position},
        {"lblConstituentCharacter", SignColumn::ConstituentCharacter},
        {"lblLuckyDays", SignColumn::LuckyDays},
        {"lblLuckyNumbers", SignColumn::LuckyNumbers},
        {"lblBestDirection", SignColumn::BestDirection},
        {"lblLuckyColors", SignColumn::LuckyColours},
        {"lblLuckyGemstone", SignColumn::LuckyGemstone},
        {"lblPartOfTheBody", SignColumn::PartOfTheBody},
        {"lblPhysique", SignColumn::Physique},
        {"txtLooks", SignColumn::Looks},
        {"txtNature", SignColumn::NatureText},
        {"txtCareerAndFinance", SignColumn::CareerAndFinance},
        {"txtLoveAndDomesticLife", SignColumn::LoveAndDomesticLife},
        {"txtHealth", SignColumn::Health},
        {"lblCompatibleWith", SignColumn::CompatibleWith},
        {"lblNotCompatibleWith", SignColumn::NotCompatibleWith},
    }};
    for (const auto& [name, column] : fields) {
        // The enum value is the column index, matching how sydneyChart filled bhavaLagnaDetails.
        const QString expected = QStringLiteral("Sydney column %1").arg(static_cast<int>(column));
        const QString control = QString::fromLatin1(name);
        // The "txt" prefix marks the prediction boxes, which are read with toPlainText rather than
        // text.
        if (control.startsWith(QLatin1String("txt")))
            QCOMPARE(childNamed<QPlainTextEdit>(window, control)->toPlainText(), expected);
        else
            QCOMPARE(labelNamed(window, control)->text(), expected);
    }

    // The real table's longest values still fit their fields.
    ChartTexts aries = delhiChart();
    // Replaces the numbered texts with one row of the real sign table.
    aries.bhavaLagnaDetails = SignDetails(4);
    window.showChart(aries);
    // Only labels are checked. labelNamed returns null for the txt boxes, so the if skips them.
    for (const auto& [name, column] : fields)
        if (const QLabel* label = labelNamed(window, QString::fromLatin1(name)))
            QVERIFY2(textFits(*label), name);
}

void ChartWindowTest::secondChartLeavesNoTraceOfTheFirst()
{
        // One window shows both charts in turn, and a fresh one shows only the second. Everything
        // in them has to match.
        ChartWindow reused(platform);
    reused.showChart(sydneyChart());
    reused.showChart(delhiChart());
    ChartWindow fresh(platform);
    fresh.showChart(delhiChart());

    const QMap<QString, QString> expected = textsByName(fresh);
    const QMap<QString, QString> actual = textsByName(reused);
    // Both windows have the same set of controls. Every text then has to match, including the
    // sizes and fonts recorded for labels.
    QCOMPARE(actual.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(actual.value(it.key()), it.value());
    // Also scans for the first chart's city and name directly.
    for (const QString& text : actual)
        QVERIFY2(!text.contains(QLatin1String("Sydney")) && !text.contains(QLatin1String("Ann")), qPrintable(text));
}

void ChartWindowTest::showingAChartSelectsTheFirstTab()
{
        ChartWindow window(platform);
    auto* tabs = childNamed<QTabWidget>(window, QStringLiteral("SSTab1"));
    // Moves to the details tab first, so a jump back to the first tab is visible.
    tabs->setCurrentIndex(1);
    window.showChart(sydneyChart());
    QCOMPARE(tabs->currentIndex(), 0);
}

void ChartWindowTest::predictionBoxesEmptyTheClipboard_data()
{
    // One data row per prediction box; the test function runs once for each.
    QTest::addColumn<QString>("box");
    for (const char* box : {"txtLooks", "txtNature", "txtCareerAndFinance", "txtLoveAndDomesticLife", "txtHealth"})
        QTest::newRow(box) << QString::fromLatin1(box);
}

void ChartWindowTest::predictionBoxesEmptyTheClipboard()
{
    QFETCH(QString, box);
        ChartWindow window(platform);
    window.showChart(sydneyChart());
    // Writing the chart's texts into the boxes has to clear the clipboard already.
    QVERIFY(platform.clipboardClears > 0); // writing the texts changes every box
    auto* tabs = childNamed<QTabWidget>(window, QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* edit = childNamed<QPlainTextEdit>(window, box);
    // Mouse events go to the viewport, the widget on which a QPlainTextEdit receives them.
    QWidget* surface = edit->viewport();
    const QPoint inside(10, 10);
    // Pairs a name for the failure message with the code that sends the input.
    struct Action {
        const char* what;
        std::function<void()> run;
    };
    const std::vector<Action> actions{
        {"typing", [&] { QTest::keyClicks(edit, QStringLiteral("x")); }},
        {"mouse down", [&] { QTest::mousePress(surface, Qt::LeftButton, {}, inside); }},
        {"mouse move with the button held",
         [&] {
             // Built by hand so the move event carries Qt::LeftButton as held.
             QMouseEvent move(QEvent::MouseMove, QPointF(30, 10), surface->mapToGlobal(QPointF(30, 10)),
                              Qt::NoButton, Qt::LeftButton, {});
             QCoreApplication::sendEvent(surface, &move);
         }},
        {"mouse up", [&] { QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(30, 10)); }},
        {"click", [&] { QTest::mouseClick(surface, Qt::LeftButton, {}, inside); }},
        {"double click", [&] { QTest::mouseDClick(surface, Qt::LeftButton, {}, inside); }},
        {"mouse move without a button",
         [&] {
             QMouseEvent move(QEvent::MouseMove, QPointF(40, 20), surface->mapToGlobal(QPointF(40, 20)),
                              Qt::NoButton, Qt::NoButton, {});
             QCoreApplication::sendEvent(surface, &move);
         }},
    };
    // The count is reset before each action, so each action has to clear the clipboard on its own.
    for (const Action& action : actions) {
        platform.clipboardClears = 0;
        action.run();
        QVERIFY2(platform.clipboardClears > 0, action.what);
    }

    // Other controls leave the clipboard alone.
    platform.clipboardClears = 0;
    // A label on the same tab, clicked while the box's window is shown.
    QTest::mouseClick(labelNamed(window, QStringLiteral("lblVedicName")), Qt::LeftButton);
    QCOMPARE(platform.clipboardClears, 0);
}

void ChartWindowTest::linkLabelsOpenTheForumHomePage()
{
        ChartWindow window(platform);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The link labels have to open exactly this address, which must be a valid https URL.
    const QUrl home = webPageUrl(WebPage::Home);
    QVERIFY(home.isValid());
    QCOMPARE(home.scheme(), QStringLiteral("https"));

    for (const char* name : {"Label6", "Label7"}) {
        QLabel* link = labelNamed(window, QString::fromLatin1(name));
        // The label shows the home page's host name.
        QVERIFY2(link->text().contains(home.host()), name);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

        // The fake platform records each URL it is asked to open; clearing first isolates each
        // label.
        platform.urls.clear();
        QTest::mouseClick(link, Qt::LeftButton);
        // One click opens exactly one URL: the home page.
        QCOMPARE(platform.urls, QList<QUrl>{home});

        // A press that is released elsewhere is no click.
        platform.urls.clear();
        QTest::mousePress(link, Qt::LeftButton);
        // Released 20 px past the label's bottom-right corner, outside the label.
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 20, link->height() + 20));
        QVERIFY(platform.urls.isEmpty());
    }
}

// QTEST_MAIN supplies main, which creates the application and runs each slot. The moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
