// The input form as the user meets it: defaults, keystroke filters, the checks with their
// messages and focus, the lookup and its web address, the menus and links, hiding and closing.
#include "support/FormControls.h"
#include "support/FakePlatform.h"
#include "gui/common/WebPages.h"
#include "gui/input/PlaceSearch.h"
#include "gui/input/BirthForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using namespace tarameru;
using tarameru::testing::FakePlatform;
using tarameru::testing::childNamed;
using tarameru::testing::pickEntry;

namespace {

// Collects every entry of a combo box in list order, so a whole list can be compared at once. A
// list with no entries gives an empty QStringList.
QStringList itemTexts(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Gives the object name of the widget that holds the focus inside the form, or an empty string
// when none does. The checks compare it with the name of the box they expect the form to move the
// focus to.
QString focusName(const QWidget& form)
{
    return form.focusWidget() ? form.focusWidget()->objectName() : QString();
}

} // namespace

// Each slot gets a new form. init resets the fake platform and builds and shows a new BirthForm,
// and cleanup destroys it, so values typed in one slot never reach the next.
class InputFormTest : public QObject {
    Q_OBJECT

private:
    // The fake through which the form shows its messages, opens its dialogs and opens web
    // addresses. The slots read its messages, dialogs and urls lists to see what the form asked
    // for.
    FakePlatform platform;
    // Held by pointer so that init can build a new form and cleanup can destroy it before the next
    // slot.
    std::unique_ptr<BirthForm> form;

    // Fills the named text box of the current form through the shared helper.
    void setBox(const char* name, const QString& text) { testing::setBox(*form, name, text); }
    // When pickEntry finds no entry with this text, the test is marked failed with the text as its
    // message, so a misspelt entry name shows at once.
    void pick(const char* list, const QString& text) { QVERIFY2(pickEntry(*form, list, text), qPrintable(text)); }
    // A form that passes every check.
    void fillValid()
    {
        // Only the name and the coordinates are set. The lists keep their defaults of 1 January
        // 1901, which the checks accept, as the row "179 59 passes" shows. 73° 51′ and 18° 31′ lie
        // inside 0–179/0–59 and 0–89/0–59.
        setBox("txtName", QStringLiteral("RAMA"));
        setBox("txtLonD", QStringLiteral("73"));
        setBox("txtLonM", QStringLiteral("51"));
        setBox("txtLatD", QStringLiteral("18"));
        setBox("txtLatM", QStringLiteral("31"));
    }

private slots:
    // QSignalSpy can store the argument of chartRequested, and value<BirthData>() can take it
    // back, only after BirthData is registered as a metatype.
    void initTestCase()
    {
        qRegisterMetaType<BirthData>();
    }

