// Tarameru: finds and describes a person's Bhava Lagna.
#include "gui/app/Application.h"
#include "gui/app/InstanceGuard.h"
#include "gui/common/Platform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The desktop seam and the instance lock live as long as every window.
    tarameru::QtPlatform platform;
    tarameru::LockFileInstanceGuard guard(tarameru::defaultInstanceLockPath());
    tarameru::Application program(platform, guard);
    if (!program.start())
        return 0;
    return QApplication::exec();
}
