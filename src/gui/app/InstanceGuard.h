#pragma once
// The single-instance rule: only one copy of the program runs at a time for a user.
//
// LockFileInstanceGuard holds a lock file in the user's runtime folder for the life of the
// process. The lock records the holder's process id, program name and host, and the holder keeps
// an flock(2) on it. Another copy is taken to run only when the lock names a running copy of this
// program on this host, or when a process still holds its flock. Every other lock is taken over:
// one whose holder is gone (killed or crashed), one that is empty, garbled or unreadable, one
// written on another host. The lock never expires by age while its holder runs.
//
// When no lock can be made at all (the folder is not writable, or missing), the program runs
// anyway, unguarded, and lockProblem() says why.
#include <QLockFile>
#include <QString>

#include <optional>

namespace tarameru {

// Why no lock could be made: the lock file and the system's reason, e.g. "Permission denied".
struct LockProblem {
    QString path;
    QString reason;
};

class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // True when this process may run: it holds the lock, or no lock can be made at all (then
    // lockProblem() says why). False when another copy holds it.
    virtual bool tryAcquire() = 0;
    // After tryAcquire() gave true: set when the program runs without a lock.
    virtual std::optional<LockProblem> lockProblem() const { return std::nullopt; }
};

class LockFileInstanceGuard final : public InstanceGuard {
public:
    explicit LockFileInstanceGuard(const QString& lockPath);
    bool tryAcquire() override;
    std::optional<LockProblem> lockProblem() const override { return problem; }

private:
    // The lock file names a running copy of this program on this host.
    bool namesRunningCopy() const;
    // Removes a lock that names no running copy, unless a process still holds its flock.
    bool takeOver() const;

    QString path;
    QLockFile lock;
    std::optional<LockProblem> problem;
};

// The lock file of the program for the current user: "<runtime folder>/<application name>.lock".
QString defaultInstanceLockPath();

} // namespace tarameru
