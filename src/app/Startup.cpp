/*
 * Runs the program from start to end. Start first asks the instance guard; only when the guard is
 * acquired does it show the update prompt and then create and show the input form. The form's
 * closed signal leads to Shutdown, and its chart requests go to whatever handler SetChartHandler
 * last stored.
 */
#include "app/Startup.h"

#include "app/InstanceGuard.h"
#include "app/Platform.h"
#include "app/UpdatePrompt.h"
#include "input/widgets/frmMain.h"

#include <QApplication>
#include <QWidget>

namespace tarameru {

TarameruApp::TarameruApp(InstanceGuard& instanceGuard, QObject* parent)
    : QObject(parent)
    , guard(instanceGuard)
{
}

TarameruApp::~TarameruApp() = default;

bool TarameruApp::Start()
{
    if (!guard.TryAcquire()) {
        CurrentPlatform().ShowMessage(nullptr, QStringLiteral("Application is already running"),
                                      MessageIcon::Information);
        // Shutdown runs here even though no form exists yet, so any window that is already open is
        // closed and the event loop is told to end.
        Shutdown();
        return false;
    }
    ShowUpdatePrompt();
    form = std::make_unique<frmMain>();
    connect(form.get(), &frmMain::closed, this, &TarameruApp::Shutdown);
    connect(form.get(), &frmMain::chartRequested, this, [this](const BirthData& birth) {
        // A chart request that arrives before a handler is set is dropped.
        if (chartHandler)
            chartHandler(birth);
    });
    form->show();
    return true;
}

frmMain* TarameruApp::InputForm() const
{
    return form.get();
}

void TarameruApp::SetChartHandler(std::function<void(const BirthData&)> handler)
{
    chartHandler = std::move(handler);
}

void TarameruApp::Shutdown()
{
    // The flag stops re-entry: closing the input form can emit its closed signal, which calls
    // Shutdown again while the loop below is still running.
    if (shuttingDown)
        return;
    shuttingDown = true;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->close();
    }
    QCoreApplication::quit();
    // Cleared again so that a later call shuts down once more.
    shuttingDown = false;
}

} // namespace tarameru
