#pragma once
// The program from start to end: the single-instance test, the update prompt, the input form,
// the chart shown in a fresh frame window for every calculation, Back to the form, and the
// shutdown routine that closes every window and ends the process.
//
// The application object is the root of the windows: it is handed the platform seam (message
// boxes, dialogs, browser, clipboard, settings, today's date) and passes it to every window it
// builds, and it installs the translation of the windows for the user's language.
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTranslator>

#include <memory>

namespace tarameru {

class BirthForm;
class InstanceGuard;
class Platform;
class ResultFrame;
struct BirthData;

// What the user is told, with the information icon, before a chart for which the Sun did not
// rise or set on one of the three days around the birth (sunrise and sunset then stand six hours
// of hour angle from the Sun's transit).
QString noSunriseNotice();

class Application : public QObject {
    Q_OBJECT
public:
    // `platform` and `guard` outlive the application object. `locale` chooses the language of the
    // windows (the system's by default).
    Application(Platform& platform, InstanceGuard& guard, const QLocale& locale = QLocale::system(),
                QObject* parent = nullptr);
    ~Application() override;

    // Runs the start-up sequence. Installs the translation for the locale (English, the source
    // language, needs none). When another copy runs, shows "Application is already running",
    // runs the shutdown routine and returns false; otherwise says once why a second copy cannot
    // be prevented when no lock could be made, shows the update prompt when it is due, then the
    // input form, and returns true.
    bool start();

    // Whether start() found a catalogue of the program for the locale. (The English one holds no
    // translations: the English texts are the sources.)
    bool hasCatalogue() const;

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
    bool shuttingDown = false;
};

} // namespace tarameru
