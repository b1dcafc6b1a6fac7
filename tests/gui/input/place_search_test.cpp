// The offline place search of the input form's lookup button, driven as the user drives it: the
// dialog's list, "Use this place", "Search the web" and Cancel, the zone and daylight-saving box it
// chooses from the system's time zone database for the birth time on the form, its notices, the
// fallback without a gazetteer, and the chart a newcomer gets from the first match.
#include "support/FormControls.h"
#include "support/FakePlatform.h"
#include "core/chart/ComputeChart.h"
#include "core/format/ChartTexts.h"
#include "core/input/Gazetteer.h"
#include "gui/input/PlaceSearch.h"
#include "gui/input/BirthForm.h"
#include "gui/input/PlaceSearchDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace tarameru;
using tarameru::testing::FakePlatform;
using tarameru::testing::childNamed;
using tarameru::testing::pickEntry;

namespace {

// Everything on the form that the lookup may change, as text.
QStringList formState(const BirthForm& form)
{
    // The order is fixed: eight boxes, the current text of seven lists, the four option buttons as
    // 0 or 1, then the daylight-saving box, 20 entries in all. Two snapshots are equal only if the
    // lookup changed nothing.
    QStringList state;
    for (const char* box : {"txtName", "txtMCity", "txtMState", "txtMCountry", "txtLatD", "txtLatM", "txtLonD", "txtLonM"})
        state << childNamed<QLineEdit>(form, box)->text();
    for (const char* list : {"cboMonth", "cboDate", "cboYear", "cboHH", "cboMM", "cboSS", "cmbTimeZone"})
        state << childNamed<QComboBox>(form, list)->currentText();
    for (const char* option : {"optLat_0", "optLat_1", "optLong_0", "optLong_1"})
        state << QString::number(childNamed<QRadioButton>(form, option)->isChecked());
    state << QString::number(childNamed<QCheckBox>(form, "chkDST")->isChecked());
    return state;
}

// A gazetteer of given places, for what the system's cannot show.
class FakeGazetteer final : public Gazetteer {
public:
    // The places are taken by value and moved in.
    explicit FakeGazetteer(std::vector<GazetteerPlace> places) : places_(std::move(places)) {}
    // Ignores the search text and returns every given place, so the dialog lists them whatever
    // city is typed.
    std::vector<GazetteerPlace> FindCities(std::string_view) const override { return places_; }

private:
    std::vector<GazetteerPlace> places_;
};

} // namespace

// Like the input form test, each slot gets a new form on a reset fake platform. The whole run
// stops in initTestCase when the system gazetteer cannot be opened.
class PlaceSearchTest : public QObject {
    Q_OBJECT

private:
    FakePlatform platform;
    std::unique_ptr<BirthForm> form;

    void setBox(const char* name, const QString& text) { testing::setBox(*form, name, text); }
    void pick(const char* list, const QString& text) { QVERIFY2(pickEntry(*form, list, text), qPrintable(text)); }
    // Fills the three place boxes that the lookup reads.
    void setPlace(const QString& city, const QString& state, const QString& country)
    {
        setBox("txtMCity", city);
        setBox("txtMState", state);
        setBox("txtMCountry", country);
    }
    // Seconds are left at the form's default of 0.
    void setBirth(const QString& month, int day, int year, int hour, int minute)
    {
        pick("cboMonth", month);
        // Numbers are picked as plain text, which matches the list entries: 5, never 05.
        pick("cboDate", QString::number(day));
        pick("cboYear", QString::number(year));
        pick("cboHH", QString::number(hour));
        pick("cboMM", QString::number(minute));
    }
    QString zoneText() const { return childNamed<QComboBox>(*form, "cmbTimeZone")->currentText(); }
    bool dstTicked() const { return childNamed<QCheckBox>(*form, "chkDST")->isChecked(); }