    void init()
    {
        // The platform is reset before the form is built, so what it records in a slot comes only
        // from that slot's form.
        platform.reset();
        form = std::make_unique<BirthForm>(platform);
        form->show();
        // Focus, key and mouse events and widget visibility act as on screen only once the window
        // has been exposed.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // Destroys the form, so its widgets are gone before init builds the next one.
    void cleanup() { form.reset(); }

    void loadsWithItsDefaults()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Tarameru v1.15"));
        auto* zone = childNamed<QComboBox>(*form, "cmbTimeZone");
        // 71 zone rows. Row 29, Greenwich Mean Time, is chosen at start, and Indian Time is row
        // 34, five rows further down.
        QCOMPARE(zone->count(), 71);
        QCOMPARE(zone->currentIndex(), 29);
        QCOMPARE(zone->currentText(), QStringLiteral("Greenwich Mean Time,GMT,0.0"));
        QCOMPARE(zone->itemText(34), QStringLiteral("Indian Time, IST, +5.3"));

        const QStringList months = itemTexts(childNamed<QComboBox>(*form, "cboMonth"));
        QCOMPARE(months.size(), 12);
        QCOMPARE(months.front(), QStringLiteral("January"));
        QCOMPARE(months.back(), QStringLiteral("December"));
        struct ListCase {
            const char* name;
            int first, last;
        };
        // Each list runs from first to last, so it holds last − first + 1 entries: 2050 − 1901 + 1
        // = 150 years, 24 hours and 60 minutes or seconds. Index 0 is chosen, so the form starts
        // at day 1, year 1901 and 00:00:00.
        for (const ListCase& list : {ListCase{"cboDate", 1, 31}, ListCase{"cboYear", 1901, 2050},
                                     ListCase{"cboHH", 0, 23}, ListCase{"cboMM", 0, 59}, ListCase{"cboSS", 0, 59}}) {
            auto* combo = childNamed<QComboBox>(*form, list.name);
            QCOMPARE(combo->count(), list.last - list.first + 1);
            for (int i = 0; i < combo->count(); ++i)
                QCOMPARE(combo->itemText(i), QString::number(list.first + i)); // 5, never 05
            QCOMPARE(combo->currentIndex(), 0);
            // A list that cannot be edited lets the user choose only the values it holds.
            QVERIFY2(!combo->isEditable(), list.name);
        }
        QCOMPARE(childNamed<QComboBox>(*form, "cboMonth")->currentText(), QStringLiteral("January"));
        QVERIFY(!childNamed<QComboBox>(*form, "cboMonth")->isEditable());
        QVERIFY(!zone->isEditable());

        for (const char* box : {"txtName", "txtMCity", "txtMState", "txtMCountry", "txtLatD", "txtLatM", "txtLonD",
                                "txtLonM"})
            QVERIFY2(childNamed<QLineEdit>(*form, box)->text().isEmpty(), box);
        // The first button of each pair is the one checked at start. The second button is labelled
        // South or West.
        QVERIFY(childNamed<QRadioButton>(*form, "optLat_0")->isChecked());
        QVERIFY(!childNamed<QRadioButton>(*form, "optLat_1")->isChecked());
        QVERIFY(childNamed<QRadioButton>(*form, "optLong_0")->isChecked());
        QVERIFY(!childNamed<QRadioButton>(*form, "optLong_1")->isChecked());
        QCOMPARE(childNamed<QRadioButton>(*form, "optLat_1")->text(), QStringLiteral("South"));
        QCOMPARE(childNamed<QRadioButton>(*form, "optLong_1")->text(), QStringLiteral("West"));
        // checkedId 0 shows that the group's ids match the suffixes of the button names.
        QCOMPARE(form->findChild<QButtonGroup*>(QStringLiteral("optLat"))->checkedId(), 0);
        QVERIFY(!childNamed<QCheckBox>(*form, "chkDST")->isChecked());
        QCOMPARE(childNamed<QCheckBox>(*form, "chkDST")->text(), QStringLiteral("Daylight Saving Time"));
        QCOMPARE(childNamed<QPushButton>(*form, "cmdRashi")->text(), QStringLiteral("Get My Bhava Lagna"));
        // The button's caption is broken over lines, so newlines are turned into blanks before
        // comparing. In a Qt caption "&&" shows as a single ampersand.
        QCOMPARE(childNamed<QPushButton>(*form, "cmdBrowser")->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 QStringLiteral("Click for Latitude && Longitude"));
        QCOMPARE(childNamed<QLabel>(*form, "lblHeading")->text(), QStringLiteral("Know your Bhava Lagna with Tarameru"));
        // Building and showing the form must raise no message.
        QVERIFY(platform.messages.isEmpty());
    }

