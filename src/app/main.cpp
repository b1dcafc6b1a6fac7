// Tarameru: finds and describes a person's Bhava Lagna.
#include "app/InstanceGuard.h"
#include "app/Startup.h"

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
