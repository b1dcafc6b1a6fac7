// The translations of the windows: the core's texts and the windows' copies of them (the sources of
// their translations) agree; the committed catalogues hold every text lupdate finds in the windows;
// every catalogue is built into the program and chosen by the locale; and under a
// pseudo-translation (every text wrapped in ‹ ›) no window, menu or message shows a text that
// bypassed translation.
#include "core/base/Records.h"
#include "core/format/Names.h"
#include "core/input/Gazetteer.h"
#include "core/input/Messages.h"
#include "core/input/TimeZones.h"
#include "gui/app/Application.h"
#include "gui/app/InstanceGuard.h"
#include "gui/app/Translations.h"
#include "gui/app/UpdatePrompt.h"
#include "gui/common/AboutDialog.h"
#include "gui/common/RecordTexts.h"
#include "gui/common/WebPages.h"
#include "gui/input/BirthForm.h"
#include "gui/input/InputTexts.h"
#include "gui/input/PlaceSearchDialog.h"
#include "gui/result/ResultFrame.h"
#include "support/FakePlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <string_view>

using namespace tarameru;
using tarameru::testing::FakePlatform;

namespace {

// Uses the view's explicit length, so the text need not end in a null character.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One message of a catalogue: its context and source text.
struct Entry {
    QString context;
    QString source;
    // Context and source joined by " | ", the same form as the expected keys in
    // cataloguesHoldEveryTextOfTheWindows, for example "Month | May".
    QString key() const { return context + QStringLiteral(" | ") + source; }
};

// The text of an element whose control characters lupdate writes as <byte value="xd"/>.
QString readText(QXmlStreamReader& xml)
{
    QString text;
    // Reads from just after <source> up to its end element: character data is appended as it
    // comes, and each byte element becomes the character with that hex code, mid(1) dropping the
    // leading x, so "xd" gives 13, a carriage return.
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("source")) {
        // Stops at the end of the stream, so a source element that never closes cannot loop
        // forever.
        if (xml.atEnd())
            break;
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
    }
    return text;
}

// The current messages of a .ts file (those lupdate has not marked obsolete or vanished).
QList<Entry> readCatalogue(const QString& path)
{
    QFile file(path);
    // A catalogue that cannot be opened ends the whole run.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    // entry holds the message being read; context comes from the last <name>, which in a .ts file
    // precedes that context's messages.
    Entry entry;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Each <message> starts a fresh entry under the current context.
            entry = Entry{context, {}};
        } else if (name == QLatin1String("source")) {
            entry.source = readText(xml);
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            if (type != QLatin1String("obsolete") && type != QLatin1String("vanished"))
                entries.append(entry);
        }
    }
    // Malformed XML ends the run with the file's path and Qt's error text.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return entries;
}

// Duplicate keys collapse into one, so catalogues are compared as sets.
QSet<QString> keys(const QList<Entry>& entries)
{
    QSet<QString> set;
    for (const Entry& entry : entries)
        set.insert(entry.key());
    return set;
}

QStringList committedCatalogues()
{
    QStringList paths;
    // TARAMERU_TRANSLATIONS is the folder of the committed .ts files, fixed when the test is
    // built.
    const QDir folder(QStringLiteral(TARAMERU_TRANSLATIONS));
    for (const QString& name : folder.entryList({QStringLiteral("tarameru_*.ts")}, QDir::Files))
        paths << folder.filePath(name);
    return paths;
}

// "tarameru_hi.ts" → "hi".
QString languageOf(const QString& path)
{
    // Takes everything after the first underscore, so a region suffix would be kept along with the
    // language code.
    return QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
}

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // The tool's errors go straight to the test's own error stream; its standard output is kept so
    // it can be printed if the run fails.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    // Fails after two minutes without finishing, on a crash, or on any non-zero exit code.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardOutput().constData());
        return false;
    }
    return true;
}

// Always reports the instance lock as taken, so start follows the path of a second copy; the tests
// expect that path to end in the already-running message.
class TakenGuard final : public InstanceGuard {
public:
    bool tryAcquire() override { return false; }
};

