/*
 * Builds the result window: a slogan, a site link and a two-tab control. One tab holds the 4 × 4
 * chart grid with twelve sign cells, marker labels and sign numbers, plus the "Your Details" and
 * planet groups; the other holds the sign's detail labels and prediction boxes. Positions are
 * designed in twips and turned into pixels by twipsRect and twipsToPixels. The build functions
 * store the widgets in member pointers and arrays, indexed by sign, body or SignColumn. showChart
 * later writes a ChartTexts into them, so it must only run after the constructor.
 */
#include "gui/result/ChartWindow.h"

#include "core/content/SignTable.h"
#include "gui/common/LinkLabel.h"
#include "gui/common/Look.h"
#include "gui/common/RecordTexts.h"
#include "gui/common/Twips.h"
#include "gui/common/WebPages.h"
#include "gui/result/ChartControls.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>

#include <string>

namespace tarameru {

namespace {

// Colours (red, green, blue).
const QColor kDarkGrey = kBackgroundGrey; // (64, 64, 64)
const QColor kOlive(128, 128, 0);
const QColor kDarkOlive(64, 64, 0);
const QColor kDarkYellow = kOliveYellow; // (192, 192, 0)
const QColor kYellow = kBrightYellow;    // (255, 255, 0)
const QColor kCyan(0, 255, 255);
const QColor kWhite(255, 255, 255);
const QColor kPaleYellow(255, 255, 204);
const QColor kPredictionBackground(48, 48, 48);
const QColor kScrollBarHandle(112, 112, 112);

// Used only for the bold sign numbers on the grid.
constexpr const char* kCourierNew = "Courier New";
// 8 points is the starting size for most texts; setFittingText may shrink it down to
// kSmallestPoints.
constexpr qreal kTextPoints = 8.0;
// Bold 9 points for the marker labels, which are never shrunk.
constexpr qreal kMarkerPoints = 9.0;
constexpr qreal kSmallestPoints = 5.5; // the least a text is shrunk to fit its label

// The tab strip of the tab control is this high; positions inside a tab are measured from the
// top of the whole control, so the pages start this far down.
constexpr int kTabStripTwips = 270;

// One sign's place in the chart: its cell label, marker label and sign number, in twips relative
// to the chart frame, and its row and column in the 4 × 4 grid (Pisces top left, then clockwise).
struct SignPlace {
    const char* cellName;
    int cellLeft, cellTop;
    int markerLeft, markerTop;
    const char* number;
    int numberLeft, numberTop;
    // Indices into the five grid edges built in buildChartTab; they bound how far a marker label
    // may grow.
    int row, column;
};

// By sign index, Aries … Pisces.
constexpr std::array<SignPlace, kSignCount> kSignPlaces{{
    // cell label              cell        marker      sign number         grid
    {"lblAries",       2280,  240, 3600,  240, "1",  3880,  150, 0, 1},
    {"lblTaurus",      4200,  240, 5520,  240, "2",  5800,  120, 0, 2},
    {"lblGemini",      6120,  240, 7440,  240, "3",  7800,  120, 0, 3},
    {"lblCancer",      6120, 1920, 7440, 1920, "4",  7800, 1800, 1, 3},
    {"lblLeo",         6120, 3600, 7440, 3600, "5",  7800, 3480, 2, 3},
    {"lblVirgo",       6120, 5280, 7440, 5280, "6",  7800, 5160, 3, 3},
    {"lblLibra",       4200, 5280, 5520, 5280, "7",  5880, 5160, 3, 2},
    {"lblScorpio",     2160, 5280, 3600, 5280, "8",  3840, 5160, 3, 1},
    {"lblSagattarius",  240, 5280, 1560, 5280, "9",  1920, 5160, 3, 0},
    {"lblCapricorn",    240, 3600, 1560, 3600, "10", 1800, 3480, 2, 0},
    {"lblAquarius",     240, 1920, 1560, 1920, "11", 1800, 1800, 1, 0},
    {"lblPisces",       240,  240, 1560,  240, "12", 1800,  120, 0, 0},
}};
// Every sign cell label has this size in twips; its text is shrunk to fit it.
constexpr int kCellWidth = 1305;
constexpr int kCellHeight = 1500;
// The designed size of a marker label; showChart resizes it to its text within markerSpace.
constexpr int kMarkerWidth = 405;
constexpr int kMarkerHeight = 210;

// "Your Details": caption and value label per row, tops in twips inside the frame.
struct DetailRow {
    int top;
    const char* caption;
    // The value label's object name, also used as the prefix of its caption's name.
    const char* valueName;
};
// buildChartTab assigns the value labels by position (0 date, 1 time, 2 longitude, 3 latitude, …),
// so reordering these rows changes which member gets which label.
constexpr std::array<DetailRow, 7> kDetailRows{{
    {600, QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Date of Birth :"), "lblDOB"},
    {900, QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Time of Birth :"), "lblTOB"},
    {1200, QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Longitude :"), "lblLongitude"},
    {1500, QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Latitude   :"), "lblLatitude"},
    {1800, QT_TRANSLATE_NOOP("tarameru::ChartWindow", "City :"), "lblCity"},
    {2100, QT_TRANSLATE_NOOP("tarameru::ChartWindow", "State :"), "lblState"},
    {2400, QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Country :"), "lblCountry"},
}};

// The details tab: caption and value control per field, in twips inside its frame, and the
// column of the sign table that fills the value.
struct SignField {
    const char* caption;
    int captionLeft, captionTop;
    const char* valueName;
    int valueLeft, valueTop;
    // The slot of detailLabels that the value fills, and the cell of the sign row shown in it.
    // "Bhava Lagna Present In Sign" and "English Name" both use EnglishName; buildDetailsTab
    // routes the first by name, so the slot holds only the second.
    SignColumn column;
};
constexpr std::array<SignField, 23> kSignFields{{
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Vedic Name"),
     1440, 240, "lblVedicName", 1418, 480, SignColumn::VedicName},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Bhava Lagna Present In Sign"),
     8280, 240, "lblArudhaLagnaPresentInSign", 8520, 480, SignColumn::EnglishName},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Ruling Planet"),
     1440, 840, "lblRullingPlanet", 1440, 1080, SignColumn::RulingPlanet},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Compatible With"),
     5115, 840, "lblCompatibleWith", 5123, 1080, SignColumn::CompatibleWith},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Not Compatible With"),
     8820, 840, "lblNotCompatibleWith", 8895, 1080, SignColumn::NotCompatibleWith},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Symbol"),
     1650, 1440, "lblSymbol", 1583, 1680, SignColumn::Symbol},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Nature"),
     5580, 1440, "lblNature", 5513, 1680, SignColumn::Nature},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Color"),
     9555, 1440, "lblColor", 9480, 1680, SignColumn::Colour},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Type Of Sign"),
     1395, 2040, "lblTypeOfSign", 1403, 2280, SignColumn::TypeOfSign},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Gender"),
     5550, 2040, "lblGender", 5483, 2280, SignColumn::Gender},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Best Period Of Activity"),
     8715, 2040, "lblBestPeriodOfActivity", 8835, 2280, SignColumn::BestPeriodOfActivity},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Barren"),
     1680, 2640, "lblBarren", 1613, 2880, SignColumn::BarrenOrFruitful},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Caste"),
     5640, 2640, "lblCaste", 5558, 2880, SignColumn::Caste},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Position"),
     9420, 2640, "lblPosition", 9375, 2880, SignColumn::Position},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Constituent Character"),
     945, 3240, "lblConstituentCharacter", 983, 3480, SignColumn::ConstituentCharacter},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Lucky Days"),
     5355, 3240, "lblLuckyDays", 5333, 3480, SignColumn::LuckyDays},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Lucky Numbers"),
     9060, 3240, "lblLuckyNumbers", 9075, 3480, SignColumn::LuckyNumbers},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Best Direction"),
     1320, 3840, "lblBestDirection", 1328, 4080, SignColumn::BestDirection},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Lucky Colors"),
     5280, 3840, "lblLuckyColors", 5273, 4080, SignColumn::LuckyColours},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Lucky Gemstone"),
     9000, 3840, "lblLuckyGemstone", 9030, 4080, SignColumn::LuckyGemstone},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Part Of The Body"),
     1185, 4440, "lblPartOfTheBody", 1253, 4680, SignColumn::PartOfTheBody},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Physique"),
     5460, 4440, "lblPhysique", 5423, 4680, SignColumn::Physique},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "English Name"),
     9150, 4440, "lblEnglishName", 9270, 4680, SignColumn::EnglishName},
}};
constexpr int kSignValueWidth = 3600;  // a value label is this wide, centred under its caption
constexpr int kSignValueHeight = 285;

