/*
 * Builds the main input window and turns its controls into birth data for a chart. BuildControls
 * places every widget at fixed pixel positions converted from twips, BuildMenus adds the menus and
 * fixes the window size, and Form_Load then fills the lists that BuildControls created, so the
 * constructor must keep this order. Key presses in the name and coordinate boxes pass through
 * eventFilter and FilterKeystroke. "Get My Bhava Lagna" validates the entries, builds BirthData
 * and emits chartRequested. The lookup button opens the place search and copies the chosen place
 * and zone back into the form.
 */
#include "gui/input/frmMain.h"

#include "gui/common/Look.h"
#include "gui/common/Platform.h"
#include "gui/common/frmAbout.h"
#include "gui/common/modHelp.h"
#include "core/input/Gazetteer.h"
#include "core/input/TimeZones.h"
#include "gui/input/frmPlaceSearch.h"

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

// Twips to pixels at 96 dots per inch.
constexpr int Px(int twips)
{
    // Rounds to the nearest pixel at 15 twips per pixel, with half rounding up. For example, 22
    // twips gives 29/15 = 1 pixel, 23 gives 30/15 = 2, and 9810 gives exactly 654.
    return (twips + 7) / 15;
}

QRect Twips(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

template <typename W, typename... Args>
W* Make(QWidget* parent, const char* name, QRect geometry, Args&&... args)
{
    // The arguments come before the parent, so this fits only widgets whose constructor takes the
    // parent last, such as QLabel(text, parent) or QGroupBox(title, parent).
    auto* widget = new W(std::forward<Args>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    return Make<QLabel>(parent, name, geometry, text);
}

QComboBox* NumberList(QWidget* parent, const char* name, QRect geometry)
{
    auto* list = Make<QComboBox>(parent, name, geometry);
    list->setEditable(false); // pick only
    return list;
}

void AddNumbers(QComboBox* list, int first, int last)
{
    for (int n = first; n <= last; ++n)
        list->addItem(QString::number(n));
}

MessageIcon IconOf(CheckIcon icon)
{
    // Every icon other than Error is shown as Information.
    return icon == CheckIcon::Error ? MessageIcon::Error : MessageIcon::Information;
}

std::string Text(const QLineEdit* box)
{
    // The box text is converted to UTF-8 for the core checks.
    return box->text().toStdString();
}

// The label texts of the promotional and advertising links. A label shows "&" as it stands.
QString CoBrandText()
{
    return QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your site. "
                          "Put your site's name &  link here. See \"Help\" for details.    "
                          "Click Here for more info on co-branding.");
}

QString FullBrandText()
{
    return QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                          "Get this software fully branded for your website. Click here for more details.");
}

QString DiscussionBoardText()
{
    // The maker site name is appended to the fixed text.
    return QStringLiteral("Talk about your chart with other readers on our free discussion board. Visit ") +
           MakerSiteDisplayName();
}

} // namespace

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ProgramCaption());
    ApplyTarameruLook(*this);
    BuildControls();
    BuildMenus();
    // Form_Load fills and selects combo boxes that BuildControls creates, so it must come last.
    Form_Load();
}