    void placesTheGroupsAtTheirTwips()
    {
        struct Place {
            const char* name;
            // For example, x = 160 px stands for 2400 twips.
            QRect pixels; // twips / 15
        };
        const Place places[] = {
            {"lblHeading", {160, 48, 333, 16}},  {"picMain", {0, 64, 655, 265}},
            {"fraPersonal", {8, 16, 345, 121}},  {"fraPlace", {352, 16, 297, 121}},
            {"fraZone", {8, 136, 345, 65}},      {"fraLatitude", {352, 136, 153, 65}},
            {"fraLongitude", {504, 136, 145, 65}}, {"cmdRashi", {8, 216, 639, 33}},
            {"picBottom", {0, 328, 655, 49}},    {"cmdBrowser", {191, 25, 97, 69}},
        };
        // geometry() is relative to each widget's parent, so controls placed inside another widget
        // are compared in that widget's coordinates.
        for (const Place& place : places)
            QCOMPARE(childNamed(*form, place.name)->geometry(), place.pixels);
        // Only the size of the client area is fixed, not its position.
        QCOMPARE(childNamed(*form, "client")->size(), QSize(654, 378));
        QCOMPARE(childNamed(*form, "cmbTimeZone")->width(), 289);
        QCOMPARE(childNamed(*form, "txtLatD")->width(), 33);
        QCOMPARE(childNamed(*form, "txtLonM")->width(), 33);
        QCOMPARE(childNamed<QGroupBox>(*form, "fraPlace")->title(), QStringLiteral("Place Details"));
        // Every control lies inside its group.
        for (QWidget* child : form->findChildren<QWidget*>()) {
            // Only controls whose direct parent is a group box are checked. group->rect() and
            // child->geometry() are both in the group's own coordinates, so the containment test
            // compares like with like. Hidden controls are skipped.
            auto* group = qobject_cast<QGroupBox*>(child->parentWidget());
            if (group && child->isVisible())
                QVERIFY2(group->rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
    }

    void filtersKeystrokes_data()
    {
        // A row with an empty message and icon 0 expects the key to leave no message.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const QString letters = QStringLiteral("Please Enter only Letters");
        const QString numbers = QStringLiteral("Only Numbers Are Accepted");
        const int info = int(MessageIcon::Information);
        const int error = int(MessageIcon::Error);
        // Letters are accepted and shown as capitals: the lower-case a arrives as A.
        QTest::newRow("name a → A") << "txtName" << "RAM" << int('a') << "RAMA" << "" << 0;
        QTest::newRow("name capital") << "txtName" << "" << int('Q') << "Q" << "" << 0;
        // Blanks are allowed in the name, so two-word names can be typed.
        QTest::newRow("name blank") << "txtName" << "RAM" << int(' ') << "RAM " << "" << 0;
        // Digits and punctuation are refused in the name box with an Information message. The
        // coordinate boxes refuse with an Error icon instead.
        QTest::newRow("name digit") << "txtName" << "RAM" << int('7') << "RAM" << letters << info;
        QTest::newRow("name full stop") << "txtName" << "RAM" << int('.') << "RAM" << letters << info;
        QTest::newRow("name minus") << "txtName" << "RAM" << int('-') << "RAM" << letters << info;
        QTest::newRow("name backspace") << "txtName" << "RAM" << int(Qt::Key_Backspace) << "RA" << "" << 0;
        // Enter passes silently in the name box, while the same key in a coordinate box is refused
        // with a message.
        QTest::newRow("name enter") << "txtName" << "RAM" << int(Qt::Key_Return) << "RAM" << "" << 0;
        QTest::newRow("lat degrees digit") << "txtLatD" << "1" << int('8') << "18" << "" << 0;
        QTest::newRow("lat degrees letter") << "txtLatD" << "1" << int('a') << "1" << numbers << error;
        QTest::newRow("lat minutes minus") << "txtLatM" << "" << int('-') << "" << numbers << error;
        // The coordinate boxes take digits and Backspace only, so Enter, blanks, letters and minus
        // signs are all refused.
        QTest::newRow("lon degrees enter") << "txtLonD" << "12" << int(Qt::Key_Return) << "12" << numbers << error;
        QTest::newRow("lon minutes blank") << "txtLonM" << "1" << int(' ') << "1" << numbers << error;
        QTest::newRow("lon minutes backspace") << "txtLonM" << "12" << int(Qt::Key_Backspace) << "1" << "" << 0;
        // Maximum lengths: 3 for the longitude degrees, 2 for the others.
        QTest::newRow("lon degrees full") << "txtLonD" << "179" << int('9') << "179" << "" << 0;
        // With two digits typed, the third still fits the longitude limit of 3: "17" becomes
        // "179".
        QTest::newRow("lon degrees third digit") << "txtLonD" << "17" << int('9') << "179" << "" << 0;
        QTest::newRow("lat degrees full") << "txtLatD" << "89" << int('1') << "89" << "" << 0;
        QTest::newRow("lat minutes full") << "txtLatM" << "59" << int('1') << "59" << "" << 0;
        QTest::newRow("lon minutes full") << "txtLonM" << "59" << int('1') << "59" << "" << 0;
    }

    void filtersKeystrokes()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(QString, message);
        QFETCH(int, icon);
        auto* edit = childNamed<QLineEdit>(*form, qPrintable(box));
        edit->setText(before);
        // The cursor is put at the end, so a typed key appends and Backspace removes the last
        // character: "RAM" becomes "RA".
        edit->setCursorPosition(int(before.size()));
        edit->setFocus();
        // Character keys are sent as characters so that the key event carries their text.
        // Backspace and Return have Qt::Key values far above 0x100 and are sent as keys.
        if (key < 0x100)
            QTest::keyClick(edit, char(key));
        else
            QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->text(), after);
        if (message.isEmpty()) {
            QVERIFY(platform.messages.isEmpty());
        } else {
            // Each refused key gives exactly one message, with the Ok button, parented on the
            // form, and the focus stays in or goes back to the box.
            QCOMPARE(platform.messages.size(), 1);
            QCOMPARE(platform.messages.front().text, message);
            QCOMPARE(int(platform.messages.front().icon), icon);
            QCOMPARE(platform.messages.front().buttons, MessageButtons::Ok);
            QCOMPARE(platform.messages.front().parent.data(), form.get());
            QCOMPARE(focusName(*form), box);
        }
    }