    // Presses the lookup button; `act` runs on the shown dialog in place of the user, and the
    // dialog's result is what the platform hands back to the form.
    void lookUp(const std::function<void(PlaceSearchDialog&)>& act)
    {
        // act is captured by reference. This holds only because onDialog is cleared before lookUp
        // returns, so the lambda never outlives act.
        platform.onDialog = [&act](QDialog& dialog) {
            // A reference dynamic_cast throws std::bad_cast if the platform is asked to show any
            // other dialog.
            auto& search = dynamic_cast<PlaceSearchDialog&>(dialog);
            // Shown and exposed, so clicks, double-clicks and visibility checks act as on screen.
            search.show();
            if (!QTest::qWaitForWindowExposed(&search))
                qWarning("the place search dialog was not exposed");
            act(search);
            // The value returned is what the form receives as the dialog's result.
            return search.result();
        };
        childNamed<QPushButton>(*form, "cmdBrowser")->click();
        // Cleared so that a later dialog cannot call the finished act.
        platform.onDialog = nullptr;
    }
    static void press(PlaceSearchDialog& dialog, const char* button) { childNamed<QPushButton>(dialog, button)->click(); }
    // A row that does not exist gives an empty list, because the null item ends the loop at once.
    // A missing match then fails the comparison instead of crashing.
    static QStringList rowTexts(PlaceSearchDialog& dialog, int row)
    {
        QStringList texts;
        const QTreeWidgetItem* item = childNamed<QTreeWidget>(dialog, "lstPlaces")->topLevelItem(row);
        for (int column = 0; item && column < item->columnCount(); ++column)
            texts << item->text(column);
        return texts;
    }

private slots:
    void initTestCase()
    {
        // One check for the whole run: without the system gazetteer every slot below would fail.
        QVERIFY2(OpenSystemGazetteer(), "libgeonames0 is not installed: run scripts/deps.sh");
    }
    void init()
    {
        platform.reset();
        form = std::make_unique<BirthForm>(platform);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void usesTheFirstMatchWithTheZoneOfTheBirthTime_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QStringList>("firstRow"); // city, state, country, latitude, longitude, zone
        QTest::addColumn<QStringList>("boxes");    // txtLatD, txtLatM, txtLonD, txtLonM
        QTest::addColumn<bool>("south");
        QTest::addColumn<bool>("west");
        QTest::addColumn<QString>("zone");   // the row selected afterwards; "" for left as it was
        QTest::addColumn<int>("dst");        // 1 ticked, 0 cleared, -1 left as it was
        QTest::addColumn<QString>("notice"); // a part of the message shown; "" for none

        // Coordinates are listed as whole degrees and minutes with N, S, E or W. The zone column
        // holds the time zone database name.
        const QStringList pune{"Pune", "Maharashtra", "India", "18° 31' N", "73° 51' E", "Asia/Kolkata"};
        const QStringList newYork{"New York", "New York", "United States of America", "40° 42' N", "74° 0' W",
                                  "America/New_York"};
        const QString est = QStringLiteral("Eastern Standard Time,EST,-5.0");
        // Pune gets the Indian Time row with the box cleared, since India has no daylight saving.
        QTest::newRow("Pune") << "Pune" << "Maharashtra" << "India" << "March" << 7 << 1975 << 14 << 5 << pune
                              << QStringList{"18", "31", "73", "51"} << false << false << "Indian Time, IST, +5.3" << 0
                              << "";
        // In July New York is on daylight saving, so the Eastern row is chosen and the box ticked.
        // In January the same row is chosen with the box cleared.
        QTest::newRow("New York in July") << "New York" << "New York" << "United States" << "July" << 4 << 1995 << 12
                                          << 0 << newYork << QStringList{"40", "42", "74", "0"} << false << true << est
                                          << 1 << "";
        // Typed text in other letter cases and abbreviations still finds the same first row. The
        // form then takes the row's own names.
        QTest::newRow("New York in January") << "new york" << "NY" << "USA" << "January" << 4 << 1995 << 12 << 0
                                             << newYork << QStringList{"40", "42", "74", "0"} << false << true << est
                                             << 0 << "";
        QTest::newRow("Madrid") << "Madrid" << "Madrid" << "Spain" << "January" << 15 << 1995 << 12 << 0
                                << QStringList{"Madrid", "Madrid", "Spain", "40° 24' N", "3° 42' W", "Europe/Madrid"}
                                << QStringList{"40", "24", "3", "42"} << false << true
                                << "Central European Time,CET,+1.0" << 0 << "";
        // January is summer in Sydney, so the box is ticked with the standard +10 row.
        QTest::newRow("Sydney in summer")
            << "Sydney" << "New South Wales" << "Australia" << "January" << 1 << 1980 << 7 << 5
            << QStringList{"Sydney", "New South Wales", "Australia", "33° 52' S", "151° 12' E", "Australia/Sydney"}
            << QStringList{"33", "52", "151", "12"} << true << false << "Australian Eastern Standard Time,AEST,+10.0"
            << 1 << "";
        // Irish winter time counts as daylight saving behind the standard +1:00: the clock is at GMT.
        QTest::newRow("Dublin in winter")
            << "Dublin" << "Leinster" << "Ireland" << "January" << 15 << 1995 << 12 << 0
            << QStringList{"Dublin", "Leinster", "Ireland", "53° 19' N", "6° 14' W", "Europe/Dublin"}
            << QStringList{"53", "19", "6", "14"} << false << true << "Greenwich Mean Time,GMT,0.0" << 0 << "";
        // When no row has the offset, the zone is left as it was, the box too (−1), and a notice
        // names the offset.
        QTest::newRow("Kathmandu: no row has +5:45")
            << "Kathmandu" << "Bagmati" << "Nepal" << "June" << 1 << 1990 << 12 << 0
            << QStringList{"Kathmandu", "Bagmati Province", "Nepal", "27° 42' N", "85° 19' E", "Asia/Kathmandu"}
            << QStringList{"27", "42", "85", "19"} << false << false << "" << -1
            << "No time zone of the list has the offset +5:45 from Universal Time";
        // Before standard time the database gives Pune a local mean offset in seconds, which
        // matches no row.
        QTest::newRow("Pune in 1901: Madras mean time")
            << "Pune" << "Maharashtra" << "India" << "January" << 1 << 1901 << 0 << 0 << pune
            << QStringList{"18", "31", "73", "51"} << false << false << "" << -1
            << "No time zone of the list has the offset +5:21:10 from Universal Time";
        // For a time skipped or repeated by a clock change, the Eastern row is still chosen but
        // the box is left as it was, and the notice explains why.
        QTest::newRow("New York: clocks put forward")
            << "New York" << "New York" << "USA" << "April" << 2 << 1995 << 2 << 30 << newYork
            << QStringList{"40", "42", "74", "0"} << false << true << est << -1
            << "The time 02:30:00 on April 2,1995 did not exist in America/New_York";
        QTest::newRow("New York: clocks put back")
            << "New York" << "New York" << "USA" << "October" << 29 << 1995 << 1 << 30 << newYork
            << QStringList{"40", "42", "74", "0"} << false << true << est << -1
            << "The time 01:30:00 on October 29,1995 happened twice in America/New_York";
    }

