/*
 * Holds the application's two windows, the birth form and the result frame, together with the
 * translation catalogues they are shown in. start picks the language, checks that no other copy is
 * running, then builds and connects the form. The form's chartRequested signal leads to showChart,
 * which builds a new frame and hides the form; the frame's back request returns to the form.
 * setLanguage rebuilds whichever windows exist. Every path that ends the program goes through
 * shutdown.
 */
#include "gui/app/Application.h"

#include "core/chart/ComputeChart.h"
#include "core/format/ChartTexts.h"
#include "gui/app/InstanceGuard.h"
#include "gui/app/Translations.h"
#include "gui/app/UpdatePrompt.h"
#include "gui/common/Platform.h"
#include "gui/common/WindowLanguage.h"
#include "gui/input/BirthForm.h"
#include "gui/result/ChartWindow.h"
#include "gui/result/ResultFrame.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <algorithm>

namespace tarameru {

QString languageSettingsSection()
{
    return QStringLiteral("Settings");
}

QString languageSettingsKey()
{
    return QStringLiteral("Language");
}

QString noSunriseNotice()
{
    return Application::tr("The Sun does not rise or set at this place on one of the days around the birth. "
                           "Sunrise is taken as six hours before local noon.");
}

// platform and instanceGuard are held by reference, so both must outlive the Application.
Application::Application(Platform& platform, InstanceGuard& instanceGuard, const QLocale& locale, QObject* parent)
    : QObject(parent)
    , platform(platform)
    , guard(instanceGuard)
    , locale(locale)
{
}

// The frame is deleted at once rather than through deleteLater, and only the translators this
// object actually installed are removed.
Application::~Application()
{
    delete shownFrame.data();
    form.reset();
    if (programInstalled)
        QCoreApplication::removeTranslator(&programTranslator);
    if (qtInstalled)
        QCoreApplication::removeTranslator(&qtTranslator);
}

// Any catalogues installed earlier are removed first; each flag stays true only if its removal
// failed. programFound is set even for an empty catalogue, and hasCatalogue reports it.
void Application::installCatalogues(const QLocale& language)
{
    if (programInstalled)
        programInstalled = !QCoreApplication::removeTranslator(&programTranslator);
    if (qtInstalled)
        qtInstalled = !QCoreApplication::removeTranslator(&qtTranslator);
    programFound = loadProgramCatalogue(programTranslator, language);
    // An empty catalogue (English) is not installed: Qt refuses it, and it would change nothing.
    if (programFound && !programTranslator.isEmpty())
        programInstalled = QCoreApplication::installTranslator(&programTranslator);
    if (loadQtCatalogue(qtTranslator, language))
        qtInstalled = QCoreApplication::installTranslator(&qtTranslator);
}

// A saved language is used only if FindLanguage knows it, otherwise the given locale. Catalogues
// go in before any message, so the messages below are already translated.
bool Application::start()
{
    const QString picked = platform.readSetting(languageSettingsSection(), languageSettingsKey()).toString();
    installCatalogues(FindLanguage(picked.toStdString()) ? QLocale(picked) : locale);

    // When the guard cannot be acquired, the program shuts down and start returns false before any
    // window exists.
    if (!guard.tryAcquire()) {
        platform.showMessage(nullptr, tr("Application is already running"), MessageIcon::Information);
        shutdown();
        return false;
    }
    // A lock problem is only reported; start goes on and shows the form.
    if (const std::optional<LockProblem> problem = guard.lockProblem()) {
        platform.showMessage(nullptr,
                             tr("A second copy of the program cannot be prevented: the lock file %1 cannot be "
                                "created (%2).")
                                 .arg(QDir::toNativeSeparators(problem->path), problem->reason),
                             MessageIcon::Information);
    }
    showUpdatePrompt(platform);
    form = std::make_unique<BirthForm>(platform);
    connectForm();
    form->show();
    return true;
}

void Application::connectForm()
{
    connect(form.get(), &BirthForm::closed, this, &Application::shutdown);
    connect(form.get(), &BirthForm::chartRequested, this, &Application::showChart);
    connect(form.get(), &BirthForm::languageChosen, this, &Application::setLanguage);
}

void Application::connectFrame(ResultFrame& next)
{
    connect(&next, &ResultFrame::backRequested, this, &Application::backToForm);
    connect(&next, &ResultFrame::exitRequested, this, &Application::shutdown);
    connect(&next, &ResultFrame::languageChosen, this, &Application::setLanguage);
}

void Application::setLanguage(const QString& code)
{
    // An unknown code, or the language already in use, changes nothing: no setting is written and
    // no window is rebuilt.
    if (!FindLanguage(code.toStdString()) || code == windowLanguageCode())
        return;
    platform.writeSetting(languageSettingsSection(), languageSettingsKey(), code);
    installCatalogues(QLocale(code));

    // The windows are built again in the new language; the old ones go once the menu click that
    // chose it has been handled.
    if (form) {
        // The replacement form takes over the old form's control state, position and visibility.
        // The old one is disconnected first, so its signals no longer reach this object before it
        // is deleted.
        auto next = std::make_unique<BirthForm>(platform);
        copyControlState(*form, *next);
        const bool visible = form->isVisible();
        next->move(form->pos());
        BirthForm* old = form.release();
        old->disconnect(this);
        old->hide();
        old->deleteLater();
        form = std::move(next);
        connectForm();
        if (visible)
            form->show();
    }
    // The frame is rebuilt from the stored chart texts, so nothing is recomputed; with no chart
    // shown, no frame is built.
    if (shownFrame && shownChart) {
        auto* next = new ResultFrame(platform);
        next->chartWindow()->showChart(*shownChart);
        copyControlState(*shownFrame, *next);
        connectFrame(*next);
        discardFrame();
        shownFrame = next;
        next->showMaximized();
    }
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
    // The notice appears once if any of the chart's sun times was substituted, whatever their
    // number.
    if (std::any_of(substituted.begin(), substituted.end(), [](bool flag) { return flag; }))
        platform.showMessage(form.get(), noSunriseNotice(), MessageIcon::Information);

    // Both windows are built afresh for every chart.
    discardFrame();
    auto* next = new ResultFrame(platform);
    const ChartTexts texts = FormatChart(chart, birth);
    next->chartWindow()->showChart(texts);
    connectFrame(*next);
    shownFrame = next;
    // The formatted texts are kept so that setLanguage can rebuild the frame.
    shownChart = texts;
    if (form)
        form->hide();
    next->showMaximized();
}

void Application::backToForm()
{
    discardFrame();
    shownChart.reset();
    if (form)
        form->show();
}

void Application::discardFrame()
{
    // With no frame shown, this does nothing, so both backToForm and showChart may call it
    // unconditionally.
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
    // Closing the form emits closed, which calls shutdown again; the flag stops that nested call.
    // quit only asks the event loop to exit, so the flag is cleared afterwards.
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