// One prediction box: where its caption goes, the box's rectangle in twips, and the sign column
// whose text fills it.
struct PredictionField {
    const char* caption;
    int captionLeft, captionTop;
    const char* boxName;
    int left, top, width, height;
    SignColumn column;
};
constexpr std::array<PredictionField, 5> kPredictionFields{{
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Looks"),
     1680, 5040, "txtLooks", 120, 5280, 3735, 735, SignColumn::Looks},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Nature"),
     5520, 5040, "txtNature", 3960, 5280, 4215, 735, SignColumn::NatureText},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Career And Finance"),
     8865, 5040, "txtCareerAndFinance", 8280, 5280, 3615, 735, SignColumn::CareerAndFinance},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Love And Domestic Life"),
     2040, 6120, "txtLoveAndDomesticLife", 120, 6360, 6015, 735,
     SignColumn::LoveAndDomesticLife},
    {QT_TRANSLATE_NOOP("tarameru::ChartWindow", "Health"),
     8760, 6120, "txtHealth", 6240, 6360, 5655, 735, SignColumn::Health},
}};

// Background and text colour of one widget. With `fill` false the background stays transparent.
void setColours(QWidget* widget, const QColor& background, const QColor& text, bool fill = true)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(fill);
}

// Builds a plain-text label with its name, geometry and text.
QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text = {})
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // typed names and places are shown as typed, never as markup
    label->setGeometry(geometry);
    label->setText(text);
    return label;
}

