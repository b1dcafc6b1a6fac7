// The calculate command end to end: a birth typed into the real input form, the button pressed,
// and the chart in a fresh frame window; Back to the form with its values, a second chart, the
// File menu's twins of Back and Exit, the frame's resize rule, its Help menu and offer, and a
// birth whose days around it have no sunrise.
#include "support/FakePlatform.h"
#include "support/RunUntilQuit.h"
#include "support/FormDriver.h"
#include "gui/app/InstanceGuard.h"
#include "gui/result/ResultFrame.h"
#include "gui/app/Application.h"
#include "gui/common/WebPages.h"
#include "core/chart/ComputeChart.h"
#include "core/format/ChartTexts.h"
#include "core/content/SignTable.h"
#include "gui/result/ChartWindow.h"
#include "gui/input/BirthForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace tarameru;
using tarameru::testing::FakePlatform;
using namespace tarameru::testing;

using tarameru::testing::runUntilQuit;

namespace {

// An instance guard that always grants the lock, so every Application in this test starts as the
// only copy and goes on to show its input form.
class FreeGuard final : public InstanceGuard {
public:
    bool tryAcquire() override { return true; }
};

// Label names of the twelve sign cells in sign order from Aries to Pisces; verifyShows indexes
// this by sign number, so entry k must be the label that shows chart.signCellText[k].
constexpr std::array<const char*, kSignCount> kCellNames{
    "lblAries", "lblTaurus", "lblGemini",      "lblCancer",    "lblLeo",      "lblVirgo",
    "lblLibra", "lblScorpio", "lblSagattarius", "lblCapricorn", "lblAquarius", "lblPisces"};

// Finds a descendant of parent with the given type and object name; a missing control ends the
// whole run with qFatal, because every caller dereferences the result at once.
template <typename T = QWidget>
T* childNamed(const QObject& parent, const QString& name)
{
    T* child = parent.findChild<T*>(name);
    if (!child)
        qFatal("no control named %s", qPrintable(name));
    return child;
}

// Overload for string literals, read as Latin-1; every control name passed in this file is plain
// ASCII.
template <typename T = QWidget>
T* childNamed(const QObject& parent, const char* name)
{
    return childNamed<T>(parent, QString::fromLatin1(name));
}

// Turns a core text into what a label shows: each "\r\n" becomes "\n", so a core cell text
// "\r\nMars" compares equal to the label's "\nMars".
QString shownText(const std::string& text)
{
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString labelText(const QObject& window, const QString& name)
{
    return childNamed<QLabel>(window, name)->text();
}

QString labelText(const QObject& window, const char* name)
{
    return labelText(window, QString::fromLatin1(name));
}

// True while any top-level widget is still shown; checked after an exit to prove the frame, the
// form and any dialog have all gone.
bool anyWindowVisible()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            return true;
    }
    return false;
}

} // namespace

// Drives the real Application against a FakePlatform: init starts a fresh program with its form
// before each test function, cleanup destroys it, and each test types a birth, presses Calculate
// and inspects the ResultFrame the program creates.
class FrameTest : public QObject {
    Q_OBJECT

private:
    // Records messages, opened URLs and dialogs instead of showing them; init resets it so no test
    // sees an earlier test's records.
    FakePlatform platform;
    FreeGuard guard;
    // Rebuilt for every test function, so no frame or form state carries over from one test to the
    // next.
    std::unique_ptr<Application> program;

    // The form owned by program; only valid between init and cleanup.
    BirthForm& birthForm() const { return *program->birthForm(); }

    // typeBirth must return an empty string; any other text makes this comparison fail and prints
    // that text.
    void Type(const TypedBirth& typed) { QCOMPARE(typeBirth(birthForm(), typed), QString()); }

    // A real mouse click on the form's calculate button, named cmdRashi, so the event takes the
    // same path as a user's click.
    void PressCalculate() { QTest::mouseClick(childNamed<QPushButton>(birthForm(), "cmdRashi"), Qt::LeftButton); }

