/*
 * Runs the program's windows: Start checks the instance guard, shows the update prompt and the
 * input form, and links the form's chart request to ShowChart and its closing to Shutdown. Each
 * chart replaces any earlier frame window, and that frame's back and exit signals lead to Back and
 * Shutdown. The form is owned outright. The frame is watched through a QPointer, so a frame
 * destroyed elsewhere reads as null.
 */
#include "gui/app/Startup.h"

#include "gui/app/InstanceGuard.h"
#include "gui/result/MDI.h"
#include "gui/common/Platform.h"
#include "gui/app/UpdatePrompt.h"
#include "core/chart/ComputeChart.h"
#include "gui/result/frmDisplay.h"
#include "gui/input/frmMain.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace tarameru {

QString NoSunriseNotice()
{
    return QStringLiteral("The Sun does not rise or set at this place on one of the days around the birth. "
                          "Sunrise is taken as six hours before local noon.");
}

TarameruApp::TarameruApp(InstanceGuard& instanceGuard, QObject* parent)
    : QObject(parent)
    , guard(instanceGuard)
{
}

TarameruApp::~TarameruApp()
{
    // Deleting through a null QPointer does nothing. A frame passed to deleteLater was cleared
    // from the pointer first, so it is never deleted twice.
    delete frame.data();
}

bool TarameruApp::Start()
{
    if (!guard.TryAcquire()) {
        CurrentPlatform().ShowMessage(nullptr, QStringLiteral("Application is already running"),
                                      MessageIcon::Information);
        Shutdown();
        return false;
    }
    ShowUpdatePrompt();
    form = std::make_unique<frmMain>();
    connect(form.get(), &frmMain::closed, this, &TarameruApp::Shutdown);
    connect(form.get(), &frmMain::chartRequested, this, &TarameruApp::ShowChart);
    form->show();
    return true;
}

frmMain* TarameruApp::InputForm() const
{
    return form.get();
}

MDI* TarameruApp::Frame() const
{
    return frame.data();
}

void TarameruApp::ShowChart(const BirthData& birth)
{
    const ChartResult chart = ComputeChart(birth);
    const auto& substituted = chart.substitutedSunTimes;
    // The notice comes before the new frame is built, over the input form while it is still
    // visible.
    if (std::any_of(substituted.begin(), substituted.end(), [](bool flag) { return flag; }))
        CurrentPlatform().ShowMessage(form.get(), NoSunriseNotice(), MessageIcon::Information);

    // Both windows are built afresh for every chart.
    DiscardFrame();
    auto* next = new MDI;
    next->Display()->ShowChart(chart);
    connect(next, &MDI::backRequested, this, &TarameruApp::Back);
    connect(next, &MDI::exitRequested, this, &TarameruApp::Shutdown);
    frame = next;
    if (form)
        form->hide();
    next->showMaximized();
}

void TarameruApp::Back()
{
    DiscardFrame();
    if (form)
        form->show();
}

void TarameruApp::DiscardFrame()
{
    if (!frame)
        return;
    // Back is a click inside the frame: the frame goes once that click has been handled.
    frame->disconnect(this);
    frame->hide();
    frame->deleteLater();
    // Cleared at once, so Frame() reads null even before the deferred deletion runs.
    frame = nullptr;
}

void TarameruApp::Shutdown()
{
    // Stops a nested call, such as one that reaches here again while the windows are being closed.
    if (shuttingDown)
        return;
    shuttingDown = true;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->close();
    }
    QCoreApplication::quit();
    shuttingDown = false;
}

} // namespace tarameru