// A gazetteer of one place, so that the place search shows its list and its zone text.
class OnePlace final : public Gazetteer {
public:
    std::vector<GazetteerPlace> FindCities(std::string_view query) const override
    {
        // Any query other than "Pune" finds nothing, which the Atlantis search below relies on.
        if (query != "Pune")
            return {};
        return {GazetteerPlace{"Pune", "Maharashtra", "India", "Asia/Kolkata", 18.52, 73.86, 3000000}};
    }
};

// The marks the pseudo-translation wraps around every source text.
constexpr const char* kOpen = "‹";
constexpr const char* kClose = "›";

// Every text a window shows the user: captions, button and option texts, frame titles, tab titles,
// list entries, tooltips, window titles, header labels, menu titles and entries. Entry boxes and
// the chart's values are data and are left out.
QStringList shownTexts(QWidget& window)
{
    QStringList texts{window.windowTitle()};
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // The window itself is examined as well, for its own tooltip and texts.
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        // Every widget's tooltip is collected; empty ones are dropped later by untranslated.
        texts << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        }
        if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            for (int i = 0; i < tree->columnCount(); ++i)
                texts << tree->headerItem()->text(i);
        }
        if (auto* sub = qobject_cast<QMdiSubWindow*>(widget))
            texts << sub->windowTitle();
    }
    // Actions are gathered from the whole tree, including every menu entry.
    for (const QAction* action : window.findChildren<QAction*>()) {
        // The system menu of a subwindow (Restore, Move, …) is Qt's, translated by Qt's catalogue.
        bool qtsOwn = false;
        for (const QObject* up = action->parent(); up && !qtsOwn; up = up->parent())
            qtsOwn = qobject_cast<const QMdiSubWindow*>(up) != nullptr;
        if (!qtsOwn)
            texts << action->text() << action->toolTip();
    }
    return texts;
}

// The texts that went round translation: neither wrapped in ‹ › nor data (numbers, the site's
// address).
QStringList untranslated(const QStringList& texts)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    QStringList missed;
    for (const QString& raw : texts) {
        const QString text = raw.trimmed();
        // Empty texts, plain digits and the site's display name are skipped; everything else must
        // be wrapped as a whole, so a partly translated text such as "‹Name›:" still counts as
        // missed.
        if (text.isEmpty() || number.match(text).hasMatch() || text == makerSiteDisplayName())
            continue;
        if (!(text.startsWith(QString::fromUtf8(kOpen)) && text.endsWith(QString::fromUtf8(kClose))))
            missed << text;
    }
    return missed;
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void windowCopiesEqualTheCoreTexts();
    void cataloguesHoldEveryTextOfTheWindows();
    void everyCatalogueIsBuiltInAndChosenByTheLocale();
    void pseudoTranslationReachesEveryText();
};

void TranslationTest::windowCopiesEqualTheCoreTexts()
{
    // Each source a window translates must equal the core's English text at the same index, so a
    // translation looked up by source text fits what the core would show.
    for (int id = 0; id < kMessageIdCount; ++id)
        QCOMPARE(QString::fromUtf8(messageSources()[static_cast<std::size_t>(id)]),
                 fromView(EnglishText(static_cast<MessageId>(id))));
    for (std::size_t month = 0; month < monthNames.size(); ++month)
        QCOMPARE(QString::fromUtf8(monthNameSources()[month]), fromView(monthNames[month]));
    for (std::size_t body = 0; body < bodyCaptions.size(); ++body)
        QCOMPARE(QString::fromUtf8(bodyCaptionSources()[body]), fromView(bodyCaptions[body]));
    // Time zone rows are compared by their index in TimeZoneTable.
    for (std::size_t row = 0; row < TimeZoneTable().size(); ++row)
        QCOMPARE(QString::fromUtf8(zoneRowSources()[row]), fromView(TimeZoneTable()[row].displayText));
    for (int id = 0; id < kNoticeIdCount; ++id)
        QCOMPARE(QString::fromUtf8(noticeSources()[static_cast<std::size_t>(id)]),
                 fromView(EnglishTemplate(static_cast<NoticeId>(id))));
    // A notice is filled as the core fills it.
    const Notice skipped{NoticeId::SkippedBoxLeft, {"02:30", "March 26,1995", "Europe/Berlin", "+01:00", "+02:00"}};
    QCOMPARE(noticeText(skipped), QString::fromStdString(EnglishText(skipped)));

    // Without a catalogue the windows show these texts as they are.
    QCOMPARE(messageText(MessageId::LonMinutesRange),
             QStringLiteral("Please Enter Value Between 0 And 59 in the  Minute of Longitude"));
    QCOMPARE(monthName(12), QStringLiteral("December"));
    QCOMPARE(zoneRowText(kDefaultTimeZone), QStringLiteral("Greenwich Mean Time,GMT,0.0"));
}

