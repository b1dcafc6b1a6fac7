#pragma once
// The program from start to end: the single-instance test, the update prompt, the input form,
// the chart shown in a fresh frame window for every calculation, Back to the form, and the
// shutdown routine that closes every window and ends the process.
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace tarameru {

class InstanceGuard;
class MDI;
class frmMain;
struct BirthData;

// What the user is told, with the information icon, before a chart for which the Sun did not
// rise or set on one of the three days around the birth (sunrise and sunset then stand six hours
// of hour angle from the Sun's transit).
QString NoSunriseNotice();

class TarameruApp : public QObject {
    Q_OBJECT
public:
    explicit TarameruApp(InstanceGuard& guard, QObject* parent = nullptr);
    ~TarameruApp() override;

    // Runs the start-up sequence. When another copy runs, shows "Application is already running",
    // runs the shutdown routine and returns false; otherwise shows the update prompt when it is
    // due, then the input form, and returns true.
    bool Start();

    // The input form once started; null before Start or when another copy runs.
    frmMain* InputForm() const;
    // The frame window while a chart is shown; null before the first calculation and after Back.
    MDI* Frame() const;

    // The end of the calculate command, once the form's checks passed: computes the chart, tells
    // the user when a sunrise or sunset had to be stood in for, fills a fresh result window in a
    // fresh frame window, hides the input form and shows the frame maximised.
    void ShowChart(const BirthData& birth);

    // Back: destroys the frame window with the result window in it and shows the input form,
    // which still holds every value the user entered.
    void Back();

    // Closes every window that is open, one by one, and ends the event loop. No questions asked,
    // nothing saved.
    void Shutdown();

private:
    void DiscardFrame();

    InstanceGuard& guard;
    std::unique_ptr<frmMain> form;
    QPointer<MDI> frame;
    bool shuttingDown = false;
};

} // namespace tarameru