    void usesTheFirstMatchWithTheZoneOfTheBirthTime()
    {
        QFETCH(QString, city);
        QFETCH(QString, state);
        QFETCH(QString, country);
        QFETCH(QString, month);
        QFETCH(int, day);
        QFETCH(int, year);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QStringList, firstRow);
        QFETCH(QStringList, boxes);
        QFETCH(bool, south);
        QFETCH(bool, west);
        QFETCH(QString, zone);
        QFETCH(int, dst);
        QFETCH(QString, notice);

        setPlace(city, state, country);
        setBirth(month, day, year, hour, minute);
        // A zone no row above expects, and the box opposite to what is expected of it, so that
        // leaving either alone shows.
        pick("cmbTimeZone", QStringLiteral("Japan Standard Time,JST,+9.0"));
        // For dst 1 the box starts cleared, for 0 or −1 it starts ticked. A row expecting −1
        // therefore finds it still ticked afterwards.
        childNamed<QCheckBox>(*form, "chkDST")->setChecked(dst != 1);
        // The snapshot the dialog's own checks compare against before "Use this place" is pressed.
        const QStringList before = formState(*form);

        QString zoneLine;
        // The lambda runs while the dialog is shown. The zone line is kept for the checks after it
        // closes.
        lookUp([&](PlaceSearchDialog& dialog) {
            QCOMPARE(rowTexts(dialog, 0), firstRow);
            zoneLine = childNamed<QLabel>(dialog, "lblZone")->text();
            QCOMPARE(formState(*form), before); // nothing changes before "Use this place"
            press(dialog, "cmdUse");
        });

