#include "gui/app/InstanceGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace tarameru {

LockFileInstanceGuard::LockFileInstanceGuard(const QString& lockPath)
    : lock(lockPath)
{
    // 0: a lock is stale only when its holder is gone, never because it is old.
    lock.setStaleLockTime(0);
}

bool LockFileInstanceGuard::tryAcquire()
{
    return lock.isLocked() || lock.tryLock(0);
}

QString defaultInstanceLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QCoreApplication::applicationName() + QStringLiteral(".lock"));
}

} // namespace tarameru
