// View ▸ Language end to end: a birth typed into the real form in English and its chart shown, then
// हिन्दी picked in the frame's menu. The frame and the form come back in Hindi at once — the menus,
// captions, tabs, the chart's words and the details tab's sign table — with the same chart (every
// number as in English), the same tab and every value the user entered; the choice is kept in the
// settings for the next start; English comes back byte for byte. Also: the system's locale picks
// Hindi before any choice, and a kept choice wins over the locale.
#include "support/FakePlatform.h"
#include "support/FormDriver.h"
#include "core/chart/ComputeChart.h"
#include "core/content/HindiSignTable.h"
#include "gui/app/Application.h"
#include "gui/app/InstanceGuard.h"
#include "gui/input/BirthForm.h"
#include "gui/result/ChartWindow.h"
#include "gui/result/ResultFrame.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace tarameru;
using tarameru::testing::FakePlatform;

namespace {

class FreeGuard final : public InstanceGuard {
public:
    bool tryAcquire() override { return true; }
};

template <typename T = QWidget>
T* child(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    if (!found)
        qFatal("no control named %s", qPrintable(name));
    return found;
}

QString text(const QObject& window, const QString& label)
{
    return child<QLabel>(window, label)->text();
}

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The numbers a text shows, in order.
QStringList numbers(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    QStringList found;
    for (auto it = digits.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

// Every number the chart window shows: the planet table, the sign numbers, the cells' line counts,
// the birth details and the lucky numbers.
QStringList chartNumbers(const ChartWindow& window)
{
    QStringList all;
    for (int body = 0; body < kBodyCount; ++body)
        all << numbers(text(window, QStringLiteral("planet_%1").arg(body)));
    for (int sign = 0; sign < kSignCount; ++sign) {
        all << text(window, QStringLiteral("Hno_%1").arg(sign));
        all << QString::number(text(window, QStringLiteral("lblArudha_%1").arg(sign)).count(QLatin1Char('\n')));
    }
    for (const char* name : {"lblDOB", "lblTOB", "lblLatitude", "lblLongitude", "lblLuckyNumbers"})
        all << numbers(text(window, QString::fromLatin1(name)));
    return all;
}

QString menuTitles(const QMainWindow& window)
{
    QStringList titles;
    for (const QAction* action : window.menuBar()->actions())
        titles << action->text();
    return titles.join(QLatin1Char('|'));
}

void pick(QMainWindow& window, const char* code)
{
    QAction* entry = window.findChild<QAction*>(QStringLiteral("mnuLanguage_") + QString::fromLatin1(code));
    QVERIFY(entry);
    entry->trigger();
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void pickingHindiRebuildsTheWindowsInHindiWithTheSameChart();
    void localeChoosesAndAKeptChoiceWins();
};

void LanguageTest::pickingHindiRebuildsTheWindowsInHindiWithTheSameChart()
{
    FakePlatform platform;
    FreeGuard guard;
    auto program = std::make_unique<Application>(platform, guard, QLocale(QLocale::English));
    QVERIFY(program->start());
    const testing::TypedBirth sydney = testing::sydneyBirth();
    QCOMPARE(testing::typeBirth(*program->birthForm(), sydney), QString());
    const QString englishForm = menuTitles(*program->birthForm());
    const QString englishButton = child<QPushButton>(*program->birthForm(), QStringLiteral("cmdRashi"))->text();
    QTest::mouseClick(child<QPushButton>(*program->birthForm(), QStringLiteral("cmdRashi")), Qt::LeftButton);
    QVERIFY(program->frame());
    ChartWindow* english = program->frame()->chartWindow();
    child<QTabWidget>(*english, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    const QStringList englishNumbers = chartNumbers(*english);
    const QString englishFrame = menuTitles(*program->frame());

    // The language menu lists every language in its own name, the windows' one checked.
    QAction* hindiEntry = program->frame()->findChild<QAction*>(QStringLiteral("mnuLanguage_hi"));
    QVERIFY(hindiEntry);
    QCOMPARE(hindiEntry->text(), QStringLiteral("हिन्दी"));
    QVERIFY(!hindiEntry->isChecked());
    QVERIFY(program->frame()->findChild<QAction*>(QStringLiteral("mnuLanguage_en"))->isChecked());

    ResultFrame* before = program->frame();
    hindiEntry->trigger();
    QCOMPARE(platform.settings.value(QStringLiteral("Settings/Language")).toString(), QStringLiteral("hi"));
    ResultFrame* frame = program->frame();
    QVERIFY(frame && frame != before);
    QVERIFY(frame->isVisible());
    QCOMPARE(menuTitles(*frame), QStringLiteral("फ़ाइल (&F)|दृश्य (&V)|सहायता (&H)"));
    QVERIFY(frame->findChild<QAction*>(QStringLiteral("mnuLanguage_hi"))->isChecked());
    QCOMPARE(child<QPushButton>(*frame, QStringLiteral("cmdBack"))->text(), QStringLiteral("वापस (&B)"));

    ChartWindow& chart = *frame->chartWindow();
    auto* tabs = child<QTabWidget>(chart, QStringLiteral("SSTab1"));
    QCOMPARE(tabs->currentIndex(), 1); // the tab the user was on
    QCOMPARE(tabs->tabText(0), QStringLiteral("भाव लग्न – कुंडली (&B)"));
    QCOMPARE(child<QGroupBox>(chart, QStringLiteral("fraWestern"))->title(), QStringLiteral("वैदिक ग्रह स्थिति"));
    QCOMPARE(text(chart, QStringLiteral("planetCaption_0")), QStringLiteral("सूर्य"));
    QCOMPARE(text(chart, QStringLiteral("lblLuckyGemstoneCaption")), QStringLiteral("शुभ रत्न"));
    QCOMPARE(text(chart, QStringLiteral("txtNatureCaption")), QStringLiteral("स्वभाव"));
    QCOMPARE(text(chart, QStringLiteral("lblNatureCaption")), QStringLiteral("तत्व"));

    // The chart: the same numbers; the Hindi words in the places of the English ones.
    QCOMPARE(chartNumbers(chart), englishNumbers);
    const int sign = static_cast<int>(ComputeChart(sydney.birth).bhavaLagna.sign);
    const SignTable& hindi = HindiSignTable();
    QCOMPARE(text(chart, QStringLiteral("lblArudhaLagnaPresentInSign")), fromView(hindi.Cell(SignColumn::VedicName, sign)));
    QCOMPARE(text(chart, QStringLiteral("lblEnglishName")), fromView(hindi.Cell(SignColumn::EnglishName, sign)));
    QCOMPARE(text(chart, QStringLiteral("lblRullingPlanet")), fromView(hindi.Cell(SignColumn::RulingPlanet, sign)));
    QCOMPARE(child<QPlainTextEdit>(chart, QStringLiteral("txtLooks"))->toPlainText(),
             fromView(hindi.Cell(SignColumn::Looks, sign)));
    QVERIFY(text(chart, QStringLiteral("lblArudha_%1").arg(sign)).endsWith(QStringLiteral("भा.ल.")));
    QVERIFY(text(chart, QStringLiteral("lblDOB")).startsWith(QStringLiteral("जनवरी/")));
    QVERIFY(text(chart, QStringLiteral("lblLatitude")).endsWith(QStringLiteral("दक्षिण")));
    for (int body = 0; body < kBodyCount; ++body)
        QVERIFY(!text(chart, QStringLiteral("planet_%1").arg(body)).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))));
    QString cells;
    for (const char* name : {"lblAries", "lblTaurus", "lblGemini", "lblCancer", "lblLeo", "lblVirgo", "lblLibra",
                             "lblScorpio", "lblSagattarius", "lblCapricorn", "lblAquarius", "lblPisces"})
        cells += text(chart, QString::fromLatin1(name));
    QVERIFY2(!cells.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(cells));
    QVERIFY(cells.contains(QStringLiteral("सू")));

    // Back: the form, built again in Hindi, with everything the user typed.
    frame->requestBack();
    BirthForm& form = *program->birthForm();
    QVERIFY(form.isVisible());
    QCOMPARE(menuTitles(form), QStringLiteral("फ़ाइल (&F)|दृश्य (&V)|सहायता (&H)"));
    QCOMPARE(child<QPushButton>(form, QStringLiteral("cmdRashi"))->text(), QStringLiteral("मेरा भाव लग्न जानें"));
    QCOMPARE(text(form, QStringLiteral("lblNameCaption")), QStringLiteral("नाम"));
    QCOMPARE(child<QComboBox>(form, QStringLiteral("cboMonth"))->currentText(), QStringLiteral("जनवरी"));
    QCOMPARE(child<QComboBox>(form, QStringLiteral("cmbTimeZone"))->currentText(),
             QStringLiteral("ऑस्ट्रेलियाई पूर्वी मानक समय,AEST,+10.0"));
    QCOMPARE(child<QLineEdit>(form, QStringLiteral("txtMCity"))->text(), sydney.city);
    QVERIFY(form.readBirthData().has_value());
    QCOMPARE(form.readBirthData()->name, sydney.birth.name);
    QCOMPARE(form.readBirthData()->zoneHours, sydney.birth.zoneHours);
    QVERIFY(form.readBirthData()->dst && form.readBirthData()->latSouth);

    // English again, from the form's menu: the texts exactly as before.
    pick(form, "en");
    QCOMPARE(platform.settings.value(QStringLiteral("Settings/Language")).toString(), QStringLiteral("en"));
    QCOMPARE(menuTitles(*program->birthForm()), englishForm);
    QCOMPARE(child<QPushButton>(*program->birthForm(), QStringLiteral("cmdRashi"))->text(), englishButton);
    QCOMPARE(child<QComboBox>(*program->birthForm(), QStringLiteral("cboMonth"))->currentText(), QStringLiteral("January"));
    QTest::mouseClick(child<QPushButton>(*program->birthForm(), QStringLiteral("cmdRashi")), Qt::LeftButton);
    QCOMPARE(menuTitles(*program->frame()), englishFrame);
    QCOMPARE(text(*program->frame()->chartWindow(), QStringLiteral("lblArudhaLagnaPresentInSign")),
             fromView(LoadSignTable().Cell(SignColumn::EnglishName, sign)));
    QCOMPARE(chartNumbers(*program->frame()->chartWindow()), englishNumbers);
    program.reset();
}

void LanguageTest::localeChoosesAndAKeptChoiceWins()
{
    FakePlatform platform;
    FreeGuard guard;
    const auto buttonOf = [](Application& program) {
        return child<QPushButton>(*program.birthForm(), QStringLiteral("cmdRashi"))->text();
    };
    {
        // No choice kept: the system's locale.
        Application program(platform, guard, QLocale(QLocale::Hindi, QLocale::India));
        QVERIFY(program.start());
        QCOMPARE(buttonOf(program), QStringLiteral("मेरा भाव लग्न जानें"));
        pick(*program.birthForm(), "en");
    }
    {
        // English kept, Hindi locale: English.
        Application program(platform, guard, QLocale(QLocale::Hindi, QLocale::India));
        QVERIFY(program.start());
        QCOMPARE(buttonOf(program), QStringLiteral("Get My Bhava Lagna"));
        pick(*program.birthForm(), "hi");
    }
    {
        // Hindi kept, English locale: Hindi.
        Application program(platform, guard, QLocale(QLocale::English));
        QVERIFY(program.start());
        QCOMPARE(buttonOf(program), QStringLiteral("मेरा भाव लग्न जानें"));
    }
    // A kept code that names no language is passed over: the locale decides.
    platform.settings.insert(QStringLiteral("Settings/Language"), QStringLiteral("xx"));
    Application program(platform, guard, QLocale(QLocale::English));
    QVERIFY(program.start());
    QCOMPARE(buttonOf(program), QStringLiteral("Get My Bhava Lagna"));
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