        // Exactly one dialog was opened by the lookup.
        QCOMPARE(platform.dialogs, QStringList{QStringLiteral("frmPlaceSearch")});
        // The form takes the names from the chosen row, not the typed text: "new york" becomes
        // "New York".
        QCOMPARE(childNamed<QLineEdit>(*form, "txtMCity")->text(), firstRow[0]);
        QCOMPARE(childNamed<QLineEdit>(*form, "txtMState")->text(), firstRow[1]);
        QCOMPARE(childNamed<QLineEdit>(*form, "txtMCountry")->text(), firstRow[2]);
        QCOMPARE((QStringList{childNamed<QLineEdit>(*form, "txtLatD")->text(), childNamed<QLineEdit>(*form, "txtLatM")->text(),
                              childNamed<QLineEdit>(*form, "txtLonD")->text(), childNamed<QLineEdit>(*form, "txtLonM")->text()}),
                 boxes);
        QCOMPARE(childNamed<QRadioButton>(*form, "optLat_1")->isChecked(), south);
        QCOMPARE(childNamed<QRadioButton>(*form, "optLat_0")->isChecked(), !south);
        QCOMPARE(childNamed<QRadioButton>(*form, "optLong_1")->isChecked(), west);
        QCOMPARE(childNamed<QRadioButton>(*form, "optLong_0")->isChecked(), !west);
        // An empty zone column means the row picked before the lookup, Japan, must still be
        // chosen.
        QCOMPARE(zoneText(), zone.isEmpty() ? QStringLiteral("Japan Standard Time,JST,+9.0") : zone);
        // −1 expects the box still ticked as it was set before the lookup. Otherwise dst 1 expects
        // it ticked and 0 cleared.
        QCOMPARE(dstTicked(), dst == -1 ? true : dst == 1);