    // Every value the form shows, by control name.
    QStringList formValues() const
    {
        QStringList values;
        for (const QLineEdit* box : birthForm().findChildren<QLineEdit*>())
            values << box->objectName() + QLatin1Char('=') + box->text();
        for (const QComboBox* list : birthForm().findChildren<QComboBox*>())
            values << list->objectName() + QLatin1Char('=') + list->currentText();
        // Only checkable buttons hold a value; plain push buttons such as cmdRashi add nothing.
        for (const QAbstractButton* option : birthForm().findChildren<QAbstractButton*>()) {
            if (option->isCheckable())
                values << option->objectName() + QLatin1Char('=') + QString::number(option->isChecked());
        }
        // Sorting makes two snapshots comparable whatever order findChildren returns the controls
        // in.
        values.sort();
        return values;
    }

    // The frame is up, alone with its one result window, and that window shows `chart` and
    // nothing else.
    void verifyShows(const ChartTexts& chart)
    {
        // frame() is null before the first calculation and right after Back, so a null here means
        // the calculation never reached the frame.
        ResultFrame* frame = program->frame();
        QVERIFY(frame);
        QVERIFY(frame->isVisible());
        QVERIFY(!birthForm().isVisible());
        QCOMPARE(frame->windowTitle(), QStringLiteral("Tarameru v1.15"));
        auto* area = childNamed<QMdiArea>(*frame, "mdiArea");
        // Exactly one subwindow; a window left over from an earlier calculation would make the
        // count two.
        QCOMPARE(area->subWindowList().size(), 1);
        ChartWindow* display = frame->chartWindow();
        QVERIFY(display);
        QCOMPARE(area->subWindowList().front()->widget(), display);
        QCOMPARE(display->windowTitle(), QStringLiteral("Divitional chart"));
        // A new chart always opens on its first tab.
        QCOMPARE(childNamed<QTabWidget>(*display, "SSTab1")->currentIndex(), 0);

        // Label planet_i carries chart.bodyText[i] for every body index from 0 to kBodyCount - 1.
        for (int body = 0; body < kBodyCount; ++body)
            QCOMPARE(labelText(*display, QStringLiteral("planet_%1").arg(body)),
                     QString::fromStdString(chart.bodyText[static_cast<std::size_t>(body)]));
        // Sign cells and marker cells both go through shownText because their texts start and
        // break lines with "\r\n".
        for (int sign = 0; sign < kSignCount; ++sign) {
            const auto k = static_cast<std::size_t>(sign);
            QCOMPARE(labelText(*display, kCellNames[k]), shownText(chart.signCellText[k]));
            QCOMPARE(labelText(*display, QStringLiteral("lblArudha_%1").arg(sign)), shownText(chart.markerCellText[k]));
        }
        QCOMPARE(labelText(*display, "lblName"), QString::fromStdString(chart.nameText));
        QCOMPARE(labelText(*display, "lblDOB"), QString::fromStdString(chart.dobText));
        QCOMPARE(labelText(*display, "lblTOB"), QString::fromStdString(chart.tobText));
        QCOMPARE(labelText(*display, "lblLatitude"), QString::fromStdString(chart.latitudeText));
        QCOMPARE(labelText(*display, "lblLongitude"), QString::fromStdString(chart.longitudeText));
        QCOMPARE(labelText(*display, "lblCity"), QString::fromStdString(chart.cityText));
        QCOMPARE(labelText(*display, "lblState"), QString::fromStdString(chart.stateText));
        QCOMPARE(labelText(*display, "lblCountry"), QString::fromStdString(chart.countryText));

        // The details row is indexed by SignColumn; lblArudhaLagnaPresentInSign and lblEnglishName
        // both show the English name column.
        const auto& row = chart.bhavaLagnaDetails;
        const auto column = [&](SignColumn c) { return QString::fromStdString(row[static_cast<std::size_t>(c)]); };
        QCOMPARE(labelText(*display, "lblArudhaLagnaPresentInSign"), column(SignColumn::EnglishName));
        QCOMPARE(labelText(*display, "lblEnglishName"), column(SignColumn::EnglishName));
        QCOMPARE(labelText(*display, "lblVedicName"), column(SignColumn::VedicName));
        QCOMPARE(labelText(*display, "lblRullingPlanet"), column(SignColumn::RulingPlanet));
        QCOMPARE(labelText(*display, "lblNotCompatibleWith"), column(SignColumn::NotCompatibleWith));
        QCOMPARE(childNamed<QPlainTextEdit>(*display, "txtLooks")->toPlainText(), column(SignColumn::Looks));
        QCOMPARE(childNamed<QPlainTextEdit>(*display, "txtHealth")->toPlainText(), column(SignColumn::Health));
    }

