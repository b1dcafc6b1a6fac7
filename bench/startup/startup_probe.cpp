// Measuring program for scripts/measure-startup.sh. It runs the desktop program's own start-up
// (Application, exactly as main does) and stops at a fixed point:
//
//   startup_probe start            ends as soon as the input form has been painted; timed from
//                                  outside (process start to process end), against
//                                  minimal_window measured the same way
//   startup_probe calculate <n>    fills the input form with a fixed birth, then n times: presses
//                                  "Get My Bhava Lagna" and prints the milliseconds from the press
//                                  to the frame window's first paint, then presses Back
//
// The program itself has no command line; this one is separate and only links the same library.
#include "gui/app/InstanceGuard.h"
#include "gui/result/ResultFrame.h"
#include "gui/app/Application.h"
#include "gui/common/Platform.h"
#include "gui/result/ChartWindow.h"
#include "gui/input/BirthForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

using namespace tarameru;

namespace {

// Calls `then` once, after the watched widget's first paint has been flushed to the screen.
class FirstPaint final : public QObject {
public:
    FirstPaint(QWidget& widget, std::function<void()> then)
        : then(std::move(then))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && then) {
            watched->removeEventFilter(this);
            // Queued: runs after the paint pass and its flush.
            QTimer::singleShot(0, qApp, std::exchange(then, nullptr));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then;
};

template <typename T>
T* findControl(QWidget& form, const char* name)
{
    T* control = form.findChild<T*>(QString::fromLatin1(name));
    if (!control) {
        std::fprintf(stderr, "startup_probe: the form has no %s\n", name);
        std::exit(3);
    }
    return control;
}

// Sydney, 1 January 1980, 07:05 Australian Eastern Standard Time with daylight saving.
void fillForm(BirthForm& form)
{
    findControl<QLineEdit>(form, "txtName")->setText(QStringLiteral("ANN EXAMPLE"));
    findControl<QComboBox>(form, "cboYear")->setCurrentText(QStringLiteral("1980"));
    findControl<QComboBox>(form, "cboHH")->setCurrentText(QStringLiteral("7"));
    findControl<QComboBox>(form, "cboMM")->setCurrentText(QStringLiteral("5"));
    findControl<QLineEdit>(form, "txtMCity")->setText(QStringLiteral("Sydney"));
    findControl<QLineEdit>(form, "txtMState")->setText(QStringLiteral("New South Wales"));
    findControl<QLineEdit>(form, "txtMCountry")->setText(QStringLiteral("Australia"));
    findControl<QAbstractButton>(form, "chkDST")->setChecked(true);
    findControl<QComboBox>(form, "cmbTimeZone")
        ->setCurrentText(QStringLiteral("Australian Eastern Standard Time,AEST,+10.0"));
    findControl<QLineEdit>(form, "txtLatD")->setText(QStringLiteral("33"));
    findControl<QLineEdit>(form, "txtLatM")->setText(QStringLiteral("52"));
    findControl<QAbstractButton>(form, "optLat_1")->setChecked(true);
    findControl<QLineEdit>(form, "txtLonD")->setText(QStringLiteral("151"));
    findControl<QLineEdit>(form, "txtLonM")->setText(QStringLiteral("12"));
    findControl<QAbstractButton>(form, "optLong_0")->setChecked(true);
}

class CalculateRuns final : public QObject {
public:
    CalculateRuns(Application& program, int runs)
        : program(program)
        , left(runs)
    {
    }

    void nextRun()
    {
        if (left-- == 0) {
            QCoreApplication::exit(0);
            return;
        }
        BirthForm& form = *program.birthForm();
        clock.start();
        findControl<QPushButton>(form, "cmdRashi")->click();
        ResultFrame* frame = program.frame();
        if (!frame || !frame->chartWindow()) {
            std::fprintf(stderr, "startup_probe: no frame after the calculate command\n");
            QCoreApplication::exit(1);
            return;
        }
        watch = std::make_unique<FirstPaint>(*frame->chartWindow(), [this, frame] {
            std::printf("%.3f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
            std::fflush(stdout);
            // Back, and the next press once the form is on screen again.
            findControl<QPushButton>(*frame, "cmdBack")->click();
            watch = std::make_unique<FirstPaint>(*program.birthForm(), [this] { nextRun(); });
        });
    }

private:
    Application& program;
    int left;
    QElapsedTimer clock;
    std::unique_ptr<FirstPaint> watch;
};

} // namespace

int main(int argc, char* argv[])
{
    const bool start = argc == 2 && std::strcmp(argv[1], "start") == 0;
    const bool calculate = argc == 3 && std::strcmp(argv[1], "calculate") == 0;
    if (!start && !calculate) {
        std::fprintf(stderr, "usage: startup_probe start | startup_probe calculate <runs>\n");
        return 2;
    }

    QApplication application(argc, argv);
    LockFileInstanceGuard guard(defaultInstanceLockPath());
    QtPlatform platform;
    Application program(platform, guard);
    if (!program.start())
        return 1;
    BirthForm& form = *program.birthForm();

    if (start) {
        FirstPaint painted(form, [] { QCoreApplication::quit(); });
        return QApplication::exec();
    }

    CalculateRuns runs(program, std::atoi(argv[2]));
    FirstPaint painted(form, [&] {
        fillForm(form);
        runs.nextRun();
    });
    return QApplication::exec();
}
