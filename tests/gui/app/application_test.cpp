// The application shell: web pages, the update prompt and its setting, the about box, start-up
// with the single-instance rule, and the end of the application.
//
// Run with "--hold-lock <path>" the program is a helper: it takes the instance lock at <path>,
// prints "locked" and waits to be killed — the first copy of the program, for the tests of the
// second. Run with "--start <path>" it starts the application as the program does, with the
// instance lock at <path> and the real settings store, prints every message box's text on a
// line "message: …", then "started" or "refused", and ends — for the tests of unwritable
// folders and files, run as an unprivileged user.
#include "support/FakePlatform.h"
#include "support/RunUntilQuit.h"
#include "gui/app/InstanceGuard.h"
#include "gui/common/Look.h"
#include "gui/app/Application.h"
#include "gui/app/UpdatePrompt.h"
#include "gui/common/AboutDialog.h"
#include "gui/common/Platform.h"
#include "gui/common/WebPages.h"
#include "gui/input/BirthForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <grp.h>
#include <memory>
#include <unistd.h>

using namespace tarameru;
using tarameru::testing::FakePlatform;

using tarameru::testing::runUntilQuit;

namespace {

// An InstanceGuard whose tryAcquire always gives the flag passed to the constructor, so
// Application's single-instance branch can be driven without any lock file; false plays the part
// of a second copy, true a first one.
class FixedGuard final : public InstanceGuard {
public:
    explicit FixedGuard(bool free)
        : free(free)
    {
    }
    bool tryAcquire() override { return free; }

private:
    bool free;
};

// The fake platform keys its settings map as "section/key", so this is the entry under which the
// update prompt's date must be inserted and looked up; the key part is scrambled as the real store
// keeps it (see settingsStoreKeepsScrambledKeyAndValue, where the plain name reads back as
// absent).
QString storedKey()
{
    return QStringLiteral("Settings/") + scramble(QStringLiteral("Duration"));
}

// Scans the top-level widgets for a BirthForm that is currently shown; a form that exists but is
// hidden counts as none, which is what the start and quit tests need to tell whether the window is
// up.
BirthForm* visibleBirthForm()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<BirthForm*>(window); form && form->isVisible())
            return form;
    }
    return nullptr;
}

// Helper mode "--hold-lock": exit code 3 means the lock was already held elsewhere, and
// secondProcessIsRefusedWhileTheFirstRuns expects exactly that code from its third process.
int holdLock(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    LockFileInstanceGuard guard(QString::fromLocal8Bit(argv[2]));
    if (!guard.tryAcquire())
        return 3;
    // Flushed at once so the parent's waitForReadyRead sees the line now rather than when the
    // buffer would fill; the parent reads this as proof the lock is held.
    std::puts("locked");
    std::fflush(stdout);
    // Never returns: the lock stays held for as long as the process lives, and the parent ends it
    // with kill().
    for (;;)
        QThread::sleep(1);
}

// The desktop's settings store, with message boxes recorded instead of shown (Yes/No boxes are
// answered No) and no browser, clipboard or dialogs.
class RealSettingsPlatform final : public Platform {
public:
    // Every text passed to showMessage, in call order; startProgram prints them after start() has
    // returned.
    QStringList messages;

