#pragma once
// Runs the application's event loop around an action that should end the application.
#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <functional>

namespace tarameru::testing {

// Runs the event loop until the application quits; false when it did not within five seconds
// or quit with an error.
inline bool runUntilQuit(const std::function<void()>& action)
{
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);
    QTimer::singleShot(0, action);
    const int code = QCoreApplication::exec();
    return !timedOut && code == 0;
}

} // namespace tarameru::testing