void TranslationTest::cataloguesHoldEveryTextOfTheWindows()
{
    // lupdate writes a fresh catalogue into a temporary folder, leaving the committed files
    // untouched.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fresh = folder.filePath(QStringLiteral("tarameru_en.ts"));
    // The build passes lupdate's options as one string separated by '|'.
    QStringList arguments = QStringLiteral(TARAMERU_LUPDATE_OPTIONS).split(QLatin1Char('|'));
    arguments << QStringLiteral(TARAMERU_GUI_SOURCES) << QStringLiteral("-ts") << fresh;
    QVERIFY(run(QStringLiteral(TARAMERU_LUPDATE), arguments));
    const QSet<QString> found = keys(readCatalogue(fresh));
    // lupdate saw the classes in their namespace, as tr() names its context at run time, and the
    // tables of translation sources.
    for (const char* key : {"tarameru::BirthForm | Get My Bhava Lagna", "tarameru::ChartWindow | Lucky Gemstone",
                            "Message | Please Enter Name", "TimeZone | Indian Time, IST, +5.3", "Month | May",
                            "PlanetTable | Asc/Lagna", "WebPages | Click here for more details."})
        QVERIFY2(found.contains(QString::fromUtf8(key)), key);

    const QStringList catalogues = committedCatalogues();
    QVERIFY(!catalogues.isEmpty());
    for (const QString& path : catalogues) {
        const QSet<QString> committed = keys(readCatalogue(path));
        // Set differences in both directions: missing texts are in the sources but not in the
        // catalogue, stale ones are current in the catalogue but no longer in the sources.
        QStringList missing = (found - committed).values();
        QStringList stale = (committed - found).values();
        // Sorted so that a failure message lists the keys in a stable order.
        missing.sort();
        stale.sort();
        const QString hint = QStringLiteral(": run cmake --build <build> --target update_translations");
        QVERIFY2(missing.isEmpty(), qPrintable(QFileInfo(path).fileName() + QStringLiteral(" lacks ") +
                                               missing.join(QStringLiteral("; ")) + hint));
        QVERIFY2(stale.isEmpty(), qPrintable(QFileInfo(path).fileName() + QStringLiteral(" still has ") +
                                             stale.join(QStringLiteral("; ")) + hint));
    }
}

void TranslationTest::everyCatalogueIsBuiltInAndChosenByTheLocale()
{
    // One platform is shared by every Application below, so its messages pile up and the last one
    // is checked at the end.
    FakePlatform platform;
    for (const QString& path : committedCatalogues()) {
        const QString language = languageOf(path);
        // Each committed .ts file must have its compiled .qm in catalogueFolder.
        QVERIFY2(QFile::exists(catalogueFolder() + QStringLiteral("/tarameru_%1.qm").arg(language)),
                 qPrintable(language));
        QTranslator translator;
        // The catalogue must load for a locale built from the language code alone.
        QVERIFY2(loadProgramCatalogue(translator, QLocale(language)), qPrintable(language));

        // A taken guard is enough here; only the catalogue that start chose is checked.
        TakenGuard taken;
        Application program(platform, taken, QLocale(language));
        program.start();
        QVERIFY2(program.hasCatalogue(), qPrintable(language));
    }
    // A language the program has no catalogue for keeps the English texts.
    TakenGuard taken;
    Application program(platform, taken, QLocale(QLocale::Swahili, QLocale::Kenya));
    program.start();
    QVERIFY(!program.hasCatalogue());
    // The already-running message appears in English, so no catalogue was installed for this
    // locale.
    QCOMPARE(platform.messages.back().text, QStringLiteral("Application is already running"));
}