void frmMain::BuildControls()
{
    // The client area: 9810 × 5670 twips.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client area has a fixed size of 654 × 378 pixels, because every child is placed at an
    // absolute position inside it.
    client->setFixedSize(Px(9810), Px(5670));
    setCentralWidget(client);

    // The co-branding offer above the heading.
    auto* lblCobrand = Make<LinkLabel>(client, "lblCobrand", Twips(120, 30, 9570, 660), CoBrandText());
    lblCobrand->setWordWrap(true);
    lblCobrand->setAlignment(Qt::AlignCenter);
    connect(lblCobrand, &LinkLabel::clicked, this, [] { modHelp::OpenCoBrandingPage(); });

    auto* lblHeading = Caption(client, "lblHeading", QStringLiteral("Know your Bhava Lagna with Tarameru"),
                               Twips(2400, 720, 4995, 240));
    lblHeading->setFont(VerdanaFont(8, true));
    lblHeading->setAlignment(Qt::AlignCenter);

    auto* picMain = Make<QWidget>(client, "picMain", Twips(0, 960, 9825, 3975));

    // Personal details: name, date and time of birth.
    auto* fraPersonal = Make<QGroupBox>(picMain, "fraPersonal", Twips(120, 240, 5175, 1815),
                                        QStringLiteral("Personal Details"));
    Caption(fraPersonal, "lblNameCaption", QStringLiteral("Name"), Twips(120, 375, 1365, 315));
    txtName = Make<QLineEdit>(fraPersonal, "txtName", Twips(1560, 360, 3495, 330));
    Caption(fraPersonal, "lblDateCaption", QStringLiteral("Date of Birth"), Twips(120, 855, 1365, 315));
    cboMonth = NumberList(fraPersonal, "cboMonth", Twips(1560, 840, 1620, 330));
    cboDate = NumberList(fraPersonal, "cboDate", Twips(3240, 840, 780, 330));
    cboYear = NumberList(fraPersonal, "cboYear", Twips(4080, 840, 975, 330));
    Caption(fraPersonal, "lblTimeCaption", QStringLiteral("Time of Birth"), Twips(120, 1335, 1365, 315));
    cboHH = NumberList(fraPersonal, "cboHH", Twips(1560, 1320, 780, 330));
    cboMM = NumberList(fraPersonal, "cboMM", Twips(2400, 1320, 780, 330));
    cboSS = NumberList(fraPersonal, "cboSS", Twips(3240, 1320, 780, 330));
    Caption(fraPersonal, "lblTimeHint", QStringLiteral("HH:MM:SS"), Twips(4080, 1335, 1020, 315));

    // Place details: city, state, country and the lookup of their coordinates.
    auto* fraPlace = Make<QGroupBox>(picMain, "fraPlace", Twips(5280, 240, 4455, 1815),
                                     QStringLiteral("Place Details"));
    Caption(fraPlace, "lblCityCaption", QStringLiteral("City"), Twips(120, 405, 900, 300));
    txtMCity = Make<QLineEdit>(fraPlace, "txtMCity", Twips(1020, 390, 1740, 315));
    Caption(fraPlace, "lblStateCaption", QStringLiteral("State"), Twips(120, 765, 900, 300));
    txtMState = Make<QLineEdit>(fraPlace, "txtMState", Twips(1020, 750, 1740, 315));
    Caption(fraPlace, "lblCountryCaption", QStringLiteral("Country"), Twips(120, 1125, 900, 300));
    txtMCountry = Make<QLineEdit>(fraPlace, "txtMCountry", Twips(1020, 1110, 1740, 315));
    // The caption shows one ampersand; the button is as tall as the three rows.
    cmdBrowser = Make<QPushButton>(fraPlace, "cmdBrowser", Twips(2865, 375, 1455, 1035),
                                   QStringLiteral("Click for\nLatitude &&\nLongitude"));

    // Zone: daylight saving and the time zone list.
    auto* fraZone =
        Make<QGroupBox>(picMain, "fraZone", Twips(120, 2040, 5175, 975), QStringLiteral("Zone"));
    chkDST = Make<QCheckBox>(fraZone, "chkDST", Twips(120, 255, 3000, 285), QStringLiteral("Daylight Saving Time"));
    cmbTimeZone = NumberList(fraZone, "cmbTimeZone", Twips(120, 570, 4335, 330));

    // Latitude and longitude: degrees and minutes side by side, the hemisphere options beside them.
    auto* fraLatitude =
        Make<QGroupBox>(picMain, "fraLatitude", Twips(5280, 2040, 2295, 975), QStringLiteral("Latitude"));
    txtLatD = Make<QLineEdit>(fraLatitude, "txtLatD", Twips(120, 270, 495, 315));
    txtLatM = Make<QLineEdit>(fraLatitude, "txtLatM", Twips(675, 270, 495, 315));
    Caption(fraLatitude, "lblLatDeg", QStringLiteral("Deg"), Twips(120, 615, 540, 255));
    Caption(fraLatitude, "lblLatMin", QStringLiteral("Min"), Twips(675, 615, 540, 255));
    // These object names carry the group's index as a suffix, matching the ids the buttons get in
    // the group below.
    auto* optNorth = Make<QRadioButton>(fraLatitude, "optLat_0", Twips(1260, 240, 990, 300), QStringLiteral("North"));
    auto* optSouth = Make<QRadioButton>(fraLatitude, "optLat_1", Twips(1260, 570, 990, 300), QStringLiteral("South"));
    optLat = new QButtonGroup(this);
    optLat->setObjectName(QStringLiteral("optLat"));
    // Id 0 is North and id 1 is South; Selections reads South as id 1, and UsePlace checks buttons
    // by these ids.
    optLat->addButton(optNorth, 0);
    optLat->addButton(optSouth, 1);

    auto* fraLongitude =
        Make<QGroupBox>(picMain, "fraLongitude", Twips(7560, 2040, 2175, 975), QStringLiteral("Longitude"));
    txtLonD = Make<QLineEdit>(fraLongitude, "txtLonD", Twips(120, 270, 495, 315));
    txtLonM = Make<QLineEdit>(fraLongitude, "txtLonM", Twips(675, 270, 495, 315));
    Caption(fraLongitude, "lblLonDeg", QStringLiteral("Deg"), Twips(120, 615, 540, 255));
    Caption(fraLongitude, "lblLonMin", QStringLiteral("Min"), Twips(675, 615, 540, 255));
    auto* optEast = Make<QRadioButton>(fraLongitude, "optLong_0", Twips(1260, 240, 870, 300), QStringLiteral("East"));
    auto* optWest = Make<QRadioButton>(fraLongitude, "optLong_1", Twips(1260, 570, 870, 300), QStringLiteral("West"));
    optLong = new QButtonGroup(this);
    optLong->setObjectName(QStringLiteral("optLong"));
    // Id 0 is East and id 1 is West; Selections treats only id 0 as east.
    optLong->addButton(optEast, 0);
    optLong->addButton(optWest, 1);

    cmdRashi = Make<QPushButton>(picMain, "cmdRashi", Twips(120, 3240, 9585, 495),
                                 QStringLiteral("Get My Bhava Lagna"));
    cmdRashi->setFont(VerdanaFont(9, true));

    // The bottom panel: the full-branding offer and the discussion board.
    auto* picBottom = Make<QWidget>(client, "picBottom", Twips(0, 4920, 9825, 735));
    auto* lblFullBrand = Make<LinkLabel>(picBottom, "lblFullBrand", Twips(120, 30, 9570, 420), FullBrandText());
    lblFullBrand->setWordWrap(true);
    lblFullBrand->setAlignment(Qt::AlignCenter);
    connect(lblFullBrand, &LinkLabel::clicked, this, [] { modHelp::OpenFullBrandingPage(); });
    auto* Label61 = Make<LinkLabel>(picBottom, "Label61", Twips(120, 450, 9570, 255), DiscussionBoardText());
    Label61->setAlignment(Qt::AlignCenter);
    connect(Label61, &LinkLabel::clicked, this, [] { modHelp::OpenHomePage(); });

    // Text box limits and the keystroke filters.
    for (const FormField field : {FormField::Name, FormField::LonDegrees, FormField::LonMinutes,
                                  FormField::LatDegrees, FormField::LatMinutes}) {
        // Only these five boxes get a length limit and the keystroke filter. The city, state and
        // country boxes accept any keys, although FieldOf knows them.
        QLineEdit* box = BoxOf(field);
        // A limit of zero or less means the box keeps Qt's default maximum length.
        if (const int limit = MaxLength(field); limit > 0)
            box->setMaxLength(limit);
        box->installEventFilter(this);
    }

    connect(cmdRashi, &QPushButton::clicked, this, &frmMain::CalculateChart);
    connect(cmdBrowser, &QPushButton::clicked, this, &frmMain::cmdBrowser_Click);

    // The tab order follows the visual order: person, place, zone, latitude, longitude, then the
    // calculate button.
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

void frmMain::BuildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    // The ampersand marks Alt+F as the mnemonic; "E&xit" marks x in the same way.
    QMenu* mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* mnuRashi = mnuFile->addAction(QStringLiteral("Get My Bhava Lagna"));
    mnuRashi->setObjectName(QStringLiteral("mnuRashi"));
    connect(mnuRashi, &QAction::triggered, this, &frmMain::CalculateChart);
    QAction* mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    // Exit goes through close(), so closeEvent runs and emits closed.
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    // The window size depends on the menu bar's height, so the size is fixed only after every menu
    // is added.
    AddHelpMenu(bar, this);

    // The window is as large as its client area and the menu bar.
    setFixedSize(Px(9810), Px(5670) + bar->sizeHint().height());
}

