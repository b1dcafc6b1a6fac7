/*
 * Builds the birth data window in code: it places every control at fixed twip coordinates, fills
 * the pick lists, and turns the user's commands into either a chartRequested signal or a place
 * search. Values flow from the controls through entries() and selections() into the core's
 * Input_Validation and BuildBirthData. A failed check comes back as a CheckFailure, which
 * showFailure turns into a message box and a focus move. Keystrokes in the name and coordinate
 * boxes pass through eventFilter, which asks FilterKeystroke about each character. The constructor
 * runs buildControls first because fillLists works on the control pointers it sets.
 */
#include "gui/input/BirthForm.h"

#include "core/input/Gazetteer.h"
#include "core/input/TimeZones.h"
#include "gui/common/HelpMenu.h"
#include "gui/common/LinkLabel.h"
#include "gui/common/Look.h"
#include "gui/common/Platform.h"
#include "gui/common/ProgramInfo.h"
#include "gui/common/RecordTexts.h"
#include "gui/common/Twips.h"
#include "gui/common/WebPages.h"
#include "gui/input/InputTexts.h"
#include "gui/input/PlaceSearchDialog.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace tarameru {

namespace {

// Creates a widget of type W owned by parent. The extra arguments go before the parent, to match
// Qt constructors that take the parent last, so makeChild<QLabel>(p, name, rect, text) calls
// QLabel(text, p). The object name lets tests and lookups find the control by name.
template <typename W, typename... Args>
W* makeChild(QWidget* parent, const char* name, QRect geometry, Args&&... args)
{
    auto* widget = new W(std::forward<Args>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* makeCaption(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    return makeChild<QLabel>(parent, name, geometry, text);
}

// These lists cannot be edited, so currentText() is always one of the items added in fillLists.
// That is why entries() and selections() can read numbers with toInt().
QComboBox* makeNumberList(QWidget* parent, const char* name, QRect geometry)
{
    auto* list = makeChild<QComboBox>(parent, name, geometry);
    list->setEditable(false); // pick only
    return list;
}

// Both ends are included: addNumbers(list, 0, 59) adds 60 items, and each item's index is its
// number minus first.
void addNumbers(QComboBox* list, int first, int last)
{
    for (int n = first; n <= last; ++n)
        list->addItem(QString::number(n));
}

// Every CheckIcon other than Error is shown with the Information icon.
MessageIcon iconOf(CheckIcon icon)
{
    return icon == CheckIcon::Error ? MessageIcon::Error : MessageIcon::Information;
}

// toStdString hands the core the box's text as UTF-8 bytes.
std::string textOf(const QLineEdit* box)
{
    return box->text().toStdString();
}


} // namespace

BirthForm::BirthForm(Platform& platform, QWidget* parent)
    : QMainWindow(parent)
    , platform(platform)
{
    // The main window carries the name frmMain, like every other control carries its own name.
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(programCaption());
    applyLook(*this);
    // fillLists must run after buildControls, because it fills and selects in the lists and button
    // groups created there.
    buildControls();
    buildMenus();
    fillLists();
}

void BirthForm::buildControls()
{
    // The client area: 9810 × 5670 twips.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // buildMenus repeats these two twip sizes when it fixes the window size, so a change here must
    // be made there as well.
    client->setFixedSize(twipsToPixels(9810), twipsToPixels(5670));
    setCentralWidget(client);

    // The co-branding offer above the heading.
    auto* lblCobrand = makeChild<LinkLabel>(client, "lblCobrand", twipsRect(120, 30, 9570, 660),
                                           tr("Co-brand this software for your site.  Increase loyalty and traffic to "
                                              "your site. Put your site's name &  link here. See \"Help\" for "
                                              "details.    Click Here for more info on co-branding."));
    lblCobrand->setWordWrap(true);
    lblCobrand->setAlignment(Qt::AlignCenter);
    // The lambda reaches the Platform through the member reference, which stays valid because the
    // platform outlives the form.
    connect(lblCobrand, &LinkLabel::clicked, this, [this] { openWebPage(platform, WebPage::CoBranding); });

    auto* lblHeading = makeCaption(client, "lblHeading", tr("Know your Bhava Lagna with Tarameru"),
                               twipsRect(2400, 720, 4995, 240));
    lblHeading->setFont(verdanaFont(8, true));
    lblHeading->setAlignment(Qt::AlignCenter);

    // The groups below are placed relative to this panel, so their twip coordinates start 960
    // twips below the top of the client area.
    auto* picMain = makeChild<QWidget>(client, "picMain", twipsRect(0, 960, 9825, 3975));

    // Personal details: name, date and time of birth.
    auto* fraPersonal = makeChild<QGroupBox>(picMain, "fraPersonal", twipsRect(120, 240, 5175, 1815),
                                        tr("Personal Details"));
    makeCaption(fraPersonal, "lblNameCaption", tr("Name"), twipsRect(120, 375, 1365, 315));
    txtName = makeChild<QLineEdit>(fraPersonal, "txtName", twipsRect(1560, 360, 3495, 330));
    makeCaption(fraPersonal, "lblDateCaption", tr("Date of Birth"), twipsRect(120, 855, 1365, 315));
    cboMonth = makeNumberList(fraPersonal, "cboMonth", twipsRect(1560, 840, 1620, 330));
    cboDate = makeNumberList(fraPersonal, "cboDate", twipsRect(3240, 840, 780, 330));
    cboYear = makeNumberList(fraPersonal, "cboYear", twipsRect(4080, 840, 975, 330));
    makeCaption(fraPersonal, "lblTimeCaption", tr("Time of Birth"), twipsRect(120, 1335, 1365, 315));
    cboHH = makeNumberList(fraPersonal, "cboHH", twipsRect(1560, 1320, 780, 330));
    cboMM = makeNumberList(fraPersonal, "cboMM", twipsRect(2400, 1320, 780, 330));
    cboSS = makeNumberList(fraPersonal, "cboSS", twipsRect(3240, 1320, 780, 330));
    makeCaption(fraPersonal, "lblTimeHint", tr("HH:MM:SS"), twipsRect(4080, 1335, 1020, 315));

    // Place details: city, state, country and the lookup of their coordinates.
    auto* fraPlace = makeChild<QGroupBox>(picMain, "fraPlace", twipsRect(5280, 240, 4455, 1815),
                                     tr("Place Details"));
    makeCaption(fraPlace, "lblCityCaption", tr("City"), twipsRect(120, 405, 900, 300));
    txtMCity = makeChild<QLineEdit>(fraPlace, "txtMCity", twipsRect(1020, 390, 1740, 315));
    makeCaption(fraPlace, "lblStateCaption", tr("State"), twipsRect(120, 765, 900, 300));
    txtMState = makeChild<QLineEdit>(fraPlace, "txtMState", twipsRect(1020, 750, 1740, 315));
    makeCaption(fraPlace, "lblCountryCaption", tr("Country"), twipsRect(120, 1125, 900, 300));
    txtMCountry = makeChild<QLineEdit>(fraPlace, "txtMCountry", twipsRect(1020, 1110, 1740, 315));
    // The caption shows one ampersand; the button is as tall as the three rows.
    cmdBrowser = makeChild<QPushButton>(fraPlace, "cmdBrowser", twipsRect(2865, 375, 1455, 1035),
                                   tr("Click for\nLatitude &&\nLongitude"));

    // Zone: daylight saving and the time zone list.
    auto* fraZone =
        makeChild<QGroupBox>(picMain, "fraZone", twipsRect(120, 2040, 5175, 975), tr("Zone"));
    chkDST = makeChild<QCheckBox>(fraZone, "chkDST", twipsRect(120, 255, 3000, 285), tr("Daylight Saving Time"));
    cmbTimeZone = makeNumberList(fraZone, "cmbTimeZone", twipsRect(120, 570, 4335, 330));

    // Latitude and longitude: degrees and minutes side by side, the hemisphere options beside them.
    auto* fraLatitude =
        makeChild<QGroupBox>(picMain, "fraLatitude", twipsRect(5280, 2040, 2295, 975), tr("Latitude"));
    txtLatD = makeChild<QLineEdit>(fraLatitude, "txtLatD", twipsRect(120, 270, 495, 315));
    txtLatM = makeChild<QLineEdit>(fraLatitude, "txtLatM", twipsRect(675, 270, 495, 315));
    makeCaption(fraLatitude, "lblLatDeg", tr("Deg"), twipsRect(120, 615, 540, 255));
    makeCaption(fraLatitude, "lblLatMin", tr("Min"), twipsRect(675, 615, 540, 255));
    auto* optNorth = makeChild<QRadioButton>(fraLatitude, "optLat_0", twipsRect(1260, 240, 990, 300), tr("North"));
    auto* optSouth = makeChild<QRadioButton>(fraLatitude, "optLat_1", twipsRect(1260, 570, 990, 300), tr("South"));
    // The group is owned by the form, not by a widget. The ids are what count: selections() reads
    // id 1 as South, and usePlace checks button 1 for a negative latitude.
    optLat = new QButtonGroup(this);
    optLat->setObjectName(QStringLiteral("optLat"));
    optLat->addButton(optNorth, 0);
    optLat->addButton(optSouth, 1);

    auto* fraLongitude =
        makeChild<QGroupBox>(picMain, "fraLongitude", twipsRect(7560, 2040, 2175, 975), tr("Longitude"));
    txtLonD = makeChild<QLineEdit>(fraLongitude, "txtLonD", twipsRect(120, 270, 495, 315));
    txtLonM = makeChild<QLineEdit>(fraLongitude, "txtLonM", twipsRect(675, 270, 495, 315));
    makeCaption(fraLongitude, "lblLonDeg", tr("Deg"), twipsRect(120, 615, 540, 255));
    makeCaption(fraLongitude, "lblLonMin", tr("Min"), twipsRect(675, 615, 540, 255));
    auto* optEast = makeChild<QRadioButton>(fraLongitude, "optLong_0", twipsRect(1260, 240, 870, 300), tr("East"));
    auto* optWest = makeChild<QRadioButton>(fraLongitude, "optLong_1", twipsRect(1260, 570, 870, 300), tr("West"));
    // Id 0 is East and id 1 is West. selections() sets lonEast only when id 0 is checked, so with
    // no button checked it reports West.
    optLong = new QButtonGroup(this);
    optLong->setObjectName(QStringLiteral("optLong"));
    optLong->addButton(optEast, 0);
    optLong->addButton(optWest, 1);

    cmdRashi = makeChild<QPushButton>(picMain, "cmdRashi", twipsRect(120, 3240, 9585, 495),
                                 tr("Get My Bhava Lagna"));
    cmdRashi->setFont(verdanaFont(9, true));

    // The bottom panel: the full-branding offer and the discussion board.
    auto* picBottom = makeChild<QWidget>(client, "picBottom", twipsRect(0, 4920, 9825, 735));
    auto* lblFullBrand = makeChild<LinkLabel>(picBottom, "lblFullBrand", twipsRect(120, 30, 9570, 420),
                                             fullBrandingOfferText());
    lblFullBrand->setWordWrap(true);
    lblFullBrand->setAlignment(Qt::AlignCenter);
    connect(lblFullBrand, &LinkLabel::clicked, this, [this] { openWebPage(platform, WebPage::FullBranding); });
    // The %1 is filled with the host of the maker's site. A click opens that site's home page, not
    // the help site.
    auto* discussionLink = makeChild<LinkLabel>(picBottom, "Label61", twipsRect(120, 450, 9570, 255),
        tr("Talk about your chart with other readers on our free discussion board. Visit %1")
            .arg(makerSiteDisplayName()));
    discussionLink->setAlignment(Qt::AlignCenter);
    connect(discussionLink, &LinkLabel::clicked, this, [this] { openWebPage(platform, WebPage::Home); });

    // Text box limits and the keystroke filters.
    for (const FormField field : {FormField::Name, FormField::LonDegrees, FormField::LonMinutes,
                                  FormField::LatDegrees, FormField::LatMinutes}) {
        // Only these five boxes get a length limit and the keystroke filter. The city, state and
        // country boxes take any text of any length. A MaxLength of zero or less leaves the box's
        // default limit in place.
        QLineEdit* box = boxOf(field);
        if (const int limit = MaxLength(field); limit > 0)
            box->setMaxLength(limit);
        // The form itself watches the box, so eventFilter sees each key press before the box does
        // and can swallow it.
        box->installEventFilter(this);
    }

    connect(cmdRashi, &QPushButton::clicked, this, &BirthForm::calculateChart);
    connect(cmdBrowser, &QPushButton::clicked, this, &BirthForm::lookUpPlace);

    // Each call puts the second widget right after the first. A control added later but left out
    // of this chain takes Qt's default place in the focus order.
    setTabOrder(txtName, cboMonth);
    setTabOrder(cboMonth, cboDate);
    setTabOrder(cboDate, cboYear);
    setTabOrder(cboYear, cboHH);
    setTabOrder(cboHH, cboMM);
    setTabOrder(cboMM, cboSS);
    setTabOrder(cboSS, txtMCity);
    setTabOrder(txtMCity, txtMState);
    setTabOrder(txtMState, txtMCountry);
    setTabOrder(txtMCountry, cmdBrowser);
    setTabOrder(cmdBrowser, chkDST);
    setTabOrder(chkDST, cmbTimeZone);
    setTabOrder(cmbTimeZone, txtLatD);
    setTabOrder(txtLatD, txtLatM);
    setTabOrder(txtLatM, optNorth);
    setTabOrder(optNorth, optSouth);
    setTabOrder(optSouth, txtLonD);
    setTabOrder(txtLonD, txtLonM);
    setTabOrder(txtLonM, optEast);
    setTabOrder(optEast, optWest);
    setTabOrder(optWest, cmdRashi);
}

void BirthForm::buildMenus()
{
    // menuBar() creates the bar on its first call. Its height is read below to size the window.
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    QMenu* mnuFile = bar->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* mnuRashi = mnuFile->addAction(tr("Get My Bhava Lagna"));
    mnuRashi->setObjectName(QStringLiteral("mnuRashi"));
    connect(mnuRashi, &QAction::triggered, this, &BirthForm::calculateChart);
    QAction* mnuExit = mnuFile->addAction(tr("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    // Closing goes through closeEvent, so File ▸ Exit also emits closed().
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    // The Help menu's entries open their pages and the about box through the same platform as the
    // rest of the form.
    addHelpMenu(*bar, *this, platform);

    // The window is as large as its client area and the menu bar.
    setFixedSize(twipsToPixels(9810), twipsToPixels(5670) + bar->sizeHint().height());
}

void BirthForm::fillLists()
{
    // Month 1 sits at index 0. This is why lookUpPlace adds one to the index, and why entries()
    // passes on the index itself as monthPosition.
    for (int month = 1; month <= 12; ++month)
        cboMonth->addItem(monthName(month));
    // Rows go in by index, so a row's position in the list is the number that readBirthData passes
    // to Zone_Calculation.
    for (int row = 0; row < kTimeZoneCount; ++row)
        cmbTimeZone->addItem(zoneRowText(row));
    // Let the open list show the longest zone text whole.
    cmbTimeZone->view()->setMinimumWidth(cmbTimeZone->view()->sizeHintForColumn(0) +
                                         cmbTimeZone->view()->verticalScrollBar()->sizeHint().width());
    // Every month is offered days 1 to 31. The list does not shrink when another month is chosen,
    // so date checks must come from elsewhere.
    addNumbers(cboDate, 1, 31);
    // This makes 150 items. The year is read from the text of the chosen item, not from its index.
    addNumbers(cboYear, 1901, 2050);
    addNumbers(cboHH, 0, 23);
    addNumbers(cboMM, 0, 59);
    addNumbers(cboSS, 0, 59);

    // Every date and time list starts on its first item: month 1, day 1, year 1901, time 0:0:0.
    for (QComboBox* list : {cboMonth, cboDate, cboYear, cboHH, cboMM, cboSS})
        list->setCurrentIndex(0);
    // kDefaultTimeZone is a row index into the list filled above.
    cmbTimeZone->setCurrentIndex(kDefaultTimeZone);
    // North and East start checked, so each group has a checked id from the start.
    optLat->button(0)->setChecked(true);
    optLong->button(0)->setChecked(true);
    chkDST->setChecked(false);
}

// Returns nullptr for FormField::None. showFailure relies on this to skip the focus move for
// failures that name no box.
QLineEdit* BirthForm::boxOf(FormField field) const
{
    switch (field) {
    case FormField::Name: return txtName;
    case FormField::LonDegrees: return txtLonD;
    case FormField::LonMinutes: return txtLonM;
    case FormField::LatDegrees: return txtLatD;
    case FormField::LatMinutes: return txtLatM;
    case FormField::City: return txtMCity;
    case FormField::State: return txtMState;
    case FormField::Country: return txtMCountry;
    case FormField::None: break;
    }
    return nullptr;
}

// A linear search over the eight boxes. Any other object, such as a list or a button, gives
// FormField::None.
FormField BirthForm::fieldOf(const QObject* box) const
{
    for (const FormField field : {FormField::Name, FormField::LonDegrees, FormField::LonMinutes, FormField::LatDegrees,
                                  FormField::LatMinutes, FormField::City, FormField::State, FormField::Country}) {
        if (boxOf(field) == box)
            return field;
    }
    return FormField::None;
}

bool BirthForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are filtered; every other event, such as focus or paint, goes through
    // unchanged.
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const FormField field = fieldOf(watched);
    auto* box = qobject_cast<QLineEdit*>(watched);
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Focus movement and Delete are no characters; keys without text (arrows, Home, …) neither.
    if (field == FormField::None || box == nullptr || key->text().isEmpty() || key->key() == Qt::Key_Tab ||
        key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete)
        return QMainWindow::eventFilter(watched, event);

    // toUcs4 splits the text into code points, so a character outside the Basic Multilingual Plane
    // counts as one code, not two.
    const QList<uint> codes = key->text().toUcs4();
    // The common case is one character. Accepted returns false, so the box inserts the key itself.
    // Replaced inserts the substitute code and swallows the key. Discarded swallows the key and
    // shows the filter's message.
    if (codes.size() == 1) {
        const KeyVerdict verdict = FilterKeystroke(field, static_cast<int>(codes.front()));
        switch (verdict.kind) {
        case KeyVerdict::Kind::Accepted: return false;
        case KeyVerdict::Kind::Replaced: box->insert(QString(QChar(verdict.code))); return true;
        case KeyVerdict::Kind::Discarded: showFailure(*verdict.message); return true;
        }
    }
    // Several characters at once (an input method): pass on what the filter lets through.
    QString accepted;
    std::optional<CheckFailure> failure;
    // Each code is judged on its own. For three codes with the middle one discarded, the other two
    // are inserted and one message follows. If several codes are discarded, only the last message
    // is kept.
    for (const uint code : codes) {
        const KeyVerdict verdict = FilterKeystroke(field, static_cast<int>(code));
        if (verdict.kind == KeyVerdict::Kind::Discarded) {
            failure = verdict.message;
        } else if (verdict.code >= 32) {
            accepted.append(QChar(verdict.code));
        }
    }
    box->insert(accepted);
    if (failure)
        showFailure(*failure);
    // The event is always consumed here, because the box would otherwise insert the raw text a
    // second time.
    return true;
}

void BirthForm::showFailure(const CheckFailure& failure)
{
    // The message goes through the platform's message seam, and the focus moves only after the box
    // is closed.
    platform.showMessage(this, messageText(failure.message), iconOf(failure.icon));
    if (QLineEdit* box = boxOf(failure.focus))
        box->setFocus(Qt::OtherFocusReason);
}

// monthPosition and dayPosition are zero-based list positions. For example, March 5 gives 2 and 4,
// while year is the number itself.
FormEntries BirthForm::entries() const
{
    FormEntries entries;
    entries.name = textOf(txtName);
    entries.lonDegrees = textOf(txtLonD);
    entries.lonMinutes = textOf(txtLonM);
    entries.latDegrees = textOf(txtLatD);
    entries.latMinutes = textOf(txtLatM);
    entries.monthPosition = cboMonth->currentIndex();
    entries.dayPosition = cboDate->currentIndex();
    entries.year = cboYear->currentText().toInt();
    return entries;
}

FormSelections BirthForm::selections() const
{
    FormSelections selections;
    selections.hour = cboHH->currentText().toInt();
    selections.minute = cboMM->currentText().toInt();
    selections.second = cboSS->currentText().toInt();
    // A group with no button checked returns id -1, which reads as North here.
    selections.latSouth = optLat->checkedId() == 1;
    selections.lonEast = optLong->checkedId() == 0;
    selections.dst = chkDST->isChecked();
    selections.city = textOf(txtMCity);
    selections.state = textOf(txtMState);
    selections.country = textOf(txtMCountry);
    return selections;
}

std::optional<BirthData> BirthForm::readBirthData() const
{
    // If the current row gives no zone pair, for example the index -1 of an empty selection, the
    // result is nothing and no message is shown.
    const std::optional<ZonePair> zone = Zone_Calculation(cmbTimeZone->currentIndex());
    if (!zone)
        return std::nullopt;
    return BuildBirthData(entries(), selections(), *zone);
}

bool BirthForm::validateInput()
{
    // Only entries() is checked here. Time, hemisphere and place choices come from pick lists and
    // options and are not checked again.
    if (const auto failure = tarameru::Input_Validation(entries())) {
        showFailure(*failure);
        return false;
    }
    return true;
}

void BirthForm::calculateChart()
{
    // Nothing is emitted when a check fails or when readBirthData gives nothing. The second case
    // ends silently because readBirthData shows no message.
    if (!validateInput())
        return;
    if (const auto birth = readBirthData())
        emit chartRequested(*birth);
}

void BirthForm::setGazetteer(std::shared_ptr<const Gazetteer> places)
{
    // Storing even a null pointer fills the optional. lookUpPlace then no longer opens the system
    // gazetteer and passes the null pointer on to the dialog.
    gazetteer = std::move(places);
}

void BirthForm::lookUpPlace()
{
    const std::string city = textOf(txtMCity);
    const std::string state = textOf(txtMState);
    const std::string country = textOf(txtMCountry);
    // The place checks run before the gazetteer is opened, so a failed check opens nothing.
    if (const auto failure = LookupChecks(city, state, country)) {
        showFailure(*failure);
        return;
    }
    // The system gazetteer is opened once and kept for later lookups.
    if (!gazetteer)
        gazetteer = std::shared_ptr<const Gazetteer>(OpenSystemGazetteer());

    // The month and day are positions plus one, so index 0 on both lists means January 1. The time
    // is read from the texts of the lists.
    const CivilTime birth{cboYear->currentText().toInt(), cboMonth->currentIndex() + 1, cboDate->currentIndex() + 1,
                          cboHH->currentText().toInt(),   cboMM->currentText().toInt(),     cboSS->currentText().toInt()};
    // The dialog gets the raw pointer held by the shared one. The form keeps that shared pointer
    // alive for longer than this stack dialog, which is destroyed when the method returns.
    PlaceSearchDialog dialog(platform, gazetteer->get(),
                          PlaceQuery{city, state, country, QString::fromStdString(PlaceSearchText(city, state, country)),
                                     birth},
                          this);
    // Showing the dialog through the platform lets tests decide the outcome. Any result but
    // Accepted leaves the form untouched.
    if (platform.execDialog(dialog) != QDialog::Accepted)
        return;
    const auto place = dialog.chosenPlace();
    const auto zone = dialog.chosenZone();
    // The form changes only when both a place and a zone choice are present.
    if (place && zone)
        usePlace(*place, *zone);
}

void BirthForm::usePlace(const GazetteerPlace& place, const ZoneChoice& zone)
{
    txtMCity->setText(QString::fromStdString(place.name));
    txtMState->setText(QString::fromStdString(place.state));
    txtMCountry->setText(QString::fromStdString(place.country));
    // The sign of a coordinate goes to the option buttons, and degrees and minutes go to the
    // boxes.
    const DegreesMinutes latitude = ToDegreesMinutes(place.latitude);
    txtLatD->setText(QString::number(latitude.degrees));
    txtLatM->setText(QString::number(latitude.minutes));
    optLat->button(latitude.negative ? 1 : 0)->setChecked(true); // North, South
    const DegreesMinutes longitude = ToDegreesMinutes(place.longitude);
    txtLonD->setText(QString::number(longitude.degrees));
    txtLonM->setText(QString::number(longitude.minutes));
    optLong->button(longitude.negative ? 1 : 0)->setChecked(true); // East, West
    // Each part of the zone choice is applied only when present. With no zoneRow the list keeps
    // its row, but the daylight-saving box may still change.
    if (zone.zoneRow)
        cmbTimeZone->setCurrentIndex(*zone.zoneRow);
    if (zone.dst)
        chkDST->setChecked(*zone.dst);
    // The notice is shown after the boxes are filled, so the user sees the new values behind it.
    if (zone.notice)
        platform.showMessage(this, noticeText(*zone.notice), MessageIcon::Information);
}

void BirthForm::closeEvent(QCloseEvent* event)
{
    // The close is always accepted; ending the application is left to whoever listens to closed().
    event->accept();
    emit closed();
}

} // namespace tarameru