void TranslationTest::pseudoTranslationReachesEveryText()
{
    // The English catalogue with every text wrapped in ‹ ›, compiled by lrelease.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString ts = folder.filePath(QStringLiteral("pseudo.ts"));
    const QString qm = folder.filePath(QStringLiteral("pseudo.qm"));
    {
        QFile file(ts);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QXmlStreamWriter xml(&file);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("TS"));
        xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
        // Every current message of the English catalogue gets its source wrapped as its
        // translation, for example "May" in context Month becomes "‹May›".
        for (const Entry& entry : readCatalogue(QStringLiteral(TARAMERU_TRANSLATIONS "/tarameru_en.ts"))) {
            xml.writeStartElement(QStringLiteral("context"));
            xml.writeTextElement(QStringLiteral("name"), entry.context);
            xml.writeStartElement(QStringLiteral("message"));
            xml.writeTextElement(QStringLiteral("source"), entry.source);
            xml.writeTextElement(QStringLiteral("translation"),
                                 QString::fromUtf8(kOpen) + entry.source + QString::fromUtf8(kClose));
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndDocument();
    }
    // lrelease compiles the written .ts file into the .qm that the translator loads.
    QVERIFY(run(QStringLiteral(TARAMERU_LRELEASE), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm}));
    QTranslator pseudo;
    QVERIFY(pseudo.load(qm));
    // Installed for the whole application, so every tr() in the windows built below is looked up
    // here.
    QVERIFY(QCoreApplication::installTranslator(&pseudo));

    FakePlatform platform;
    QStringList missed;
    {
        // The windows live in this scope so they are destroyed before the application-level checks
        // that follow.
        BirthForm form(platform);
        missed << untranslated(shownTexts(form));
        // The checks' messages.
        QVERIFY(!form.validateInput());
        ResultFrame frame(platform);
        missed << untranslated(shownTexts(frame));
        AboutDialog about(platform);
        missed << untranslated(shownTexts(about));

        const OnePlace onePlace;
        // Three place searches: one whose gazetteer lists Pune, one with no gazetteer at all, and
        // one whose query finds nothing.
        const PlaceQuery query{"Pune", "Maharashtra", "India", QStringLiteral("Pune Maharashtra India"),
                               CivilTime{1990, 7, 4, 12, 0, 0}};
        PlaceSearchDialog listed(platform, &onePlace, query);
        missed << untranslated(shownTexts(listed));
        PlaceSearchDialog webOnly(platform, nullptr, query);
        missed << untranslated(shownTexts(webOnly));
        const PlaceQuery nowhere{"Atlantis", "", "", QStringLiteral("Atlantis"), CivilTime{1990, 7, 4, 12, 0, 0}};
        PlaceSearchDialog nothingFound(platform, &onePlace, nowhere);
        missed << untranslated(shownTexts(nothingFound));
    }
    // The messages of the application: the update prompt, a second copy.
    platform.settings.insert(QStringLiteral("Settings/") + scramble(updateSettingsKey()),
                             scramble(shortDateText(platform.fixedToday.addYears(-1))));
    // With a stored date one year before the platform's fixed today, the update prompt is shown.
    showUpdatePrompt(platform);
    TakenGuard taken;
    Application program(platform, taken, QLocale(QLocale::Swahili, QLocale::Kenya));
    program.start();
    // The no-sunrise notice is not shown by any window here, so its text is checked directly.
    missed << untranslated({noSunriseNotice()});
    // Three messages: the form's failed check, the update prompt and the already-running message.
    QCOMPARE(platform.messages.size(), 3);
    missed << untranslated(platform.messageTexts());

    // Removed before the final check, so the translator is never left installed once pseudo goes
    // out of scope.
    QCoreApplication::removeTranslator(&pseudo);
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("untranslated: ") + missed.join(QStringLiteral(" / "))));
}

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
