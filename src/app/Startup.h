#pragma once
// The program from start to end: the single-instance test, the update prompt, the input form,
// and the shutdown routine that closes every window and ends the process.
#include <QObject>

#include <functional>
#include <memory>

namespace tarameru {

class InstanceGuard;
class frmMain;
struct BirthData;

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

    // What follows a passing calculate command: the chart and its window.
    void SetChartHandler(std::function<void(const BirthData&)> handler);

    // Closes every window that is open, one by one, and ends the event loop. No questions asked,
    // nothing saved.
    void Shutdown();

private:
    InstanceGuard& guard;
    std::unique_ptr<frmMain> form;
    std::function<void(const BirthData&)> chartHandler;
    bool shuttingDown = false;
};

} // namespace tarameru
