#include "gui/app/InstanceGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tarameru {

namespace {

// The system's reason why no file can be created in the folder of `path`.
QString CreateFailureReason(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const QByteArray file = QFile::encodeName(path);
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    ::unlink(file.constData());
    return QStringLiteral("unknown error");
}

// Process `pid` runs the program `program` (a file name, as QLockFile records it). A process
// whose program cannot be read (another user's) counts as running it.
bool ProcessRuns(qint64 pid, const QString& program)
{
    if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
        return false;
    const QString executable = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return executable.isEmpty() || QFileInfo(executable).fileName() == QFileInfo(program).fileName();
}

} // namespace

LockFileInstanceGuard::LockFileInstanceGuard(const QString& lockPath)
    : path(lockPath)
    , lock(lockPath)
{
    // 0: a lock is stale only when its holder is gone, never because it is old.
    lock.setStaleLockTime(0);
}

bool LockFileInstanceGuard::tryAcquire()
{
    problem.reset();
    if (lock.isLocked() || lock.tryLock(0))
        return true;
    if (lock.error() == QLockFile::LockFailedError) {
        // QLockFile has already removed a lock whose holder is gone or runs another program.
        if (namesRunningCopy() || !takeOver())
            return false;
        if (lock.tryLock(0))
            return true;
        if (lock.error() == QLockFile::LockFailedError) // a copy that started in between
            return false;
    }
    problem = LockProblem{path, CreateFailureReason(path)};
    return true;
}

bool LockFileInstanceGuard::namesRunningCopy() const
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (!lock.getLockInfo(&pid, &host, &program))
        return false; // empty, garbled or unreadable
    const bool thisHost = host.isEmpty() || host == QSysInfo::machineHostName();
    return thisHost && ProcessRuns(pid, program);
}

bool LockFileInstanceGuard::takeOver() const
{
    const QByteArray file = QFile::encodeName(path);
    const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) // unreadable: nothing tells that it is in use
        return errno == ENOENT || ::unlink(file.constData()) == 0;
    // A running holder keeps an flock on its lock file, whatever the file says.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool removed = free && ::unlink(file.constData()) == 0;
    ::close(fd);
    return removed;
}

QString defaultInstanceLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QCoreApplication::applicationName() + QStringLiteral(".lock"));
}

} // namespace tarameru
