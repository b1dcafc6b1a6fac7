#pragma once
// The program from start to end: the single-instance test, the update prompt, the input form,
// the chart shown in a fresh frame window for every calculation, Back to the form, and the
// shutdown routine that closes every window and ends the process.
//
// The application object is the root of the windows: it is handed the platform seam (message
// boxes, dialogs, browser, clipboard, settings, today's date) and passes it to every window it
// builds, and it installs the translation of the windows for the user's language.
#include "core/base/Records.h"
#include "core/format/ChartTexts.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTranslator>

#include <memory>
#include <optional>

namespace tarameru {

class BirthForm;
class InstanceGuard;
class Platform;
class ResultFrame;

// The setting that keeps the language the user picked in View ▸ Language (its code, "hi"), section
// and key of the platform's settings store.
QString languageSettingsSection();
QString languageSettingsKey();

// What the user is told, with the information icon, before a chart for which the Sun did not
// rise or set on one of the three days around the birth (sunrise and sunset then stand six hours
// of hour angle from the Sun's transit).
QString noSunriseNotice();

class Application : public QObject {
    Q_OBJECT
public:
    // `platform` and `guard` outlive the application object. The windows are shown in the language
    // the user last picked in View ▸ Language, kept in the platform's settings; before any pick, in
    // the language of `locale` (the system's by default) when the program has a catalogue for it,
    // else in English.
    Application(Platform& platform, InstanceGuard& guard, const QLocale& locale = QLocale::system(),
                QObject* parent = nullptr);
    ~Application() override;

    // Runs the start-up sequence. Installs the translation of the windows' language (English, the source
    // language, needs none). When another copy runs, shows "Application is already running",
    // runs the shutdown routine and returns false; otherwise says once why a second copy cannot
    // be prevented when no lock could be made, shows the update prompt when it is due, then the
    // input form, and returns true.
    bool start();

    // Whether start() found a catalogue of the program for the language. (The English one holds no
    // translations: the English texts are the sources.)
    bool hasCatalogue() const;

    // View ▸ Language: shows the windows in the language of `code` ("en", "hi") at once and keeps
    // the choice for the next start. The input form and the frame window are built again in the
    // new language, with the values the user entered, the chart shown and its current tab. An
    // unknown code or the language already shown changes nothing.
    void setLanguage(const QString& code);

    // The input form once started; null before start or when another copy runs.
    BirthForm* birthForm() const;
    // The frame window while a chart is shown; null before the first calculation and after Back.
    ResultFrame* frame() const;

    // The end of the calculate command, once the form's checks passed: computes the chart, tells
    // the user when a sunrise or sunset had to be stood in for, fills a fresh result window in a
    // fresh frame window, hides the input form and shows the frame maximised.
    void showChart(const BirthData& birth);

    // Back: destroys the frame window with the result window in it and shows the input form,
    // which still holds every value the user entered.
    void backToForm();

    // Closes every window that is open, one by one, and ends the event loop. No questions asked,
    // nothing saved.
    void shutdown();

private:
    void discardFrame();
    // Installs the program's and Qt's catalogues for `language` in place of the ones installed.
    void installCatalogues(const QLocale& language);
    void connectForm();
    void connectFrame(ResultFrame& next);

    Platform& platform;
    InstanceGuard& guard;
    QLocale locale;
    QTranslator programTranslator; // the windows' texts
    QTranslator qtTranslator;      // Qt's own (the buttons of message boxes)
    bool programFound = false;
    bool programInstalled = false;
    bool qtInstalled = false;
    std::unique_ptr<BirthForm> form;
    QPointer<ResultFrame> shownFrame;
    std::optional<ChartTexts> shownChart; // the texts of the frame's chart, for a change of language
    bool shuttingDown = false;
};

} // namespace tarameru