    void typedNameShowsCapitals()
    {
        auto* name = childNamed<QLineEdit>(*form, "txtName");
        name->setFocus();
        // keyClicks types one character at a time, so each character passes through the filter:
        // lower case comes out in capitals and the blank stays.
        QTest::keyClicks(name, QStringLiteral("rama Krishna"));
        QCOMPARE(name->text(), QStringLiteral("RAMA KRISHNA"));
        QVERIFY(platform.messages.isEmpty());
        // The city box has no filter: digits and the minus sign are kept and raise no message.
        QTest::keyClicks(childNamed<QLineEdit>(*form, "txtMCity"), QStringLiteral("Pune-1"));
        QCOMPARE(childNamed<QLineEdit>(*form, "txtMCity")->text(), QStringLiteral("Pune-1")); // no filter
        QVERIFY(platform.messages.isEmpty());
    }

    void checksBeforeTheChart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lonD");
        QTest::addColumn<QString>("lonM");
        QTest::addColumn<QString>("latD");
        QTest::addColumn<QString>("latM");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message"); // empty: every check passes
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("focus");
        const int error = int(MessageIcon::Error);
        const int info = int(MessageIcon::Information);
        // The two date messages differ only in the blank before "!". The first is shown for
        // February and the second for 30-day months.
        const QString feb = QStringLiteral("Please Enter Correct Date Or Month!");
        const QString thirty = QStringLiteral("Please Enter Correct Date Or Month !");
        // Returns the row so that its columns can be streamed on the same line. It only shortens
        // the rows below.
        auto row = [](const char* tag) -> QTestData& { return QTest::newRow(tag); };
        // The name is checked before the coordinates, so an empty form reports only the missing
        // name.
        row("empty name, empty coordinates") << "" << "" << "" << "" << "" << "January" << "1" << "1901"
                                             << "Please Enter Name" << error << "txtName";
        // A name of blanks counts as empty.
        row("name of blanks") << "   " << "73" << "51" << "18" << "31" << "January" << "1" << "1901"
                              << "Please Enter Name" << error << "txtName";
        // The bounds are inclusive: 179° 59′ and 0° 0′ both pass.
        row("179 59 passes") << "RAMA" << "179" << "59" << "18" << "31" << "January" << "1" << "1901" << "" << 0 << "";
        row("0 0 passes") << "RAMA" << "0" << "0" << "0" << "0" << "January" << "1" << "1901" << "" << 0 << "";
        row("longitude 180") << "RAMA" << "180" << "0" << "18" << "31" << "January" << "1" << "1901"
                             << "Please Enter Value Between 0 And 179 in the Degree of Longitude" << error << "txtLonD";
        row("longitude minutes 60") << "RAMA" << "73" << "60" << "18" << "31" << "January" << "1" << "1901"
                                    << "Please Enter Value Between 0 And 59 in the  Minute of Longitude" << error
                                    << "txtLonM";
        row("latitude 90") << "RAMA" << "73" << "51" << "90" << "31" << "January" << "1" << "1901"
                           << "Please Enter Value Between 0 And 89 in the Degree of Latitude" << error << "txtLatD";
        row("latitude minutes 60") << "RAMA" << "73" << "51" << "18" << "60" << "January" << "1" << "1901"
                                   << "Please Enter Value Between 0 And 59 in the  Minute of Latitude" << error
                                   << "txtLatM";
        // An empty minute box fails like a value out of range and gets the same message.
        row("latitude minutes empty") << "RAMA" << "73" << "51" << "18" << "" << "January" << "1" << "1901"
                                      << "Please Enter Value Between 0 And 59 in the  Minute of Latitude" << error
                                      << "txtLatM";
        // 2000 is divisible by 400 and is a leap year, so 29 February passes. 1901 is not a leap
        // year, and 30 February fails even in the leap year 2004.
        row("29 February 2000") << "RAMA" << "73" << "51" << "18" << "31" << "February" << "29" << "2000" << "" << 0
                                << "";
        row("29 February 1901") << "RAMA" << "73" << "51" << "18" << "31" << "February" << "29" << "1901" << feb
                                << info << "";
        row("30 February 2004") << "RAMA" << "73" << "51" << "18" << "31" << "February" << "30" << "2004" << feb
                                << info << "";
        // June has 30 days and July 31. Date failures use the Information icon and name no box, so
        // the focus stays in the list.
        row("31 June") << "RAMA" << "73" << "51" << "18" << "31" << "June" << "31" << "1975" << thirty << info << "";
        row("31 July") << "RAMA" << "73" << "51" << "18" << "31" << "July" << "31" << "1975" << "" << 0 << "";
    }

