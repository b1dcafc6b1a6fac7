#pragma once
// The single-instance rule: only one copy of the program runs at a time for a user.
//
// LockFileInstanceGuard holds a lock file in the user's runtime folder for the life of the
// process. The lock records the holder's process id; a lock whose holder is no longer running
// (a copy that was killed or crashed) is stale and is taken over, so it never blocks the next
// start. The lock never expires by age while its holder runs.
#include <QLockFile>
#include <QString>

namespace tarameru {

class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // True when this process is now the only running copy; false when another copy holds it.
    virtual bool tryAcquire() = 0;
};

class LockFileInstanceGuard final : public InstanceGuard {
public:
    explicit LockFileInstanceGuard(const QString& lockPath);
    bool tryAcquire() override;

private:
    QLockFile lock;
};

// The lock file of the program for the current user: "<runtime folder>/<application name>.lock".
QString defaultInstanceLockPath();

} // namespace tarameru
