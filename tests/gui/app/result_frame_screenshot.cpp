// Saves a picture of the frame window with the chart, as the program shows it after the
// calculate command, to the PNG file named by the first argument.
//
//   result_frame_screenshot <result-frame.png>
//
// Runs the program's own start-up (Application, as main does, with its instance lock in a
// temporary folder), types the README's birth (Sydney, 1 January 1980, 07:05 daylight-saving
// time) into the input form, presses "Get My Bhava Lagna" and grabs the frame once it is on
// screen. scripts/screenshots.sh runs it on an X display under Xvfb.
#include "support/FormDriver.h"
#include "gui/app/InstanceGuard.h"
#include "gui/result/ResultFrame.h"
#include "gui/app/Application.h"
#include "gui/common/Platform.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace tarameru;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: result_frame_screenshot <output.png>\n");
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
        std::fprintf(stderr, "result_frame_screenshot: %s did not take its value\n", qPrintable(failed));
        return 1;
    }
    QTest::mouseClick(program.birthForm()->findChild<QPushButton*>(QStringLiteral("cmdRashi")), Qt::LeftButton);
    ResultFrame* frame = program.frame();
    if (!frame || !QTest::qWaitForWindowExposed(frame))
        return 1;
    QTest::qWait(300);
    if (!frame->grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "result_frame_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
