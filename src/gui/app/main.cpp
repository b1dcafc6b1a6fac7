// Tarameru: finds and describes a person's Bhava Lagna.
#include "gui/app/InstanceGuard.h"
#include "gui/app/Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    tarameru::LockFileInstanceGuard guard(tarameru::DefaultInstanceLockPath());
    tarameru::TarameruApp program(guard);
    if (!program.Start())
        return 0;
    return QApplication::exec();
}