QString fromStd(const std::string& text)
{
    // The std::string is read as UTF-8.
    return QString::fromStdString(text);
}

// Cell and marker texts break lines with carriage return and line feed.
QString multiLineText(const std::string& text)
{
    QString result = QString::fromStdString(text);
    // The pair is replaced first, so "A\r\nB" becomes one break ("A\nB"), not two; any carriage
    // return left over then becomes a line feed.
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

// Writes a text and shrinks the label's font, from `font` down, until the text fits the label.
void setFittingText(QLabel* label, const QString& text, const QFont& font)
{
    label->setFont(fittingFont(font, text, label->size(), kSmallestPoints));
    label->setText(text);
}

// The size of a text shown line by line: the widest line, and every line's height, the empty
// ones included.
QSize textBlockSize(const QFont& font, const QString& text)
{
    constexpr int kRoomy = 1 << 20;
    return QFontMetrics(font).boundingRect(QRect(0, 0, kRoomy, kRoomy), Qt::AlignLeft | Qt::AlignTop, text).size();
}

} // namespace

ChartWindow::ChartWindow(Platform& platform, QWidget* parent)
    : QWidget(parent)
    , platform(platform)
{
    setObjectName(QStringLiteral("frmDisplay"));
    setWindowTitle(tr("Divitional chart"));
    // Child widgets inherit this 8-point font unless they set their own.
    setFont(verdanaFont(kTextPoints));
    setColours(this, kDarkGrey, kDarkYellow);

    auto* slogan = makeLabel(this, QStringLiteral("Label5"), twipsRect(8655, 240, 3690, 240),
                             tr("Talk astrology on our forum"));
    slogan->setAlignment(Qt::AlignCenter);
    setFittingText(slogan, slogan->text(), verdanaFont(kTextPoints, true));

    // Created with no text; setFittingText below writes the site name once the font has been
    // fitted.
    auto* siteLink = new LinkLabel(QString(), this);
    siteLink->setTextFormat(Qt::PlainText);
    siteLink->setObjectName(QStringLiteral("Label6"));
    siteLink->setGeometry(twipsRect(9218, 480, 2565, 240));
    siteLink->setAlignment(Qt::AlignCenter);
    QFont linkFont = verdanaFont(kTextPoints);
    linkFont.setUnderline(true);
    setFittingText(siteLink, makerSiteDisplayName(), linkFont);
    setColours(siteLink, kDarkGrey, kYellow, false);
    connect(siteLink, &LinkLabel::clicked, this, [this] { openWebPage(this->platform, WebPage::Home); });

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    // Created without a parent; addTab gives them to the tab control.
    auto* chartPage = new QWidget;
    chartPage->setObjectName(QStringLiteral("tabChart"));
    auto* detailsPage = new QWidget;
    detailsPage->setObjectName(QStringLiteral("tabDetails"));
    for (QWidget* page : {chartPage, detailsPage})
        setColours(page, kDarkGrey, kDarkYellow);
    tabs->addTab(chartPage, tr("&Bhava Lagna - Chart"));
    tabs->addTab(detailsPage, tr("&Bhava Lagna Details"));
    // These fill lblName, signCells, markerLabels, planetValues, detailLabels, detailBoxes and the
    // rest, which showChart uses later.
    buildChartTab(chartPage);
    buildDetailsTab(detailsPage);

    // The tab control at its place; made taller where this style's tab strip and page frame take
    // more room than the pages were designed for, so that no page is cut off at the bottom.
    const QRect designed = twipsRect(240, 840, 12255, 7680);
    // The room a page needs: chart frame top 360 + height 7215 + 120 margin, less the 270 of the
    // designed tab strip, which is 7425 twips.
    const int pageNeeds = twipsToPixels(360 + 7215 + 120 - kTabStripTwips);
    const int frame = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    // The style's own tab bar height and the frame on both sides are added to what the page needs;
    // the designed height is used when it is already larger.
    const int height = std::max(designed.height(), pageNeeds + tabs->tabBar()->sizeHint().height() + 2 * frame);
    tabs->setGeometry(designed.left(), designed.top(), designed.width(), height);
    // QRect's right() is inclusive, hence +1. The left margin is repeated on the right and below,
    // so the window's edges mirror the tab control's offset.
    setMinimumSize(designed.right() + 1 + designed.left(), designed.top() + height + designed.left());
    resize(minimumSize());
    tabs->setCurrentIndex(0);
}