    // The frame goes: hidden at once, destroyed once the click that asked for it has been handled.
    static void verifyDestroyed(const QPointer<ResultFrame>& frame, const QPointer<ChartWindow>& display)
    {
        // QTRY_VERIFY keeps processing events until the deferred delete has run; by then the chart
        // window must be gone too, so no part of the frame outlives it.
        QTRY_VERIFY(frame.isNull());
        QVERIFY(display.isNull());
    }

private slots:
    void initTestCase()
    {
        // Registering BirthData once lets Qt's meta-type system carry it, for example in QVariant
        // or queued signals.
        qRegisterMetaType<BirthData>();
    }

    void init()
    {
        // Clears the messages, URLs and dialogs recorded by the previous test function.
        platform.reset();
        // The English locale keeps every text compared below in its untranslated form.
        program = std::make_unique<Application>(platform, guard, QLocale(QLocale::English));
        QVERIFY(program->start());
        // Waits until the form is on screen, so later clicks reach a mapped window.
        QVERIFY(QTest::qWaitForWindowExposed(program->birthForm()));
        QVERIFY(program->frame() == nullptr); // no frame before the first calculation
    }
    void cleanup()
    {
        // Destroying the application first and then delivering deferred deletes removes anything
        // closed with deleteLater before the next init runs.
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void typedBirthShowsItsChart()
    {
        // southernBirth supplies both the texts to type into the form and, in typed.birth, the
        // BirthData the form is expected to read back.
        const TypedBirth typed = southernBirth();
        Type(typed);
        QCOMPARE(birthForm().readBirthData()->name, typed.birth.name); // the name box makes capitals
        PressCalculate();
        // No message at all: the input checks passed and no notice was raised for this birth.
        QVERIFY(platform.messages.isEmpty());

        // The expected texts come from the same core functions the program uses, so verifyShows
        // checks the wiring from form to window and not the astronomy.
        const Chart expected = ComputeChart(typed.birth);
        verifyShows(FormatChart(expected, typed.birth));
        ResultFrame& frame = *program->frame();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The frame opens maximized; resizingKeepsTheButtonsAtTheirDistances has to call
        // showNormal before it can resize.
        QVERIFY(frame.windowState().testFlag(Qt::WindowMaximized));

        // What this birth shows, written out: a body alone in its sign stands on the second line,
        // retrograde names carry " (R) ", the Bhava Lagna's marker is on the fourth line of
        // Scorpio, behind three earlier markers, and nowhere else.
        const ChartWindow& display = *frame.chartWindow();
        QCOMPARE(labelText(display, "lblGemini"), QStringLiteral("\nJupiter (R) "));
        QCOMPARE(labelText(display, "lblCancer"), QStringLiteral("\nKetu"));
        QCOMPARE(labelText(display, "lblScorpio"), QStringLiteral("\nMars"));
        QCOMPARE(labelText(display, "lblSagattarius"), QStringLiteral("\nSun\nSaturn\nAsc"));
        QCOMPARE(labelText(display, "lblCapricorn"), QStringLiteral("\nMercury (R) \nVenus (R) \nRahu"));
        QCOMPARE(labelText(display, "lblArudha_7"), QStringLiteral("\n\n\nBL"));
        // Sign 7 is Scorpio, counting from Aries as 0 in kCellNames, and it is the only marker
        // cell that may hold BL.
        for (int sign = 0; sign < kSignCount; ++sign) {
            if (sign != 7)
                QVERIFY(!labelText(display, QStringLiteral("lblArudha_%1").arg(sign)).contains(QStringLiteral("BL")));
        }
        QCOMPARE(labelText(display, "lblName"), QStringLiteral("ANA EXAMPLE"));
        QCOMPARE(labelText(display, "lblDOB"), QStringLiteral("January/1/1990"));
        QCOMPARE(labelText(display, "lblTOB"), QStringLiteral("7:5"));
        QCOMPARE(labelText(display, "lblLatitude"), QStringLiteral("33° 52' S"));
        QCOMPARE(labelText(display, "lblLongitude"), QStringLiteral("110° 0' W"));
        QCOMPARE(labelText(display, "lblCity"), QStringLiteral("Hanga Roa"));

        // The details tab describes the Bhava Lagna's sign, Scorpio, not the ascendant's.
        QCOMPARE(expected.bodySign[Body::Ascendant], Sign::Sagittarius);
        QCOMPARE(expected.bhavaLagna.sign, Sign::Scorpio);
        QCOMPARE(labelText(display, "lblArudhaLagnaPresentInSign"), QStringLiteral("Scorpio"));
        QCOMPARE(labelText(display, "lblRullingPlanet"), QStringLiteral("Mars"));
    }

    void failedCheckShowsNoChart()
    {
        // An empty name must fail the form's checks.
        typeInto(childNamed<QLineEdit>(birthForm(), "txtName"), QString());
        PressCalculate();
        // Exactly one message, no frame and the form still up: a failed check stops the
        // calculation before any frame is made.
        QCOMPARE(platform.messages.size(), 1);
        QVERIFY(program->frame() == nullptr);
        QVERIFY(birthForm().isVisible());
    }

    void backKeepsTheFormAndTheNextChartStartsAfresh()
    {
        const TypedBirth first = southernBirth();
        Type(first);
        // Snapshot taken before calculating, compared with the form after each Back.
        const QStringList typedValues = formValues();
        PressCalculate();
        // QPointer clears itself when its object is destroyed, which is how verifyDestroyed
        // notices the deletion.
        QPointer<ResultFrame> firstFrame = program->frame();
        QPointer<ChartWindow> firstDisplay = firstFrame->chartWindow();
        QVERIFY(QTest::qWaitForWindowExposed(firstFrame.data()));

        QTest::mouseClick(childNamed<QPushButton>(*firstFrame, "cmdBack"), Qt::LeftButton);
        // The program forgets the frame at once, even though the object still exists.
        QVERIFY(program->frame() == nullptr);
        // firstFrame is hidden but still alive here; it is deleted only after the click has been
        // handled.
        QVERIFY(!firstFrame->isVisible());
        QVERIFY(birthForm().isVisible());
        QCOMPARE(formValues(), typedValues);
        verifyDestroyed(firstFrame, firstDisplay);

        // The same values give the same chart again, in new windows.
        PressCalculate();
        verifyShows(FormatChart(ComputeChart(first.birth), first.birth));

        // File ▸ Back does what the button does; then other data leaves no trace of the first.
        QPointer<ResultFrame> secondFrame = program->frame();
        QPointer<ChartWindow> secondDisplay = secondFrame->chartWindow();
        // trigger() runs the menu action directly, without opening the File menu.
        childNamed<QAction>(*secondFrame, "mnuBack")->trigger();
        QVERIFY(birthForm().isVisible());
        QCOMPARE(formValues(), typedValues);
        verifyDestroyed(secondFrame, secondDisplay);

        const TypedBirth other = delhiBirth();
        Type(other);
        PressCalculate();
        const Chart expected = ComputeChart(other.birth);
        verifyShows(FormatChart(expected, other.birth));
        QCOMPARE(labelText(*program->frame()->chartWindow(), "lblDOB"), QStringLiteral("March/7/1975"));
        QCOMPARE(labelText(*program->frame()->chartWindow(), "lblLongitude"), QStringLiteral("77° 12' E"));
        // This chart's Bhava Lagna is not in Scorpio, so a BL left in marker cell 7 could only be
        // a trace of the first chart.
        QVERIFY(expected.bhavaLagna.sign != Sign::Scorpio);
        QVERIFY(!labelText(*program->frame()->chartWindow(), "lblArudha_7").contains(QStringLiteral("BL")));
    }

    void closingTheResultWindowLeavesBackWorking()
    {
        Type(southernBirth());
        PressCalculate();
        ResultFrame* frame = program->frame();
        QPointer<ChartWindow> display = frame->chartWindow();
        // Closes the result subwindow the way its own close box would.
        childNamed<QMdiArea>(*frame, "mdiArea")->subWindowList().front()->close();
        QTRY_VERIFY(display.isNull());
        // The frame drops its pointer to the closed chart window yet stays up with its buttons
        // working.
        QVERIFY(frame->chartWindow() == nullptr);
        QVERIFY(frame->isVisible());
        // QAbstractButton::click emits clicked without a mouse event.
        childNamed<QPushButton>(*frame, "cmdBack")->click();
        QVERIFY(birthForm().isVisible());
    }

    void exitEndsTheApplication_data()
    {
        // Each row names one way out: the frame's Exit button, the File menu action, or closing
        // the frame as its close box does.
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit button") << QStringLiteral("cmdExit");
        QTest::newRow("File > Exit") << QStringLiteral("mnuExit");
        QTest::newRow("close box") << QStringLiteral("close");
    }

    void exitEndsTheApplication()
    {
        QFETCH(QString, how);
        Type(southernBirth());
        PressCalculate();
        ResultFrame* frame = program->frame();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        // Captured by reference and handed to runUntilQuit, which must return true for the row to
        // pass.
        const std::function<void()> exit = [&] {
            if (how == QLatin1String("cmdExit"))
                QTest::mouseClick(childNamed<QPushButton>(*frame, "cmdExit"), Qt::LeftButton);
            else if (how == QLatin1String("mnuExit"))
                childNamed<QAction>(*frame, "mnuExit")->trigger();
            else
                frame->close();
        };
        QVERIFY(runUntilQuit(exit));
        // Unlike Back, every exit path leaves no window on screen.
        QVERIFY(!anyWindowVisible());
        QVERIFY(!birthForm().isVisible()); // the form does not come back
    }

    void resizingKeepsTheButtonsAtTheirDistances()
    {
        Type(southernBirth());
        PressCalculate();
        ResultFrame& frame = *program->frame();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // Leaves the maximized state so that the resizes below take effect.
        frame.showNormal();
        auto* back = childNamed<QPushButton>(frame, "cmdBack");
        auto* exit = childNamed<QPushButton>(frame, "cmdExit");
        auto* bottom = childNamed<QWidget>(frame, "Picture1");
        auto* top = childNamed<QWidget>(frame, "picTop");
        QMdiSubWindow* child = childNamed<QMdiArea>(frame, "mdiArea")->subWindowList().front();
        const QSize buttonSize(89, 27); // 1335 × 400 twips
        // Feeds the expected x of the result window: on a screen 1920 wide, a window 800 wide sits
        // at (1920 - 800) / 2 = 560; a window wider than the screen gives a negative half, which
        // max clamps to 0.
        const int screenWidth = frame.screen()->geometry().width();

        // Widths above and below the starting size, in changing order, so the layout must follow
        // the frame both when it grows and when it shrinks.
        for (const int width : {1100, 640, 792, 1400}) {
            frame.resize(width, 700);
            // The window system may apply a resize later, so QTRY waits for the new width.
            QTRY_COMPARE(frame.width(), width);
            QTRY_COMPARE(bottom->width(), width);
            QCOMPARE(exit->size(), buttonSize);
            QCOMPARE(back->size(), buttonSize);
            QCOMPARE(exit->y(), 8);
            QCOMPARE(back->y(), 8);
            // At width 1100 the Exit button ends at x 1080 and so starts at 991; Back then ends at
            // 984 and starts at 895.
            QCOMPARE(exit->x() + exit->width(), width - 20);  // 300 twips from the right edge
            QCOMPARE(back->x() + back->width(), exit->x() - 7); // 100 twips between the buttons
            QCOMPARE(bottom->height(), 39);                     // 585 twips, at the bottom
            QCOMPARE(top->height(), 53);                        // 795 twips, at the top
            QCOMPARE(top->y(), 0);
            // Picture1's lower edge, mapped into frame coordinates, equals the frame's height, so
            // the strip sits flush with the bottom.
            QCOMPARE(bottom->mapTo(&frame, QPoint(0, bottom->height())).y(), frame.height());
            // The result window keeps its place, centred on the screen's width, never left of
            // the frame's client area.
            QCOMPARE(child->x(), std::max(0, (screenWidth - child->width()) / 2));
        }
    }

    void helpMenuAndOfferOpenTheirPages()
    {
        Type(southernBirth());
        PressCalculate();
        ResultFrame& frame = *program->frame();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // Each Help menu action paired with the web page it must open.
        struct Entry {
            const char* action;
            QUrl page;
        };
        for (const Entry& entry : {Entry{"mnuOnline", webPageUrl(WebPage::OnlineHelp)}, Entry{"mnuVisit", webPageUrl(WebPage::Home)},
                                   Entry{"mnuUpdate", webPageUrl(WebPage::Download)}}) {
            // Cleared before every trigger so the comparison sees exactly one URL, the one this
            // action opened.
            platform.urls.clear();
            childNamed<QAction>(frame, entry.action)->trigger();
            QCOMPARE(platform.urls, QList<QUrl>{entry.page});
            // The input form's entry of the same name opens the same page.
            platform.urls.clear();
            childNamed<QAction>(birthForm(), entry.action)->trigger();
            QCOMPARE(platform.urls, QList<QUrl>{entry.page});
        }
        // The About entry opens its dialog through the platform, which records it by object name.
        childNamed<QAction>(frame, "mnuAbout")->trigger();
        QCOMPARE(platform.dialogs, QStringList{QStringLiteral("frmAbout")});

        auto* offer = childNamed<QLabel>(frame, "Label10");
        // The offer in the frame repeats the text of the form's brand label.
        QCOMPARE(offer->text(), labelText(birthForm(), "lblFullBrand"));
        QVERIFY(offer->isVisible());
        // The offer must end left of the Back button, so the two never overlap.
        QVERIFY(offer->geometry().right() < childNamed<QWidget>(frame, "cmdBack")->x());
        platform.urls.clear();
        // A click at the label's centre must open the full branding page.
        QTest::mouseClick(offer, Qt::LeftButton, {}, offer->rect().center());
        QCOMPARE(platform.urls, QList<QUrl>{webPageUrl(WebPage::FullBranding)});
        QCOMPARE(labelText(frame, "Label2"), QStringLiteral("Tarameru"));
    }

    void polarDayToldOnceThenShown()
    {
        const TypedBirth typed = polarBirth();
        const Chart expected = ComputeChart(typed.birth);
        // The core reports a substituted sun time for this birth, which is the case the notice
        // describes.
        QVERIFY(expected.substitutedSunTimes[1]);
        // Starts true, so the check below passes only if the callback ran and saw no frame.
        bool frameUpDuringMessage = true;
        // Records, at the moment the message is shown, whether a frame already exists.
        platform.onMessage = [&](const FakePlatform::Message&) {
            frameUpDuringMessage = program->frame() != nullptr;
        };
        Type(typed);
        PressCalculate();
        QCOMPARE(platform.messages.size(), 1);
        const FakePlatform::Message& told = platform.messages.front();
        QCOMPARE(told.text, QStringLiteral("The Sun does not rise or set at this place on one of the days around the "
                                           "birth. Sunrise is taken as six hours before local noon."));
        QCOMPARE(told.icon, MessageIcon::Information);
        QCOMPARE(told.buttons, MessageButtons::Ok);
        // The notice is shown before the frame is created, not over it.
        QVERIFY(!frameUpDuringMessage);
        verifyShows(FormatChart(expected, typed.birth));
        QCOMPARE(labelText(*program->frame()->chartWindow(), "lblLatitude"), QStringLiteral("70° 0' N"));
    }
};

QTEST_MAIN(FrameTest)
#include "result_frame_test.moc"
