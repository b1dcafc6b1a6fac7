#include "gui/app/Application.h"

#include "core/chart/ComputeChart.h"
#include "core/format/ChartTexts.h"
#include "gui/app/InstanceGuard.h"
#include "gui/app/Translations.h"
#include "gui/app/UpdatePrompt.h"
#include "gui/common/Platform.h"
#include "gui/input/BirthForm.h"
#include "gui/result/ChartWindow.h"
#include "gui/result/ResultFrame.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <algorithm>

namespace tarameru {

QString noSunriseNotice()
{
    return Application::tr("The Sun does not rise or set at this place on one of the days around the birth. "
                           "Sunrise is taken as six hours before local noon.");
}

Application::Application(Platform& platform, InstanceGuard& instanceGuard, const QLocale& locale, QObject* parent)
    : QObject(parent)
    , platform(platform)
    , guard(instanceGuard)
    , locale(locale)
{
}

Application::~Application()
{
    delete shownFrame.data();
    form.reset();
    if (programInstalled)
        QCoreApplication::removeTranslator(&programTranslator);
    if (qtInstalled)
        QCoreApplication::removeTranslator(&qtTranslator);
}

bool Application::start()
{
    if (!programFound) {
        programFound = loadProgramCatalogue(programTranslator, locale);
        // An empty catalogue (English) is not installed: Qt refuses it, and it would change nothing.
        if (programFound && !programTranslator.isEmpty())
            programInstalled = QCoreApplication::installTranslator(&programTranslator);
    }
    if (!qtInstalled && loadQtCatalogue(qtTranslator, locale))
        qtInstalled = QCoreApplication::installTranslator(&qtTranslator);

    if (!guard.tryAcquire()) {
        platform.showMessage(nullptr, tr("Application is already running"), MessageIcon::Information);
        shutdown();
        return false;
    }
    if (const std::optional<LockProblem> problem = guard.lockProblem()) {
        platform.showMessage(nullptr,
                             tr("A second copy of the program cannot be prevented: the lock file %1 cannot be "
                                "created (%2).")
                                 .arg(QDir::toNativeSeparators(problem->path), problem->reason),
                             MessageIcon::Information);
    }
    showUpdatePrompt(platform);
    form = std::make_unique<BirthForm>(platform);
    connect(form.get(), &BirthForm::closed, this, &Application::shutdown);
    connect(form.get(), &BirthForm::chartRequested, this, &Application::showChart);
    form->show();
    return true;
}

BirthForm* Application::birthForm() const
{
    return form.get();
}

bool Application::hasCatalogue() const
{
    return programFound;
}

ResultFrame* Application::frame() const
{
    return shownFrame.data();
}

void Application::showChart(const BirthData& birth)
{
    const Chart chart = ComputeChart(birth);
    const auto& substituted = chart.substitutedSunTimes;
    if (std::any_of(substituted.begin(), substituted.end(), [](bool flag) { return flag; }))
        platform.showMessage(form.get(), noSunriseNotice(), MessageIcon::Information);

    // Both windows are built afresh for every chart.
    discardFrame();
    auto* next = new ResultFrame(platform);
    next->chartWindow()->showChart(FormatChart(chart, birth));
    connect(next, &ResultFrame::backRequested, this, &Application::backToForm);
    connect(next, &ResultFrame::exitRequested, this, &Application::shutdown);
    shownFrame = next;
    if (form)
        form->hide();
    next->showMaximized();
}

void Application::backToForm()
{
    discardFrame();
    if (form)
        form->show();
}

void Application::discardFrame()
{
    if (!shownFrame)
        return;
    // Back is a click inside the frame: the frame goes once that click has been handled.
    shownFrame->disconnect(this);
    shownFrame->hide();
    shownFrame->deleteLater();
    shownFrame = nullptr;
}

void Application::shutdown()
{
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
