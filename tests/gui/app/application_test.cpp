// The application shell: web pages, the update prompt and its setting, the about box, start-up
// with the single-instance rule, and the end of the application.
//
// Run with "--hold-lock <path>" the program is a helper: it takes the instance lock at <path>,
// prints "locked" and waits to be killed — the first copy of the program, for the tests of the
// second.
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
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace tarameru;
using tarameru::testing::FakePlatform;

using tarameru::testing::runUntilQuit;

namespace {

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

QString storedKey()
{
    return QStringLiteral("Settings/") + scramble(QStringLiteral("Duration"));
}

BirthForm* visibleBirthForm()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<BirthForm*>(window); form && form->isVisible())
            return form;
    }
    return nullptr;
}

int holdLock(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    LockFileInstanceGuard guard(QString::fromLocal8Bit(argv[2]));
    if (!guard.tryAcquire())
        return 3;
    std::puts("locked");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

} // namespace

class AppTest : public QObject {
    Q_OBJECT

private:
    FakePlatform platform;

    QString HelperPath() const { return QCoreApplication::applicationFilePath(); }

private slots:
    void init() { platform.reset(); }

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
        QCOMPARE(shortDateText(QDate(2024, 3, 5)), QStringLiteral("3/5/2024"));
        QCOMPARE(parseShortDate(QStringLiteral("12/31/2049")), std::optional<QDate>(QDate(2049, 12, 31)));
        for (const char* bad : {"", "abc", "2/30/2024", "13/1/2024", "3/1/24", "3/1/2024 ", "3-1-2024"})
            QVERIFY2(!parseShortDate(QString::fromLatin1(bad)), bad);
    }

    void updatePrompt_data()
    {
        QTest::addColumn<QVariant>("stored");  // the setting before the start; invalid: absent
        QTest::addColumn<int>("answer");       // MessageAnswer
        QTest::addColumn<bool>("prompted");
        QTest::addColumn<bool>("storesToday"); // else the setting is left alone
        QTest::addColumn<bool>("opensDownload");
        const QDate today(2024, 3, 15);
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
        QCOMPARE(platform.settings.keys(), QStringList{storedKey()});
        if (storesToday) {
            QCOMPARE(platform.settings.value(storedKey()).toString(), scramble(QStringLiteral("3/15/2024")));
        } else {
            QCOMPARE(platform.settings.value(storedKey()), stored);
            QCOMPARE(platform.settingWrites, 0);
        }
        QCOMPARE(platform.urls, opensDownload ? QList<QUrl>{webPageUrl(WebPage::Download)} : QList<QUrl>{});

        // The next start on the same day asks nothing.
        platform.messages.clear();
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
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QtPlatform real;
        const QString key = scramble(QStringLiteral("Duration"));
        const QString value = scramble(QStringLiteral("12/31/2049"));
        QVERIFY(!real.readSetting(QStringLiteral("Settings"), key).isValid());
        real.writeSetting(QStringLiteral("Settings"), key, value);
        QCOMPARE(real.readSetting(QStringLiteral("Settings"), key).toString(), value);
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
        platform.onDialog = [&](QDialog& dialog) {
            seenTitle = dialog.windowTitle();
            return dialog.parentWidget() == &owner ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        showAboutBox(platform, &owner);
        QCOMPARE(platform.dialogs, QStringList{QStringLiteral("frmAbout")});
        QCOMPARE(seenTitle, QStringLiteral("Tarameru v1.15"));
    }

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
        platform.settings.insert(storedKey(), scramble(shortDateText(platform.fixedToday.addDays(-30))));
        bool formUpWhilePrompting = true;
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
        program.birthForm()->hide();
    }

    void closingTheFormEndsTheApplication()
    {
        FixedGuard free(true);
        Application program(platform, free, QLocale(QLocale::English));
        QVERIFY(program.start());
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
        auto* exit = program.birthForm()->findChild<QAction*>(QStringLiteral("mnuExit"));
        QVERIFY(exit);
        QVERIFY(runUntilQuit([&] { exit->trigger(); }));
        QVERIFY(visibleBirthForm() == nullptr);
    }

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
        QCOMPARE(first.state(), QProcess::Running); // the first copy is not touched

        // A copy that was killed leaves its lock behind; the next start takes it over.
        first.kill();
        QVERIFY(first.waitForFinished(10000));
        QVERIFY(QFile::exists(lockPath));
        LockFileInstanceGuard next(lockPath);
        QVERIFY(next.tryAcquire());

        // And while this one holds it, a further process is refused.
        QProcess third;
        third.start(HelperPath(), {QStringLiteral("--hold-lock"), lockPath});
        QVERIFY(third.waitForFinished(10000));
        QCOMPARE(third.exitCode(), 3);
    }
};

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--hold-lock") == 0)
        return holdLock(argc, argv);
    QApplication application(argc, argv);
    AppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