    void checksBeforeTheChart()
    {
        QFETCH(QString, name);
        QFETCH(QString, lonD);
        QFETCH(QString, lonM);
        QFETCH(QString, latD);
        QFETCH(QString, latM);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, year);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(QString, focus);
        setBox("txtName", name);
        setBox("txtLonD", lonD);
        setBox("txtLonM", lonM);
        setBox("txtLatD", latD);
        setBox("txtLatM", latM);
        pick("cboMonth", month);
        pick("cboDate", day);
        pick("cboYear", year);
        // The focus starts in a list; checks that name no box leave it there.
        childNamed(*form, "cboYear")->setFocus();
        // Counts the chartRequested signals raised by the click.
        QSignalSpy charts(form.get(), &BirthForm::chartRequested);

        childNamed<QPushButton>(*form, "cmdRashi")->click();

        if (message.isEmpty()) {
            QVERIFY(platform.messages.isEmpty());
            QCOMPARE(charts.size(), 1);
        } else {
            QCOMPARE(platform.messages.size(), 1); // only the first failure is shown
            QCOMPARE(platform.messages.front().text, message);
            QCOMPARE(int(platform.messages.front().icon), icon);
            QCOMPARE(charts.size(), 0);
            // An empty focus column means the focus must still be in cboYear, where it was put
            // before the click.
            QCOMPARE(focusName(*form), focus.isEmpty() ? QStringLiteral("cboYear") : focus);
            // A failed check changes nothing.
            QCOMPARE(childNamed<QLineEdit>(*form, "txtLonD")->text(), lonD);
            // A rejected date is not corrected: the day list still shows the refused day.
            QCOMPARE(childNamed<QComboBox>(*form, "cboDate")->currentText(), day);
        }
    }

    void menuTwinRunsTheSameCommandAndHandsOverTheBirthData()
    {
        auto* mnuRashi = form->findChild<QAction*>(QStringLiteral("mnuRashi"));
        QVERIFY(mnuRashi);
        QCOMPARE(mnuRashi->text(), QStringLiteral("Get My Bhava Lagna"));
        QSignalSpy charts(form.get(), &BirthForm::chartRequested);

        // The menu entry runs the same checks as the button. On the empty form it reports the
        // missing name and asks for no chart.
        mnuRashi->trigger();
        QCOMPARE(platform.messages.size(), 1);
        QCOMPARE(platform.messages.front().text, QStringLiteral("Please Enter Name"));
        QCOMPARE(charts.size(), 0);

        fillValid();
        pick("cboMonth", QStringLiteral("March"));
        pick("cboDate", QStringLiteral("7"));
        pick("cboYear", QStringLiteral("1975"));
        pick("cboHH", QStringLiteral("14"));
        pick("cboMM", QStringLiteral("5"));
        pick("cboSS", QStringLiteral("9"));
        pick("cmbTimeZone", QStringLiteral("Indian Time, IST, +5.3"));
        childNamed<QCheckBox>(*form, "chkDST")->setChecked(true);
        childNamed<QRadioButton>(*form, "optLat_1")->setChecked(true);
        childNamed<QRadioButton>(*form, "optLong_1")->setChecked(true);
        setBox("txtMCity", QStringLiteral("Pune"));
        setBox("txtMState", QStringLiteral("Maharashtra"));
        setBox("txtMCountry", QStringLiteral("India"));
        // The message count stays at the 1 left by the first trigger, so the filled form adds no
        // message and raises exactly one chart request.
        mnuRashi->trigger();
        QCOMPARE(platform.messages.size(), 1);
        QCOMPARE(charts.size(), 1);
        // The first argument of the first recorded signal.
        const auto birth = charts.front().front().value<BirthData>();
        QCOMPARE(QString::fromStdString(birth.name), QStringLiteral("RAMA"));
        // The month is handed over as a number from 1: March becomes 3.
        QCOMPARE(birth.month, 3);
        QCOMPARE(birth.day, 7);
        QCOMPARE(birth.year, 1975);
        QCOMPARE(birth.hour, 14);
        QCOMPARE(birth.minute, 5);
        QCOMPARE(birth.second, 9);
        QCOMPARE(birth.lonDegrees, 73);
        QCOMPARE(birth.lonMinutes, 51);
        QCOMPARE(birth.latDegrees, 18);
        QCOMPARE(birth.latMinutes, 31);
        QVERIFY(birth.latSouth);
        // optLong_1, West, gives lonEast false, and optLat_1 gives latSouth true.
        QVERIFY(!birth.lonEast);
        QVERIFY(birth.dst);
        // The row "+5.3" stands for +5 h 30 min and is handed over with the sign reversed:
        // zoneHours −5 and zoneMinutes −30.
        QCOMPARE(birth.zoneHours, -5);
        QCOMPARE(birth.zoneMinutes, -30);
        QCOMPARE(QString::fromStdString(birth.city), QStringLiteral("Pune"));
        QCOMPARE(QString::fromStdString(birth.country), QStringLiteral("India"));
    }

    void lookupChecksThePlaceAndOpensAnEncodedSearch_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("encoded"); // the query value as it stands in the address
        QTest::newRow("city empty") << "" << "Maharashtra" << "India" << "Please Enter City" << "txtMCity" << "";
        QTest::newRow("state empty") << "Pune" << "" << "India" << "Please Enter State" << "txtMState" << "";
        QTest::newRow("country empty") << "Pune" << "Maharashtra" << "" << "Please Enter Country" << "txtMCountry"
                                       << "";
        // The search text joins city, state and country with single blanks and adds " Latitude
        // Longitude". Each blank is encoded as %20.
        QTest::newRow("Pune") << "Pune" << "Maharashtra" << "India" << "" << ""
                              << "Pune%20Maharashtra%20India%20Latitude%20Longitude";
        // A city of one blank passes the empty check and gives two %20 in a row.
        QTest::newRow("city of one blank") << " " << "Maharashtra" << "India" << "" << ""
                                           << "%20%20Maharashtra%20India%20Latitude%20Longitude";
        // &, =, # and ? are percent-encoded, so they stay inside the query value instead of ending
        // it. ã and é are encoded as their UTF-8 bytes, for example ã as %C3%A3.
        QTest::newRow("characters that would cut the address")
            << "A&B=C" << "#1?" << "São Tomé" << "" << ""
            << "A%26B%3DC%20%231%3F%20S%C3%A3o%20Tom%C3%A9%20Latitude%20Longitude";
    }

    // The web search of the place search dialog; the checks run before the dialog opens.
    void lookupChecksThePlaceAndOpensAnEncodedSearch()
    {
        QFETCH(QString, city);
        QFETCH(QString, state);
        QFETCH(QString, country);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QString, encoded);
        setBox("txtMCity", city);
        setBox("txtMState", state);
        setBox("txtMCountry", country);
        // The focus is put in a list first, so a failed check that moves it to a box can be seen.
        childNamed(*form, "cboMonth")->setFocus();
        // The fake runs this in place of the user. Clicking cmdWeb asks for the web search, so the
        // address is all that is left to check.
        platform.onDialog = [](QDialog& dialog) {
            childNamed<QPushButton>(dialog, "cmdWeb")->click();
            return dialog.result();
        };
        childNamed<QPushButton>(*form, "cmdBrowser")->click();
        // A missing part of the place is reported with the Information icon and the focus goes to
        // the empty box. The dialog never opens and no address is opened.
        if (!message.isEmpty()) {
            QCOMPARE(platform.messages.size(), 1);
            QCOMPARE(platform.messages.front().text, message);
            QCOMPARE(platform.messages.front().icon, MessageIcon::Information);
            QCOMPARE(focusName(*form), focus);
            QVERIFY(platform.dialogs.isEmpty());
            QVERIFY(platform.urls.isEmpty());
            return;
        }
        QVERIFY(platform.messages.isEmpty());
        // The dialog is recorded by its object name, so one entry means exactly one dialog opened.
        QCOMPARE(platform.dialogs, QStringList{QStringLiteral("frmPlaceSearch")});
        QCOMPARE(platform.urls.size(), 1);
        const QUrl url = platform.urls.front();
        QVERIFY(url.isValid());
        QCOMPARE(url.host(), QStringLiteral("www.openstreetmap.org"));
        // toEncoded gives the percent-encoded address, so the encoding is compared byte for byte.
        QCOMPARE(QString::fromLatin1(url.toEncoded()),
                 QStringLiteral("https://www.openstreetmap.org/search?query=") + encoded);
        // The whole search text comes back as the one query value.
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded),
                 city + QLatin1Char(' ') + state + QLatin1Char(' ') + country + QStringLiteral(" Latitude Longitude"));
        // Exactly one query item, so no & in the typed text split the query.
        QCOMPARE(QUrlQuery(url).queryItems().size(), 1);
        // Nothing on the form changed.
        QVERIFY(childNamed<QLineEdit>(*form, "txtLatD")->text().isEmpty());
        // The city box keeps the text exactly as typed.
        QCOMPARE(childNamed<QLineEdit>(*form, "txtMCity")->text(), city);
    }

    void helpEntriesAndLinksOpenTheirPages()
    {
        struct Entry {
            const char* action;
            QUrl page;
        };
        for (const Entry& entry : {Entry{"mnuOnline", webPageUrl(WebPage::OnlineHelp)}, Entry{"mnuVisit", webPageUrl(WebPage::Home)},
                                   Entry{"mnuUpdate", webPageUrl(WebPage::Download)}}) {
            // The list is cleared before each entry, so it holds only the pages that this trigger
            // opened.
            platform.urls.clear();
            auto* action = form->findChild<QAction*>(QString::fromLatin1(entry.action));
            QVERIFY2(action, entry.action);
            action->trigger();
            QCOMPARE(platform.urls, QList<QUrl>{entry.page});
        }
        struct Link {
            const char* label;
            QUrl page;
        };
        // The labels act as links on a left click. Label61 opens the same home page as mnuVisit.
        for (const Link& link : {Link{"lblCobrand", webPageUrl(WebPage::CoBranding)}, Link{"lblFullBrand", webPageUrl(WebPage::FullBranding)},
                                 Link{"Label61", webPageUrl(WebPage::Home)}}) {
            platform.urls.clear();
            auto* label = childNamed<QLabel>(*form, link.label);
            // The click lands at the centre of the label, in the label's own coordinates.
            QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
            QCOMPARE(platform.urls, QList<QUrl>{link.page});
        }
        QVERIFY(childNamed<QLabel>(*form, "lblCobrand")->text().contains(QStringLiteral("site's name &  link here")));
        QVERIFY(childNamed<QLabel>(*form, "lblFullBrand")->text().endsWith(QStringLiteral("Click here for more details.")));

        platform.urls.clear();
        // The About entry opens the dialog frmAbout and no web page.
        form->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        QCOMPARE(platform.dialogs, QStringList{QStringLiteral("frmAbout")});
        QVERIFY(platform.urls.isEmpty());
    }

    void menusCarryTheirCaptions()
    {
        QStringList captions;
        // Walks each top-level menu and then its entries in order, writing "-" for separators, so
        // both the order and the captions are compared.
        for (QAction* menu : form->menuBar()->actions()) {
            captions << menu->text();
            for (QAction* entry : menu->menu()->actions())
                captions << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        }
        // The & marks the letter used with Alt. "Get My Bhava Lagna" has none.
        QCOMPARE(captions, (QStringList{"&File", "Get My Bhava Lagna", "E&xit", "&Help", "&Online Help",
                                        "&Visit Us Online", "-", "Check for Software &Update", "-",
                                        "&About Software"}));
    }

    void keepsItsValuesWhenHiddenAndShownAgain()
    {
        fillValid();
        pick("cboMonth", QStringLiteral("November"));
        pick("cmbTimeZone", QStringLiteral("Indian Time, IST, +5.3"));
        childNamed<QRadioButton>(*form, "optLat_1")->setChecked(true);
        // A snapshot of the entries taken before hiding, to compare with after the form is shown
        // again.
        const FormEntries before = form->entries();
        form->hide();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(QString::fromStdString(form->entries().latMinutes), QString::fromStdString(before.latMinutes));
        // monthPosition counts from 0, so November is 10.
        QCOMPARE(form->entries().monthPosition, 10);
        // Row 34 is the Indian Time row, as in the defaults test.
        QCOMPARE(childNamed<QComboBox>(*form, "cmbTimeZone")->currentIndex(), 34);
        QVERIFY(form->selections().latSouth);
    }

    void closingOrExitSaysTheFormWasClosed()
    {
        QSignalSpy closed(form.get(), &BirthForm::closed);
        // Exit emits closed exactly once and hides the form.
        form->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        QCOMPARE(closed.size(), 1);
        QVERIFY(!form->isVisible());
        form->show();
        // close() returns true when the close is accepted. It emits closed again, which brings the
        // count to 2.
        QVERIFY(form->close());
        QCOMPARE(closed.size(), 2);
        // Hiding for the result window is no closing.
        form->show();
        // Hiding alone emits nothing, so the count stays at 2.
        form->hide();
        QCOMPARE(closed.size(), 2);
    }
};

// Creates the application and runs every private slot, with init and cleanup around each.
QTEST_MAIN(InputFormTest)
#include "birth_form_test.moc"