        if (notice.isEmpty()) {
            QVERIFY(platform.messages.isEmpty());
            // The dialog said beforehand what "Use this place" would do.
            QVERIFY2(zoneLine.contains(QLatin1Char('"') + zone + QLatin1Char('"')), qPrintable(zoneLine));
            QVERIFY2(zoneLine.contains(dst == 1 ? QStringLiteral("ticks") : QStringLiteral("clears")),
                     qPrintable(zoneLine));
        } else {
            QCOMPARE(platform.messages.size(), 1);
            QVERIFY2(platform.messages.front().text.contains(notice), qPrintable(platform.messages.front().text));
            QCOMPARE(platform.messages.front().icon, MessageIcon::Information);
            // With a notice, the zone line in the dialog and the message after "Use this place"
            // carry the same text.
            QCOMPARE(zoneLine, platform.messages.front().text);
        }
    }

    void ranksByTheTypedStateAndCountry_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QStringList>("first"); // city, state, country
        // "x" matches no state, so the ranking rests on the country alone. The matching ignores
        // letter case, as "madrid" and "COLOMBIA" show.
        QTest::newRow("Madrid, Spain") << "Madrid" << "x" << "Spain" << QStringList{"Madrid", "Madrid", "Spain"};
        QTest::newRow("Madrid, Colombia") << "madrid" << "x" << "COLOMBIA"
                                          << QStringList{"Madrid", "Cundinamarca", "Colombia"};
        // Here the country matches nothing and the state decides the first row.
        QTest::newRow("Sydney, Nova Scotia") << "Sydney" << "Nova Scotia" << "x"
                                             << QStringList{"Sydney", "Nova Scotia", "Canada"};
        QTest::newRow("Dublin, Ohio") << "Dublin" << "Ohio" << "United States of America"
                                      << QStringList{"Dublin", "Ohio", "United States of America"};
    }

    void ranksByTheTypedStateAndCountry()
    {
        QFETCH(QString, city);
        QFETCH(QString, state);
        QFETCH(QString, country);
        QFETCH(QStringList, first);
        setPlace(city, state, country);
        lookUp([&](PlaceSearchDialog& dialog) {
            // More than one match, so the first row is decided by the ranking and not by being the
            // only match.
            QVERIFY(dialog.matches().size() > 1);
            QCOMPARE(rowTexts(dialog, 0).mid(0, 3), first);
            // Cancel keeps the lookup from changing the form.
            press(dialog, "cmdCancel");
        });
    }

    // Cancel, closing the dialog, another row picked and then Cancel, and the web search: the form
    // keeps every value.
    void cancelAndTheWebSearchChangeNothing()
    {
        setBox("txtName", QStringLiteral("RAMA"));
        setPlace(QStringLiteral("Madrid"), QStringLiteral("Madrid"), QStringLiteral("Spain"));
        setBox("txtLatD", QStringLiteral("1"));
        setBox("txtLatM", QStringLiteral("2"));
        setBox("txtLonD", QStringLiteral("3"));
        setBox("txtLonM", QStringLiteral("4"));
        childNamed<QRadioButton>(*form, "optLat_1")->setChecked(true);
        pick("cmbTimeZone", QStringLiteral("Iran Time, IT, +3.5"));
        childNamed<QCheckBox>(*form, "chkDST")->setChecked(true);
        setBirth(QStringLiteral("July"), 4, 1995, 12, 0);
        // Every value the lookup could change is set away from its default, so any change shows.
        const QStringList before = formState(*form);

        lookUp([](PlaceSearchDialog& dialog) { press(dialog, "cmdCancel"); });
        QCOMPARE(formState(*form), before);
        lookUp([](PlaceSearchDialog& dialog) {
            auto* list = childNamed<QTreeWidget>(dialog, "lstPlaces");
            // Picking another row and then closing the dialog must not apply that row. Only "Use
            // this place" or a double-click applies a row.
            list->setCurrentItem(list->topLevelItem(1));
            dialog.reject(); // the close box
        });
        QCOMPARE(formState(*form), before);
        // Neither Cancel nor closing the dialog opens a web page.
        QVERIFY(platform.urls.isEmpty());

        // −1 is no result the dialog gives, so an unset result shows.
        int result = -1;
        lookUp([&result](PlaceSearchDialog& dialog) {
            press(dialog, "cmdWeb");
            result = dialog.result();
        });
        // The web search closes the dialog with its own result code, which is neither accept nor
        // reject.
        QCOMPARE(result, PlaceSearchDialog::kSearchedWeb);
        // The address is built from the typed words joined by blanks, with " Latitude Longitude"
        // added.
        QCOMPARE(platform.urls, QList<QUrl>{placeSearchUrl(QStringLiteral("Madrid Madrid Spain Latitude Longitude"))});
        QCOMPARE(formState(*form), before);
        QVERIFY(platform.messages.isEmpty());
        // One dialog for each of the three lookups.
        QCOMPARE(platform.dialogs.size(), 3);
    }

    void fallsBackToTheWebWithoutAGazetteer()
    {
        // With no gazetteer the lookup still opens the dialog, which then offers only the web
        // search.
        form->setGazetteer(nullptr);
        setPlace(QStringLiteral("Pune"), QStringLiteral("Maharashtra"), QStringLiteral("India"));
        const QStringList before = formState(*form);
        lookUp([](PlaceSearchDialog& dialog) {
            const QString heading = childNamed<QLabel>(dialog, "lblHeading")->text();
            QVERIFY2(heading.startsWith(QStringLiteral("The offline place list is not installed on this computer")),
                     qPrintable(heading));
            QVERIFY(heading.contains(QStringLiteral("\"Pune Maharashtra India Latitude Longitude\"")));
            QVERIFY(!childNamed(dialog, "lstPlaces")->isVisible());
            QVERIFY(!childNamed(dialog, "cmdUse")->isVisible());
            QVERIFY(childNamed(dialog, "cmdWeb")->isVisible());
            // The web button is the default, so Enter starts the web search.
            QVERIFY(childNamed<QPushButton>(dialog, "cmdWeb")->isDefault());
            QVERIFY(dialog.matches().empty());
            // No place can be chosen when the dialog has no matches.
            QVERIFY(!dialog.chosenPlace());
            press(dialog, "cmdWeb");
        });
        QCOMPARE(platform.urls, QList<QUrl>{placeSearchUrl(QStringLiteral("Pune Maharashtra India Latitude Longitude"))});
        // The web search fills nothing on the form.
        QCOMPARE(formState(*form), before);
    }

    void aPlaceNotInTheListOffersTheWeb()
    {
        // A city no gazetteer holds, so the list is empty.
        setPlace(QStringLiteral("Qqxxzzv"), QStringLiteral("Nowhere"), QStringLiteral("Atlantis"));
        const QStringList before = formState(*form);
        lookUp([](PlaceSearchDialog& dialog) {
            QVERIFY(childNamed<QLabel>(dialog, "lblHeading")->text().startsWith(
                QStringLiteral("No place named \"Qqxxzzv\" is in the offline place list.")));
            QVERIFY(!childNamed(dialog, "cmdUse")->isEnabled());
            press(dialog, "cmdUse"); // a disabled button does nothing
            // The dialog's result is still the initial 0, QDialog::Rejected, so the disabled
            // button closed nothing.
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            press(dialog, "cmdCancel");
        });
        QCOMPARE(formState(*form), before);
    }

    // A place whose zone the time zone database lacks: the coordinates are filled, the zone and
    // the box stay, and the user is told.
    void aZoneUnknownToTheDatabaseLeavesTheZone()
    {
        // One place. Its negative latitude and longitude stand for south and west: −12.75 gives
        // 12° 45′ S, since 0.75 × 60 = 45, and −30.5 gives 30° 30′ W.
        form->setGazetteer(std::make_shared<FakeGazetteer>(std::vector<GazetteerPlace>{
            {"Atlantis", "Deep", "Ocean", "Atlantis/Capital", -12.75, -30.5, 1}}));
        setPlace(QStringLiteral("Atlantis"), QStringLiteral("Deep"), QStringLiteral("Ocean"));
        childNamed<QCheckBox>(*form, "chkDST")->setChecked(true);
        lookUp([](PlaceSearchDialog& dialog) {
            QCOMPARE(rowTexts(dialog, 0), (QStringList{"Atlantis", "Deep", "Ocean", "12° 45' S", "30° 30' W", "Atlantis/Capital"}));
            auto* list = childNamed<QTreeWidget>(dialog, "lstPlaces");
            // The centre of the first row, in viewport coordinates, where mouse events on a tree
            // widget are delivered.
            const QPoint row = list->visualItemRect(list->topLevelItem(0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row); // the first click of a double-click
            // A double-click on a row uses that place in the same way as "Use this place".
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
        });
        QCOMPARE(childNamed<QLineEdit>(*form, "txtLatD")->text(), QStringLiteral("12"));
        QCOMPARE(childNamed<QLineEdit>(*form, "txtLatM")->text(), QStringLiteral("45"));
        QVERIFY(childNamed<QRadioButton>(*form, "optLat_1")->isChecked());
        QCOMPARE(childNamed<QLineEdit>(*form, "txtLonD")->text(), QStringLiteral("30"));
        QCOMPARE(childNamed<QLineEdit>(*form, "txtLonM")->text(), QStringLiteral("30"));
        QVERIFY(childNamed<QRadioButton>(*form, "optLong_1")->isChecked());
        // The form's starting row stays chosen, since the zone is unknown to the database.
        QCOMPARE(zoneText(), QStringLiteral("Greenwich Mean Time,GMT,0.0"));
        // The box stays ticked as it was set before the lookup.
        QVERIFY(dstTicked());
        QCOMPARE(platform.messages.size(), 1);
        QVERIFY(platform.messages.front().text.startsWith(
            QStringLiteral("The time zone of this place, Atlantis/Capital, is not in this computer's time zone database")));
    }

    // A newcomer types the city, takes the first match and asks for the chart: its ascendant is
    // that of the chart from the coordinates an atlas gives, typed by hand with the zone the clock
    // showed (daylight-saving time as its own row, the box clear).
    void theFirstMatchGivesTheChartOfTypedCoordinates_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QList<int>>("typed"); // lat deg, lat min, south, lon deg, lon min, east, zone h, zone min
        // Pune: 18° 31′ 13″ N, 73° 51′ 24″ E; New York: 40° 42′ 46″ N, 74° 0′ 22″ W.
        QTest::newRow("Pune") << "Pune" << "March" << 7 << 1975 << 14 << 5 << QList<int>{18, 31, 0, 73, 51, 1, -5, -30};
        // Summer time in New York is typed as its own offset of four hours west, written +4 in the
        // same reversed sign, with the daylight-saving box clear.
        QTest::newRow("New York in summer time")
            << "New York" << "July" << 4 << 1995 << 12 << 0 << QList<int>{40, 42, 0, 74, 0, 0, 4, 0}; // EDT
    }

    void theFirstMatchGivesTheChartOfTypedCoordinates()
    {
        QFETCH(QString, city);
        QFETCH(QString, month);
        QFETCH(int, day);
        QFETCH(int, year);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QList<int>, typed);

        setBox("txtName", QStringLiteral("NEWCOMER"));
        // Single blanks pass the empty checks for state and country, so the city alone is typed.
        setPlace(city, QStringLiteral(" "), QStringLiteral(" "));
        setBirth(month, day, year, hour, minute);
        // The first match is taken, as a newcomer would.
        lookUp([](PlaceSearchDialog& dialog) { press(dialog, "cmdUse"); });
        // The birth times here fall on no clock change and have offsets that match a row, so the
        // lookup must raise no notice.
        QVERIFY(platform.messages.isEmpty());
        // The looked-up values must pass the form's checks before readBirthData is asked for the
        // birth data.
        QVERIFY(form->validateInput());
        const auto looked = form->readBirthData();
        // An empty result would mean the form could not read its own boxes.
        QVERIFY(looked);

        BirthData atlas;
        atlas.name = "NEWCOMER";
        // The month is copied from the lookup because the slot picks it by name while BirthData
        // holds a number.
        atlas.month = looked->month;
        atlas.day = day;
        atlas.year = year;
        atlas.hour = hour;
        atlas.minute = minute;
        atlas.latDegrees = typed[0];
        atlas.latMinutes = typed[1];
        atlas.latSouth = typed[2] != 0;
        atlas.lonDegrees = typed[3];
        atlas.lonMinutes = typed[4];
        atlas.lonEast = typed[5] != 0;
        atlas.zoneHours = typed[6];
        atlas.zoneMinutes = typed[7];
        // Daylight saving is already part of the typed zone, so the box stays clear.
        atlas.dst = false;

        const Chart fromLookup = ComputeChart(*looked);
        const Chart fromAtlas = ComputeChart(atlas);
        // The lookup fills whole minutes, like the typed coordinates, so both charts must give the
        // same ascendant to within 1e-6.
        QVERIFY2(std::abs(fromLookup.bodyLongitude[Body::Ascendant] - fromAtlas.bodyLongitude[Body::Ascendant]) < 1e-6,
                 qPrintable(QStringLiteral("%1 against %2")
                                .arg(fromLookup.bodyLongitude[Body::Ascendant])
                                .arg(fromAtlas.bodyLongitude[Body::Ascendant])));
        const ChartTexts lookupTexts = FormatChart(fromLookup, *looked);
        const ChartTexts atlasTexts = FormatChart(fromAtlas, atlas);
        // The formatted body texts must match too, so no difference is hidden by rounding in the
        // display.
        QCOMPARE(lookupTexts.bodyText, atlasTexts.bodyText);
    }
};

// Creates the application and runs every private slot, with init and cleanup around each.
QTEST_MAIN(PlaceSearchTest)
#include "place_search_test.moc"