    // Plain OK boxes get Ok; any other button set, such as the Yes/No update prompt, is answered
    // No, so the helper runs without waiting on anyone.
    MessageAnswer showMessage(QWidget*, const QString& text, MessageIcon, MessageButtons buttons) override
    {
        messages.append(text);
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
    void openUrl(const QUrl&) override {}
    void clearClipboard() override {}
    // Settings calls pass through to a real QtPlatform, so the helper reads and writes the actual
    // file below the XDG_CONFIG_HOME that runStart sets, and the file's permissions decide whether
    // a write succeeds.
    QVariant readSetting(const QString& section, const QString& key) override { return real.readSetting(section, key); }
    bool writeSetting(const QString& section, const QString& key, const QVariant& value) override
    {
        return real.writeSetting(section, key, value);
    }
    QString settingsFile() override { return real.settingsFile(); }
    // The real date, so the test compares the stored value against QDate::currentDate() rather
    // than the fake's fixed day.
    QDate today() override { return QDate::currentDate(); }
    int execDialog(QDialog&) override { return QDialog::Rejected; }

private:
    QtPlatform real;
};

// Helper mode "--start": runs Application::start as the program would, then prints the recorded
// messages and the outcome. It returns 0 whether the program started or refused, so a nonzero exit
// in runStart means the helper itself failed.
int startProgram(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The test expects the settings file at configHome + "/tarameru/tarameru.conf", which depends
    // on this application name.
    QCoreApplication::setApplicationName(QStringLiteral("tarameru"));
    RealSettingsPlatform platform;
    LockFileInstanceGuard guard(QString::fromLocal8Bit(argv[2]));
    Application program(platform, guard, QLocale(QLocale::English));
    const bool started = program.start();
    // The text is taken by value so it can be edited; each carriage return becomes '|' so a
    // two-line message box stays on one output line, matching the '|' in the expected strings of
    // the unwritable-files rows.
    for (QString text : platform.messages)
        std::printf("message: %s\n", qPrintable(text.replace(QLatin1Char('\r'), QLatin1Char('|'))));
    std::puts(started ? "started" : "refused");
    return 0;
}

// A scratch folder that an unprivileged user may write: when the tests run as root, the "--start"
// helper runs as nobody (uid and gid 65534), for whom file permissions hold.
constexpr uid_t kNobody = 65534;

// Only when running as root is ownership handed to the unprivileged account; otherwise the helper
// runs as the same user and already owns the path.
void handToHelper(const QString& path)
{
    if (::geteuid() == 0)
        QVERIFY(::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0);
}

// Runs the "--start" helper with the lock at `lockPath` and XDG_CONFIG_HOME at `configHome`;
// gives its output lines.
QStringList runStart(const QString& lockPath, const QString& configHome)
{
    // Runs this test program again in "--start" mode and collects its stdout lines, or a single
    // "helper failed: …" line when it cannot be run, times out or exits nonzero.
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    // The offscreen platform lets the helper's QApplication start with no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    helper.setProcessEnvironment(environment);
    if (::geteuid() == 0) {
        // Runs in the child between fork and exec. Supplementary groups are dropped and the group
        // set before the user, because once setuid has given up root, setgroups and setgid would
        // no longer be permitted; exit code 126 makes runStart report a failure.
        helper.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(126);
        });
    }
    QString program = QCoreApplication::applicationFilePath();
    if (::geteuid() == 0) {
        // The build folder may lie under a folder that only root can enter (a clone in a private
        // temporary folder): run a copy of this program from the scratch folder instead.
        const QString copy = QFileInfo(configHome).absolutePath() + QStringLiteral("/start-helper");
        // The copy is made once per scratch folder and reused by later calls there; ReadOther and
        // ExeOther let the unprivileged account run it.
        if (!QFile::exists(copy)) {
            if (!QFile::copy(program, copy)
                || !QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOther | QFileDevice::ReadOther))
                return {QStringLiteral("helper failed: cannot copy the test program")};
        }
        program = copy;
    }
    helper.start(program, {QStringLiteral("--start"), lockPath});
    // Thirty seconds at most; on timeout or any nonzero exit the helper's stderr becomes the only
    // line, so the test's QCOMPARE prints the reason.
    if (!helper.waitForFinished(30000) || helper.exitCode() != 0)
        return {QStringLiteral("helper failed: ") + QString::fromLocal8Bit(helper.readAllStandardError())};
    // SkipEmptyParts drops the empty piece after the final newline, so the list holds only the
    // printed lines.
    return QString::fromUtf8(helper.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Each slot builds its own Application or dialog against one shared FakePlatform, which init
// resets before every test function so messages, settings, answers, URLs and counters do not carry
// over.
class AppTest : public QObject {
    Q_OBJECT

private:
    FakePlatform platform;

    // This very executable, started again in its "--hold-lock" mode.
    QString HelperPath() const { return QCoreApplication::applicationFilePath(); }

private slots:
    void init() { platform.reset(); }

    // Each character code moves up by 85: 'a' (97) becomes 182, 'b' 183, 'c' 184, and unscramble
    // moves them back.
    void scramblingShiftsEveryCodeBy85()
    {
        const QString scrambled = scramble(QStringLiteral("abc"));
        QCOMPARE(scrambled.size(), 3);
        QCOMPARE(int(scrambled[0].unicode()), 182);
        QCOMPARE(int(scrambled[1].unicode()), 183);
        QCOMPARE(int(scrambled[2].unicode()), 184);
        QCOMPARE(unscramble(scrambled), QStringLiteral("abc"));
        QCOMPARE(unscramble(scramble(QStringLiteral("12/31/2049"))), QStringLiteral("12/31/2049"));
        // A character scrambling never produces does not come back as a character of a date.
        QVERIFY(!parseShortDate(unscramble(QStringLiteral("3/1/2024"))));
        // Month and day carry no leading zeros: 5 March 2024 is written "3/5/2024".
        QCOMPARE(shortDateText(QDate(2024, 3, 5)), QStringLiteral("3/5/2024"));
        QCOMPARE(parseShortDate(QStringLiteral("12/31/2049")), std::optional<QDate>(QDate(2049, 12, 31)));
        // parseShortDate accepts only M/D/YYYY with a four-digit year, '/' as the separator,
        // nothing trailing and only real calendar dates: 30 February, month 13, a two-digit year,
        // a trailing space and dashes are all refused.
        for (const char* bad : {"", "abc", "2/30/2024", "13/1/2024", "3/1/24", "3/1/2024 ", "3-1-2024"})
            QVERIFY2(!parseShortDate(QString::fromLatin1(bad)), bad);
    }

    // The rows show the rule: a prompt only when the stored date lies more than 14 days from today
    // in either direction, exactly 14 staying quiet; an absent, empty, unparseable or unscrambled
    // value is treated as a first run and today is stored without asking; a shown prompt stores
    // today whatever the answer, and only Yes opens the download page.
    void updatePrompt_data()
    {
        QTest::addColumn<QVariant>("stored");  // the setting before the start; invalid: absent
        QTest::addColumn<int>("answer");       // MessageAnswer
        QTest::addColumn<bool>("prompted");
        QTest::addColumn<bool>("storesToday"); // else the setting is left alone
        QTest::addColumn<bool>("opensDownload");
        const QDate today(2024, 3, 15);
        // Builds a value in the same scrambled short-date form the real store keeps.
        auto stored = [](QDate date) { return QVariant(scramble(shortDateText(date))); };
        const int yes = int(MessageAnswer::Yes);
        const int no = int(MessageAnswer::No);
        QTest::newRow("first run") << QVariant() << yes << false << true << false;
        QTest::newRow("empty text") << QVariant(QString()) << yes << false << true << false;
        QTest::newRow("today") << stored(today) << yes << false << false << false;
        QTest::newRow("exactly 14 days ago") << stored(today.addDays(-14)) << yes << false << false << false;
        QTest::newRow("exactly 14 days ahead") << stored(today.addDays(14)) << yes << false << false << false;
        QTest::newRow("15 days ago, No") << stored(today.addDays(-15)) << no << true << true << false;
        QTest::newRow("15 days ago, Yes") << stored(today.addDays(-15)) << yes << true << true << true;
        QTest::newRow("15 days ahead, No") << stored(today.addDays(15)) << no << true << true << false;
        QTest::newRow("a year ago, Yes") << stored(today.addYears(-1)) << yes << true << true << true;
        QTest::newRow("not a date") << QVariant(scramble(QStringLiteral("abc"))) << yes << false << true << false;
        QTest::newRow("not scrambled") << QVariant(QStringLiteral("3/1/2024")) << yes << false << true << false;
    }

    void updatePrompt()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, answer);
        QFETCH(bool, prompted);
        QFETCH(bool, storesToday);
        QFETCH(bool, opensDownload);
        if (stored.isValid())
            platform.settings.insert(storedKey(), stored);
        // The single reply the fake gives to the one message box a prompting row expects.
        platform.answers = {MessageAnswer(answer)};

        showUpdatePrompt(platform);

        if (prompted) {
            QCOMPARE(platform.messages.size(), 1);
            QCOMPARE(platform.messages.front().text,
                     QStringLiteral("There maybe an update to this software available\r"
                                    "Do you want to check for an update?"));
            QCOMPARE(platform.messages.front().icon, MessageIcon::Information);
            QCOMPARE(platform.messages.front().buttons, MessageButtons::YesNo);
        } else {
            QVERIFY(platform.messages.isEmpty());
        }
        // Exactly one setting exists afterwards, so nothing is written under any other key.
        QCOMPARE(platform.settings.keys(), QStringList{storedKey()});
        if (storesToday) {
            QCOMPARE(platform.settings.value(storedKey()).toString(), scramble(QStringLiteral("3/15/2024")));
        } else {
            QCOMPARE(platform.settings.value(storedKey()), stored);
            // Zero writes, not only an unchanged value: rewriting the same date would fail here.
            QCOMPARE(platform.settingWrites, 0);
        }
        QCOMPARE(platform.urls, opensDownload ? QList<QUrl>{webPageUrl(WebPage::Download)} : QList<QUrl>{});

        // The next start on the same day asks nothing.
        platform.messages.clear();
        // Whether today was just stored or a date within 14 days was left alone, a second start on
        // the same day must stay silent.
        showUpdatePrompt(platform);
        QVERIFY(platform.messages.isEmpty());
    }

    // The real clipboard seam: both the clipboard and, where the system has one (X11), the
    // selection offered for middle-click pasting end up empty.
    void realClipboardIsEmptiedWithItsSelection()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("copied"), QClipboard::Clipboard);
        if (clipboard->supportsSelection())
            clipboard->setText(QStringLiteral("selected"), QClipboard::Selection);
        // The real QtPlatform acts on the application's clipboard, not on the fake.
        QtPlatform real;
        real.clearClipboard();
        QVERIFY(clipboard->text(QClipboard::Clipboard).isEmpty());
        if (clipboard->supportsSelection())
            QVERIFY(clipboard->text(QClipboard::Selection).isEmpty());
    }

    void settingsStoreKeepsScrambledKeyAndValue()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Redirects native user-scope settings files into the temporary folder so the run leaves
        // the user's own settings untouched.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QtPlatform real;
        const QString key = scramble(QStringLiteral("Duration"));
        const QString value = scramble(QStringLiteral("12/31/2049"));
        QVERIFY(!real.readSetting(QStringLiteral("Settings"), key).isValid());
        real.writeSetting(QStringLiteral("Settings"), key, value);
        QCOMPARE(real.readSetting(QStringLiteral("Settings"), key).toString(), value);
        // The store does not scramble keys itself: reading under the plain name finds nothing, so
        // callers must pass the scrambled key.
        QVERIFY(!real.readSetting(QStringLiteral("Settings"), QStringLiteral("Duration")).isValid());
    }

    void pagesLieOnTheProgramsSites()
    {
        struct Page {
            WebPage page;
            QString address;
        };
        const Page pages[] = {
            {WebPage::OnlineHelp, QStringLiteral("https://www.tarameru.example/tarameru-help.html")},
            {WebPage::Home, QStringLiteral("https://forum.tarameru.example/")},
            {WebPage::Download, QStringLiteral("https://www.tarameru.example/download-tarameru.html")},
            {WebPage::CoBranding, QStringLiteral("https://help.tarameru.example/co-brand.html")},
            {WebPage::FullBranding, QStringLiteral("https://help.tarameru.example/fully-branded.html")},
        };
        // Each page opens exactly one address through the platform, with no browser involved.
        for (const Page& page : pages) {
            platform.urls.clear();
            openWebPage(platform, page.page);
            QCOMPARE(platform.urls.size(), 1);
            QCOMPARE(platform.urls.front().toString(), page.address);
            QVERIFY(platform.urls.front().host().endsWith(QStringLiteral(".example")));
        }
        QCOMPARE(makerSiteDisplayName(), QStringLiteral("forum.tarameru.example"));
    }

    void aboutBoxShowsItsTextsAndLinks()
    {
        AboutDialog about(platform);
        QCOMPARE(about.windowTitle(), QStringLiteral("Tarameru v1.15"));
        QVERIFY(about.isModal());
        // A missing label yields a "<missing name>" text instead of a null dereference, so a
        // renamed label fails the comparison with a readable message.
        const auto text = [&](const char* name) {
            auto* label = about.findChild<QLabel*>(QString::fromLatin1(name));
            return label ? label->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
        };
        QCOMPARE(text("lblTitle"), QStringLiteral("Tarameru v1.15"));
        QCOMPARE(text("lblDescription"),
                 QStringLiteral("Tarameru is a special Lagna (Ascendant) calculated on the basis of Vedic Astrology. "
                                "The house that this Lagna is present in shows an aspect of your personality."));
        QCOMPARE(text("lblBusiness"),
                 QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                                "Get this software fully branded for your website. "));
        QCOMPARE(text("lblCoBrand"), QStringLiteral("Click here for more details."));
        QVERIFY(text("lblHomePage").contains(QStringLiteral("forum.tarameru.example")));
        QVERIFY(!about.findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().isNull());

        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* coBrand = about.findChild<QLabel*>(QStringLiteral("lblCoBrand"));
        // A click on the label's centre must activate its link; the co-brand label opens the
        // full-branding page, and the order of the recorded URLs is checked too.
        QTest::mouseClick(coBrand, Qt::LeftButton, {}, coBrand->rect().center());
        auto* homePage = about.findChild<QLabel*>(QStringLiteral("lblHomePage"));
        QTest::mouseClick(homePage, Qt::LeftButton, {}, homePage->rect().center());
        QCOMPARE(platform.urls, (QList<QUrl>{webPageUrl(WebPage::FullBranding), webPageUrl(WebPage::Home)}));

        QSignalSpy accepted(&about, &QDialog::accepted);
        about.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QCOMPARE(accepted.size(), 1);
        QVERIFY(!about.isVisible());

        // Through the dialog seam, over its parent.
        QWidget owner;
        QString seenTitle;
        // Stands in for execDialog: records the title of the dialog it is handed and answers
        // according to whether that dialog's parent is the given owner.
        platform.onDialog = [&](QDialog& dialog) {
            seenTitle = dialog.windowTitle();
            return dialog.parentWidget() == &owner ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        showAboutBox(platform, &owner);
        // The dialog is recorded by its object name.
        QCOMPARE(platform.dialogs, QStringList{QStringLiteral("frmAbout")});
        QCOMPARE(seenTitle, QStringLiteral("Tarameru v1.15"));
    }

    // With the guard refusing, start returns false after one OK box and does nothing else.
    void secondCopyShowsItsMessageAndEnds()
    {
        FixedGuard taken(false);
        Application program(platform, taken, QLocale(QLocale::English));
        QVERIFY(!program.start());
        QCOMPARE(platform.messages.size(), 1);
        QCOMPARE(platform.messages.front().text, QStringLiteral("Application is already running"));
        QCOMPARE(platform.messages.front().icon, MessageIcon::Information);
        QCOMPARE(platform.messages.front().buttons, MessageButtons::Ok);
        // No update prompt ran, no setting was written, no window came up.
        QCOMPARE(platform.settingWrites, 0);
        QVERIFY(program.birthForm() == nullptr);
        QVERIFY(visibleBirthForm() == nullptr);
    }

    void startRunsTheUpdatePromptThenShowsTheForm()
    {
        // A stored date thirty days before the fake's day, so this start must show the update
        // prompt.
        platform.settings.insert(storedKey(), scramble(shortDateText(platform.fixedToday.addDays(-30))));
        bool formUpWhilePrompting = true;
        // Runs as the prompt is shown and records whether a form was visible at that moment,
        // proving the prompt comes before the window.
        platform.onMessage = [&](const FakePlatform::Message&) { formUpWhilePrompting = visibleBirthForm() != nullptr; };
        FixedGuard free(true);
        Application program(platform, free, QLocale(QLocale::English));
        QVERIFY(program.start());
        QCOMPARE(platform.messages.size(), 1);
        QVERIFY(platform.messages.front().text.startsWith(QStringLiteral("There maybe an update")));
        QVERIFY(!formUpWhilePrompting);
        QVERIFY(program.birthForm() != nullptr);
        QCOMPARE(visibleBirthForm(), program.birthForm());
        QVERIFY(QTest::qWaitForWindowExposed(program.birthForm()));
        // Hidden again so later tests' visibleBirthForm checks do not find this form.
        program.birthForm()->hide();
    }

    void closingTheFormEndsTheApplication()
    {
        FixedGuard free(true);
        Application program(platform, free, QLocale(QLocale::English));
        QVERIFY(program.start());
        // A stray top-level window: closing the main form must take it down too.
        QWidget other; // any other window is closed too
        other.show();
        QVERIFY(runUntilQuit([&] { program.birthForm()->close(); }));
        QVERIFY(!other.isVisible());
        QVERIFY(visibleBirthForm() == nullptr);
    }

    void fileExitEndsTheApplication()
    {
        FixedGuard free(true);
        Application program(platform, free, QLocale(QLocale::English));
        QVERIFY(program.start());
        // The File menu's Exit action, looked up by object name; triggering it must end the
        // application the same way closing the form does.
        auto* exit = program.birthForm()->findChild<QAction*>(QStringLiteral("mnuExit"));
        QVERIFY(exit);
        QVERIFY(runUntilQuit([&] { exit->trigger(); }));
        QVERIFY(visibleBirthForm() == nullptr);
    }

    // Covers the whole lock lifecycle across real processes: held, refused, garbled while held,
    // taken over after a kill, and held again.
    void secondProcessIsRefusedWhileTheFirstRuns()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString lockPath = folder.filePath(QStringLiteral("tarameru.lock"));

        QProcess first;
        first.start(HelperPath(), {QStringLiteral("--hold-lock"), lockPath});
        QVERIFY(first.waitForStarted());
        QVERIFY(first.waitForReadyRead(10000));
        QCOMPARE(first.readAllStandardOutput().trimmed(), QByteArray("locked"));
        {
            // The first copy has been running for an hour: its lock does not expire with age.
            QFile lockFile(lockPath);
            QVERIFY(lockFile.open(QIODevice::ReadWrite));
            // Setting the modification time an hour back means an age-based stale-lock rule would
            // wrongly release the lock; the guard must still refuse.
            QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                         QFileDevice::FileModificationTime));
        }

        {
            LockFileInstanceGuard second(lockPath);
            Application program(platform, second, QLocale(QLocale::English));
            QVERIFY(!program.start());
            QCOMPARE(platform.messages.size(), 1);
            QCOMPARE(platform.messages.front().text, QStringLiteral("Application is already running"));
            QVERIFY(program.birthForm() == nullptr);
        }
        {
            // Its lock file garbled while it runs: the first copy still holds the file's flock.
            QFile lockFile(lockPath);
            QVERIFY(lockFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
            lockFile.write("garbage\n");
        }
        // The refusal must come from the lock still being held, since the file's contents can no
        // longer be read as lock information.
        QVERIFY(!LockFileInstanceGuard(lockPath).tryAcquire());
        QCOMPARE(first.state(), QProcess::Running); // the first copy is not touched

        // A copy that was killed leaves its lock behind; the next start takes it over.
        first.kill();
        QVERIFY(first.waitForFinished(10000));
        QVERIFY(QFile::exists(lockPath));
        LockFileInstanceGuard next(lockPath);
        QVERIFY(next.tryAcquire());

        // And while this one holds it, a further process is refused.
        QProcess third;
        // The third process finds this process holding the lock and must exit with holdLock's code
        // 3.
        third.start(HelperPath(), {QStringLiteral("--hold-lock"), lockPath});
        QVERIFY(third.waitForFinished(10000));
        QCOMPARE(third.exitCode(), 3);
    }

    // Lock files that name no running copy of the program are taken over, and the new lock is
    // this process's: a further guard on it is refused.
    void locksOfNoRunningCopyAreTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("unreadable");
        // This process's own id is used so that "another host" and "another program" are tested
        // with an id that really is running here.
        const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
        const QByteArray program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("garbled") << QByteArray("not a lock\n\x01\x02") << false;
        QTest::newRow("no process id") << QByteArray("\n" + program + "\n" + host + "\n") << false;
        QTest::newRow("written on another host") << QByteArray(pid + "\n" + program + "\nanother-host.example\n") << false;
        QTest::newRow("a running process of another program") << QByteArray(pid + "\nsome-editor\n" + host + "\n") << false;
        QTest::newRow("unreadable") << QByteArray("not a lock\n") << true;
    }

    void locksOfNoRunningCopyAreTakenOver()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, unreadable);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString lockPath = folder.filePath(QStringLiteral("tarameru.lock"));
        {
            QFile lockFile(lockPath);
            QVERIFY(lockFile.open(QIODevice::WriteOnly));
            lockFile.write(content);
            // Removing every permission makes the file unreadable; the guard must still take it
            // over.
            if (unreadable)
                QVERIFY(lockFile.setPermissions({}));
        }
        LockFileInstanceGuard guard(lockPath);
        QVERIFY(guard.tryAcquire());
        // A takeover is not reported as a lock problem, unlike a lock file that cannot be created.
        QVERIFY(!guard.lockProblem());
        qint64 holder = 0;
        QString host;
        // The file is read back with QLockFile's own format and must now name this process.
        QVERIFY(QLockFile(lockPath).getLockInfo(&holder, &host, nullptr));
        QCOMPARE(holder, QCoreApplication::applicationPid());
        QVERIFY(!LockFileInstanceGuard(lockPath).tryAcquire());
    }

    // A lock folder that cannot be written: the program starts anyway and says once why a second
    // copy cannot be prevented. A read-only settings file: one message naming it, and no update
    // prompt that would come back at every start. The writable control runs the prompt.
    void unwritableFilesAreNamedOnceAndTheProgramStarts_data()
    {
        QTest::addColumn<bool>("lockFolderWritable");
        QTest::addColumn<bool>("settingsWritable");
        QTest::addColumn<QString>("expected"); // the messages, with the files as <lock> and <settings>
        const QString prompt = QStringLiteral("There maybe an update to this software available|"
                                              "Do you want to check for an update?");
        QTest::newRow("all writable") << true << true << QStringLiteral("message: ") + prompt;
        QTest::newRow("read-only lock folder")
            << false << true
            << QStringLiteral("message: A second copy of the program cannot be prevented: the lock file <lock> cannot be "
                              "created (Permission denied).\nmessage: ") + prompt;
        QTest::newRow("read-only settings file")
            << true << false
            << QStringLiteral("message: The settings cannot be saved to <settings>, so the update reminder stays off until "
                              "that file can be written.");
    }

    void unwritableFilesAreNamedOnceAndTheProgramStarts()
    {
        QFETCH(bool, lockFolderWritable);
        QFETCH(bool, settingsWritable);
        QFETCH(QString, expected);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString lockFolder = scratch.filePath(QStringLiteral("run"));
        const QString configHome = scratch.filePath(QStringLiteral("config"));
        const QString settingsFile = configHome + QStringLiteral("/tarameru/tarameru.conf");
        QVERIFY(QDir().mkpath(lockFolder));
        QVERIFY(QDir().mkpath(QFileInfo(settingsFile).path()));
        // Thirty days old so that, where the settings file is writable, the update prompt runs and
        // replaces the date.
        const QString oldDate = scramble(shortDateText(QDate::currentDate().addDays(-30)));
        {
            QSettings settings(settingsFile, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Settings/") + scramble(QStringLiteral("Duration")), oldDate);
        }
        // When running as root, every path the helper must reach or write is handed to the
        // unprivileged account first.
        for (const QString& path : {scratch.path(), lockFolder, configHome, QFileInfo(settingsFile).path(), settingsFile})
            handToHelper(path);
        if (!lockFolderWritable)
            QVERIFY(QFile::setPermissions(lockFolder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        if (!settingsWritable)
            QVERIFY(QFile::setPermissions(settingsFile, QFile::ReadOwner | QFile::ReadOther));

        const QString lockPath = lockFolder + QStringLiteral("/tarameru.lock");
        const QStringList output = runStart(lockPath, configHome);
        expected.replace(QStringLiteral("<lock>"), lockPath).replace(QStringLiteral("<settings>"), settingsFile);
        // "started" follows the messages in every row: neither unwritable file stops the program.
        QCOMPARE(output.join(QLatin1Char('\n')), expected + QStringLiteral("\nstarted"));
        // The date was stored only where it could be: today's in a writable file, none else.
        const QString stored = QSettings(settingsFile, QSettings::IniFormat)
                                   .value(QStringLiteral("Settings/") + scramble(QStringLiteral("Duration")))
                                   .toString();
        QCOMPARE(stored, settingsWritable ? scramble(shortDateText(QDate::currentDate())) : oldDate);
    }
};

int main(int argc, char* argv[])
{
    // Helper modes are recognised before QTest sees the arguments and need exactly one path after
    // the flag; any other command line runs the test slots.
    if (argc == 3 && std::strcmp(argv[1], "--hold-lock") == 0)
        return holdLock(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--start") == 0)
        return startProgram(argc, argv);
    QApplication application(argc, argv);
    AppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