void ChartWindow::buildChartTab(QWidget* page)
{
    // Everything inside a tab is placed by twips from the top of the tab control.
    auto inPage = [](int left, int top, int width, int height) {
        return twipsRect(left, top - kTabStripTwips, width, height);
    };

    auto* chartFrame = new QFrame(page);
    chartFrame->setObjectName(QStringLiteral("fraChart"));
    chartFrame->setGeometry(inPage(120, 360, 8415, 7215));
    setColours(chartFrame, kDarkGrey, kDarkYellow);

    auto* chart = new QFrame(chartFrame);
    chart->setObjectName(QStringLiteral("fraBirthchart"));
    chart->setGeometry(twipsRect(150, 140, 8115, 6945));
    setColours(chart, kDarkGrey, kDarkYellow);

    // The grid: a rectangle around the whole chart, one around the centre field, and twelve
    // lines between the outer cells.
    const QRect outer = twipsRect(100, 120, 7890, 6750);
    const QRect centre = twipsRect(2085, 1815, 3930, 3355);
    // Five vertical edges: outer left, centre left, the centre's midpoint, centre right and outer
    // right. The midpoint splits the centre band into two columns, making four in all; yEdges does
    // the same for the rows.
    const std::array<int, 5> xEdges{outer.left(), centre.left(), (centre.left() + centre.right()) / 2,
                                    centre.right(), outer.right()};
    const std::array<int, 5> yEdges{outer.top(), centre.top(), (centre.top() + centre.bottom()) / 2,
                                    centre.bottom(), outer.bottom()};
    int lineIndex = 0;
    auto addLine = [&](const QRect& geometry) {
        auto* line = new ChartShape(ChartShape::Kind::Line, chart);
        line->setObjectName(QStringLiteral("shpHora_%1").arg(lineIndex++));
        line->setGeometry(geometry);
        setColours(line, kDarkGrey, kDarkYellow, false);
    };
    // Only the three inner edges get lines, each as four short segments outside the centre field,
    // which gives twelve lines named shpHora_0 to shpHora_11. A QRect from two points on one row
    // is one pixel high, and one from two points on one column is one pixel wide.
    for (int k = 1; k <= 3; ++k) {
        // a horizontal line across the left and the right column, a vertical one across the top
        // and the bottom row
        addLine(QRect(QPoint(xEdges[0], yEdges[k]), QPoint(xEdges[1], yEdges[k])));
        addLine(QRect(QPoint(xEdges[3], yEdges[k]), QPoint(xEdges[4], yEdges[k])));
        addLine(QRect(QPoint(xEdges[k], yEdges[0]), QPoint(xEdges[k], yEdges[1])));
        addLine(QRect(QPoint(xEdges[k], yEdges[3]), QPoint(xEdges[k], yEdges[4])));
    }
    // Added after the lines, so the two outlines are stacked above them.
    for (auto [name, geometry] : {std::pair{"Shape2", outer}, std::pair{"Shape1", centre}}) {
        auto* shape = new ChartShape(ChartShape::Kind::Rectangle, chart);
        shape->setObjectName(QString::fromLatin1(name));
        shape->setGeometry(geometry);
        setColours(shape, kDarkGrey, kDarkYellow, false);
    }

    const QFont numberFont = [] {
        QFont font(QString::fromLatin1(kCourierNew));
        font.setPointSizeF(kTextPoints);
        font.setBold(true);
        return font;
    }();
    for (int sign = 0; sign < kSignCount; ++sign) {
        const SignPlace& place = kSignPlaces[static_cast<std::size_t>(sign)];
        QLabel* cell = makeLabel(chart, QString::fromLatin1(place.cellName),
                                 twipsRect(place.cellLeft, place.cellTop, kCellWidth, kCellHeight));
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColours(cell, kDarkGrey, kDarkYellow, false);
        // Stored by sign index, in the order of kSignPlaces, which is the order showChart writes
        // sign texts in.
        signCells[static_cast<std::size_t>(sign)] = cell;

        auto* marker = new MarkerLabel(chart);
        marker->setObjectName(QStringLiteral("lblArudha_%1").arg(sign));
        marker->setGeometry(twipsRect(place.markerLeft, place.markerTop, kMarkerWidth, kMarkerHeight));
        marker->setFont(verdanaFont(kMarkerPoints, true));
        setColours(marker, kDarkGrey, kCyan, false);
        markerLabels[static_cast<std::size_t>(sign)] = marker;
        // A marker label grows downwards with its lines but stays inside its own cell.
        markerSpace[static_cast<std::size_t>(sign)] =
            QRect(QPoint(marker->x(), marker->y()),
                  QPoint(xEdges[static_cast<std::size_t>(place.column) + 1] - 1,
                         yEdges[static_cast<std::size_t>(place.row) + 1] - 1));

        // The sign number sits on the cell's top edge, blanking the line behind it.
        const QString number = QString::fromLatin1(place.number);
        QLabel* hno = makeLabel(chart, QStringLiteral("Hno_%1").arg(sign), QRect(), number);
        hno->setFont(numberFont);
        hno->setAlignment(Qt::AlignCenter);
        setColours(hno, kDarkGrey, kWhite);
        // Two pixels wider than the text. The label is filled grey, so it hides the grid line it
        // sits on.
        const QSize size = QFontMetrics(numberFont).size(0, number) + QSize(2, 0);
        hno->setGeometry(QRect(twipsRect(place.numberLeft, place.numberTop, 0, 0).topLeft(), size));
        // Raised above the lines and cell labels made before it.
        hno->raise();
    }

    // The chart frame's caption sits on the chart's top edge, like a frame's caption on its border.
    QLabel* caption = makeLabel(chart, QStringLiteral("fraBirthchartCaption"), QRect(), tr("Hora"));
    caption->setContentsMargins(2, 0, 2, 0);
    caption->adjustSize();
    // Centred vertically on the outer rectangle's top edge, 120 twips in from its left.
    caption->move(outer.left() + twipsToPixels(120), outer.top() - caption->height() / 2);
    setColours(caption, kDarkGrey, kDarkYellow);
    caption->raise();

    auto* forumLink = new LinkLabel(QString(), chart);
    forumLink->setTextFormat(Qt::PlainText);
    forumLink->setObjectName(QStringLiteral("Label7"));
    forumLink->setGeometry(twipsRect(2400, 3240, 3420, 360));
    forumLink->setAlignment(Qt::AlignCenter);
    QFont linkFont = verdanaFont(kTextPoints, true);
    linkFont.setUnderline(true);
    setFittingText(forumLink, tr("Visit us at %1").arg(makerSiteDisplayName()), linkFont);
    setColours(forumLink, kDarkGrey, kYellow, false);
    connect(forumLink, &LinkLabel::clicked, this, [this] { openWebPage(platform, WebPage::Home); });

    // Your Details
    auto* details = new QGroupBox(tr("Your Details"), page);
    details->setObjectName(QStringLiteral("fraDetails"));
    details->setGeometry(inPage(8640, 360, 3490, 2775));
    setColours(details, kOlive, kDarkOlive);
    lblName = makeLabel(details, QStringLiteral("lblName"), twipsRect(120, 240, 3285, 240));
    lblName->setFont(verdanaFont(kTextPoints, true));
    // Filled in the loop, then handed out by row index below.
    std::array<QLabel*, kDetailRows.size()> values{};
    for (std::size_t row = 0; row < kDetailRows.size(); ++row) {
        const DetailRow& r = kDetailRows[row];
        makeLabel(details, QStringLiteral("%1Caption").arg(QString::fromLatin1(r.valueName)),
                  twipsRect(120, r.top, 1320, 240), tr(r.caption));
        values[row] = makeLabel(details, QString::fromLatin1(r.valueName), twipsRect(1440, r.top, 2055, 240));
    }
    lblDOB = values[0];
    lblTOB = values[1];
    lblLongitude = values[2];
    lblLatitude = values[3];
    lblCity = values[4];
    lblState = values[5];
    lblCountry = values[6];

    // Planet table
    auto* planets = new QGroupBox(tr("Vedic Planetary Position"), page);
    planets->setObjectName(QStringLiteral("fraWestern"));
    planets->setGeometry(inPage(8640, 3240, 3495, 4335));
    setColours(planets, kOlive, kDarkOlive);
    for (int body = 0; body < kBodyCount; ++body) {
        // Rows are 390 twips apart from 360: body 2 sits at 1140.
        const int top = 360 + 390 * body;
        makeLabel(planets, QStringLiteral("planetCaption_%1").arg(body), twipsRect(120, top, 1785, 285),
                  bodyCaption(body))
            ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QLabel* value = makeLabel(planets, QStringLiteral("planet_%1").arg(body), twipsRect(1920, top, 1455, 285));
        value->setAlignment(Qt::AlignCenter);
        value->setFont(verdanaFont(kTextPoints, true));
        setColours(value, kDarkGrey, kYellow);
        // Stored by body index; showChart writes chart.bodyText in the same order.
        planetValues[static_cast<std::size_t>(body)] = value;
    }
}