void frmMain::Form_Load()
{
    // A month name's position in the list is its month number minus one; Entries and
    // cmdBrowser_Click both rely on that.
    for (const std::string_view month : monthNames)
        cboMonth->addItem(QString::fromLatin1(month.data(), static_cast<qsizetype>(month.size())));
    // A zone's position in cmbTimeZone equals its row in TimeZoneTable, which Zone_Calculation and
    // UsePlace both use as the index.
    for (const TimeZoneRow& zone : TimeZoneTable())
        cmbTimeZone->addItem(QString::fromLatin1(zone.displayText.data(), static_cast<qsizetype>(zone.displayText.size())));
    // Let the open list show the longest zone text whole.
    cmbTimeZone->view()->setMinimumWidth(cmbTimeZone->view()->sizeHintForColumn(0) +
                                         cmbTimeZone->view()->verticalScrollBar()->sizeHint().width());
    // The day list always holds 1 to 31 whatever the month, so a day the month lacks is left to
    // Input_Validation.
    AddNumbers(cboDate, 1, 31);
    // The year list holds 150 years, 1901 to 2050; the year is read back from the item text, not
    // its position.
    AddNumbers(cboYear, 1901, 2050);
    AddNumbers(cboHH, 0, 23);
    AddNumbers(cboMM, 0, 59);
    AddNumbers(cboSS, 0, 59);

    for (QComboBox* list : {cboMonth, cboDate, cboYear, cboHH, cboMM, cboSS})
        list->setCurrentIndex(0);
    // The form opens on the first month, day 1, the first year, 00:00:00, North, East, no daylight
    // saving and the default zone row.
    cmbTimeZone->setCurrentIndex(kDefaultTimeZone);
    optLat->button(0)->setChecked(true);
    optLong->button(0)->setChecked(true);
    chkDST->setChecked(false);
}

