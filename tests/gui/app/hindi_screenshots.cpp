// Saves the pictures of the windows in Hindi shown in the README:
//
//   hindi_screenshots <form.png> <chart.png> <details.png> <frame.png>
//
// Runs the program's own start-up (Application, as main does, in English), types the README's
// birth (Sydney, 1 January 1980, 07:05 daylight-saving time) into the input form, picks
// View ▸ Language ▸ हिन्दी there, and grabs the form rebuilt in Hindi with the birth in it; then
// presses the calculate button and grabs the chart tab, the details tab and the whole frame window.
// scripts/screenshots-hi.sh runs it on a 1024 × 768 X display under Xvfb, with a settings folder
// of its own (the language picked is kept in the settings).
#include "support/FormDriver.h"
#include "gui/app/Application.h"
#include "gui/app/InstanceGuard.h"
#include "gui/common/Platform.h"
#include "gui/result/ChartWindow.h"
#include "gui/result/ResultFrame.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace tarameru;

namespace {

bool save(QWidget& window, const char* path)
{
    QTest::qWait(300);
    if (window.grab().save(QString::fromLocal8Bit(path), "PNG"))
        return true;
    std::fprintf(stderr, "hindi_screenshots: cannot write %s\n", path);
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: hindi_screenshots <form.png> <chart.png> <details.png> <frame.png>\n");
        return 2;
    }
    QTemporaryDir lockFolder;
    LockFileInstanceGuard guard(lockFolder.filePath(QStringLiteral("tarameru.lock")));
    QtPlatform platform;
    Application program(platform, guard, QLocale(QLocale::English));
    if (!program.start() || !QTest::qWaitForWindowExposed(program.birthForm()))
        return 1;
    const QString failed = testing::typeBirth(*program.birthForm(), testing::sydneyBirth());
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "hindi_screenshots: %s did not take its value\n", qPrintable(failed));
        return 1;
    }
    program.birthForm()->findChild<QAction*>(QStringLiteral("mnuLanguage_hi"))->trigger();
    BirthForm* form = program.birthForm();
    if (!QTest::qWaitForWindowExposed(form) || !save(*form, argv[1]))
        return 1;

    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdRashi")), Qt::LeftButton);
    ResultFrame* frame = program.frame();
    if (!frame || !QTest::qWaitForWindowExposed(frame))
        return 1;
    ChartWindow* chart = frame->chartWindow();
    auto* tabs = chart->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    if (!save(*chart, argv[2]))
        return 1;
    tabs->setCurrentIndex(1);
    if (!save(*chart, argv[3]))
        return 1;
    tabs->setCurrentIndex(0);
    return save(*frame, argv[4]) ? 0 : 1;
}