void ChartWindow::buildDetailsTab(QWidget* page)
{
    auto* frame = new QFrame(page);
    frame->setObjectName(QStringLiteral("fraSignDetails"));
    // The same tab strip offset as inPage, written out.
    frame->setGeometry(twipsRect(120, 360 - kTabStripTwips, 12015, 7215));
    frame->setFrameShape(QFrame::Box);
    setColours(frame, kDarkGrey, kDarkYellow);

    const QFont captionFont = verdanaFont(kTextPoints, true);
    // adjustSize before move gives the caption its text's width, which the value placement below
    // centres on.
    auto addCaption = [&](const char* text, int left, int top, const QString& forName) {
        QLabel* caption = makeLabel(frame, forName + QStringLiteral("Caption"), QRect(), tr(text));
        caption->setFont(captionFont);
        caption->adjustSize();
        caption->move(twipsToPixels(left), twipsToPixels(top));
        return caption;
    };

    for (const SignField& field : kSignFields) {
        const QString name = QString::fromLatin1(field.valueName);
        const QLabel* caption = addCaption(field.caption, field.captionLeft, field.captionTop, name);
        // Values vary in length; each is centred under its caption and kept inside the frame.
        const int width = twipsToPixels(kSignValueWidth);
        // The value is kept 120 twips inside each side of the frame. std::clamp needs the lower
        // bound not above the upper, which holds while the frame (12015 twips) is wider than the
        // value plus both margins (3840).
        const int left = std::clamp(caption->geometry().center().x() - width / 2, twipsToPixels(120),
                                    frame->width() - twipsToPixels(120) - width);
        QLabel* value = makeLabel(frame, name, QRect(left, twipsToPixels(field.valueTop), width,
                                                     twipsToPixels(kSignValueHeight)));
        value->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setColours(value, kDarkGrey, kYellow, false);
        // Sent by name because this field shares EnglishName with "English Name" and would
        // otherwise overwrite that slot.
        if (name == QLatin1String("lblArudhaLagnaPresentInSign"))
            lblArudhaLagnaPresentInSign = value;
        else
            detailLabels[static_cast<std::size_t>(field.column)] = value;
    }

    for (const PredictionField& field : kPredictionFields) {
        const QString name = QString::fromLatin1(field.boxName);
        addCaption(field.caption, field.captionLeft, field.captionTop, name);
        auto* box = new PredictionBox(platform, frame);
        box->setObjectName(name);
        box->setGeometry(twipsRect(field.left, field.top, field.width, field.height));
        setColours(box, kPredictionBackground, kPaleYellow);
        // Turns off the fill that setColours switched on for the box widget itself.
        box->setAutoFillBackground(false);
        // Only the vertical bar is recoloured; the horizontal one is always off.
        QPalette scrollBar = box->verticalScrollBar()->palette();
        scrollBar.setColor(QPalette::Window, kPredictionBackground);
        scrollBar.setColor(QPalette::Button, kScrollBarHandle);
        box->verticalScrollBar()->setPalette(scrollBar);
        // Stored by sign column, so showChart fills each box from the same column of the sign row.
        detailBoxes[static_cast<std::size_t>(field.column)] = box;
    }
}