QLineEdit* frmMain::BoxOf(FormField field) const
{
    // FormField::None and any unlisted value give a null box; ShowFailure relies on that to leave
    // the focus alone.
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

FormField frmMain::FieldOf(const QObject* box) const
{
    // This does a linear search over the eight text boxes; any other object, or a box not listed
    // here, gives FormField::None.
    for (const FormField field : {FormField::Name, FormField::LonDegrees, FormField::LonMinutes, FormField::LatDegrees,
                                  FormField::LatMinutes, FormField::City, FormField::State, FormField::Country}) {
        if (BoxOf(field) == box)
            return field;
    }
    return FormField::None;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are filtered; every other event goes to the base class.
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const FormField field = FieldOf(watched);
    auto* box = qobject_cast<QLineEdit*>(watched);
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Focus movement and Delete are no characters; keys without text (arrows, Home, …) neither.
    if (field == FormField::None || box == nullptr || key->text().isEmpty() || key->key() == Qt::Key_Tab ||
        key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete)
        return QMainWindow::eventFilter(watched, event);

    // The key text is split into code points so that characters outside the Basic Multilingual
    // Plane count as one keystroke.
    const QList<uint> codes = key->text().toUcs4();
    if (codes.size() == 1) {
        const KeyVerdict verdict = FilterKeystroke(field, static_cast<int>(codes.front()));
        switch (verdict.kind) {
        // Returning false lets the line edit handle the key itself; Replaced inserts the
        // substitute character instead and swallows the key.
        case KeyVerdict::Kind::Accepted: return false;
        case KeyVerdict::Kind::Replaced: box->insert(QString(QChar(verdict.code))); return true;
        // A discarded key is swallowed and its failure message is shown, which also moves focus to
        // the field the failure names.
        case KeyVerdict::Kind::Discarded: ShowFailure(*verdict.message); return true;
        }
    }
    // Several characters at once (an input method): pass on what the filter lets through.
    QString accepted;
    std::optional<CheckFailure> failure;
    // Each code point is filtered on its own: discarded ones are dropped and the last failure is
    // kept, and surviving codes below 32 are dropped. For example, with three codes where only the
    // second is discarded, the first and third are inserted together and one message follows.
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
        ShowFailure(*failure);
    return true;
}

void frmMain::ShowFailure(const CheckFailure& failure)
{
    // The message is shown in English from its id, not through the translated texts.
    CurrentPlatform().ShowMessage(this, QString::fromUtf8(EnglishText(failure.message)), IconOf(failure.icon));
    if (QLineEdit* box = BoxOf(failure.focus))
        box->setFocus(Qt::OtherFocusReason);
}

FormEntries frmMain::Entries() const
{
    FormEntries entries;
    entries.name = Text(txtName);
    entries.lonDegrees = Text(txtLonD);
    entries.lonMinutes = Text(txtLonM);
    entries.latDegrees = Text(txtLatD);
    entries.latMinutes = Text(txtLatM);
    // Month and day are passed on as list positions starting at 0, not as calendar numbers.
    entries.monthPosition = cboMonth->currentIndex();
    entries.dayPosition = cboDate->currentIndex();
    entries.year = cboYear->currentText().toInt();
    return entries;
}

FormSelections frmMain::Selections() const
{
    FormSelections selections;
    // These lists hold plain numbers, so the item text is the value itself.
    selections.hour = cboHH->currentText().toInt();
    selections.minute = cboMM->currentText().toInt();
    selections.second = cboSS->currentText().toInt();
    selections.latSouth = optLat->checkedId() == 1;
    // Longitude is east only when the East button, id 0, is checked.
    selections.lonEast = optLong->checkedId() == 0;
    selections.dst = chkDST->isChecked();
    selections.city = Text(txtMCity);
    selections.state = Text(txtMState);
    selections.country = Text(txtMCountry);
    return selections;
}

std::optional<BirthData> frmMain::ReadBirthData() const
{
    // A zone row that Zone_Calculation cannot resolve gives no birth data, and no message is shown
    // here.
    const std::optional<ZonePair> zone = Zone_Calculation(cmbTimeZone->currentIndex());
    if (!zone)
        return std::nullopt;
    return BuildBirthData(Entries(), Selections(), *zone);
}

bool frmMain::Input_Validation()
{
    // The qualification calls the core's free check; without it this name would resolve to the
    // member itself and recurse.
    if (const auto failure = tarameru::Input_Validation(Entries())) {
        ShowFailure(*failure);
        return false;
    }
    return true;
}

void frmMain::CalculateChart()
{
    if (!Input_Validation())
        return;
    // The chart is requested only after the checks pass and the birth data builds; otherwise
    // nothing is emitted.
    if (const auto birth = ReadBirthData())
        emit chartRequested(*birth);
}

void frmMain::SetGazetteer(std::shared_ptr<const Gazetteer> places)
{
    // Shared ownership lets the caller provide a gazetteer in advance, so the first lookup does
    // not have to open the system one.
    gazetteer = std::move(places);
}

void frmMain::cmdBrowser_Click()
{
    const std::string city = Text(txtMCity);
    const std::string state = Text(txtMState);
    const std::string country = Text(txtMCountry);
    // The place checks run before any gazetteer is opened; a failure shows its message and stops
    // the lookup.
    if (const auto failure = LookupChecks(city, state, country)) {
        ShowFailure(*failure);
        return;
    }
    // The system gazetteer is opened only on the first lookup without one and is kept in the
    // member for later lookups.
    if (!gazetteer)
        gazetteer = std::shared_ptr<const Gazetteer>(OpenSystemGazetteer());

    // Month and day come from list positions plus one; the other parts are parsed from the item
    // texts.
    const CivilTime birth{cboYear->currentText().toInt(), cboMonth->currentIndex() + 1, cboDate->currentIndex() + 1,
                          cboHH->currentText().toInt(),   cboMM->currentText().toInt(),     cboSS->currentText().toInt()};
    frmPlaceSearch dialog(gazetteer->get(),
                          PlaceQuery{city, state, country, QString::fromStdString(PlaceSearchText(city, state, country)),
                                     birth},
                          this);
    // Only Accepted changes the form; cancelling or searching the web leaves every box as it was.
    if (CurrentPlatform().ExecDialog(dialog) != QDialog::Accepted)
        return;
    const auto place = dialog.ChosenPlace();
    const auto zone = dialog.ChosenZone();
    // Nothing is copied unless the dialog gives both a place and a zone choice.
    if (place && zone)
        UsePlace(*place, *zone);
}

void frmMain::UsePlace(const GazetteerPlace& place, const ZoneChoice& zone)
{
    // The typed place names are replaced by the gazetteer's spellings.
    txtMCity->setText(QString::fromStdString(place.name));
    txtMState->setText(QString::fromStdString(place.state));
    txtMCountry->setText(QString::fromStdString(place.country));
    const DegreesMinutes latitude = ToDegreesMinutes(place.latitude);
    txtLatD->setText(QString::number(latitude.degrees));
    txtLatM->setText(QString::number(latitude.minutes));
    // A negative latitude checks id 1 and anything else checks id 0, matching the button ids set
    // in BuildControls.
    optLat->button(latitude.negative ? 1 : 0)->setChecked(true); // North, South
    const DegreesMinutes longitude = ToDegreesMinutes(place.longitude);
    txtLonD->setText(QString::number(longitude.degrees));
    txtLonM->setText(QString::number(longitude.minutes));
    optLong->button(longitude.negative ? 1 : 0)->setChecked(true); // East, West
    // A missing zone row or box value leaves the current selection in place.
    if (zone.zoneRow)
        cmbTimeZone->setCurrentIndex(*zone.zoneRow);
    if (zone.dst)
        chkDST->setChecked(*zone.dst);
    // The notice is shown only after every field has been filled.
    if (!zone.notice.empty())
        CurrentPlatform().ShowMessage(this, QString::fromStdString(zone.notice), MessageIcon::Information);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The close is always accepted, so closed is emitted every time the window shuts.
    event->accept();
    emit closed();
}

} // namespace tarameru