// Loops by the sizes of the widget arrays, so the text arrays in `chart` must be at least as long.
// It can be called again for a new chart, since each call overwrites every text and size.
void ChartWindow::showChart(const ChartTexts& chart)
{
    const QFont bodyFont = verdanaFont(kTextPoints);
    const QFont markerFont = verdanaFont(kMarkerPoints, true);
    for (std::size_t body = 0; body < planetValues.size(); ++body)
        planetValues[body]->setText(fromStd(chart.bodyText[body]));

    for (std::size_t sign = 0; sign < signCells.size(); ++sign) {
        // Each cell starts again from 8 points, so a short text after a long one grows back.
        setFittingText(signCells[sign], multiLineText(chart.signCellText[sign]), bodyFont);

        // The marker label takes the size of its text, so that "BL" stands on its own line below
        // the empty lines of the earlier markers. Where more lines come than the cell has room
        // for, the label ends at the cell's bottom edge and shows its last lines there: "BL"
        // stays in its own sign.
        QLabel* marker = markerLabels[sign];
        const QRect space = markerSpace[sign];
        const QString markers = multiLineText(chart.markerCellText[sign]);
        marker->setFont(markerFont);
        marker->setText(markers);
        // Example: three marker lines needing 45 pixels in a space 30 high give a 30-pixel label,
        // and MarkerLabel then draws its last lines from the bottom.
        marker->setGeometry(QRect(space.topLeft(), textBlockSize(markerFont, markers).boundedTo(space.size())));
    }

    const QFont detailFont = verdanaFont(kTextPoints);
    setFittingText(lblName, fromStd(chart.nameText), verdanaFont(kTextPoints, true));
    setFittingText(lblDOB, fromStd(chart.dobText), detailFont);
    setFittingText(lblTOB, fromStd(chart.tobText), detailFont);
    setFittingText(lblLatitude, fromStd(chart.latitudeText), detailFont);
    setFittingText(lblLongitude, fromStd(chart.longitudeText), detailFont);
    setFittingText(lblCity, fromStd(chart.cityText), detailFont);
    setFittingText(lblState, fromStd(chart.stateText), detailFont);
    setFittingText(lblCountry, fromStd(chart.countryText), detailFont);

    // Indexed by SignColumn, as the detail fields and prediction boxes are.
    const auto& row = chart.bhavaLagnaDetails;
    setFittingText(lblArudhaLagnaPresentInSign,
                   fromStd(row[static_cast<std::size_t>(SignColumn::EnglishName)]), detailFont);
    // Slots with no widget are skipped by the null checks; a column may fill a label, a box, or
    // neither.
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (QLabel* label = detailLabels[column])
            setFittingText(label, fromStd(row[column]), detailFont);
        if (PredictionBox* box = detailBoxes[column])
            box->setPlainText(fromStd(row[column]));
    }

    // Each new chart opens on the chart tab.
    tabs->setCurrentIndex(0);
}

} // namespace tarameru
