#include "gui/common/ProgramInfo.h"

#include <QCoreApplication>

#ifndef TARAMERU_VERSION_MAJOR_MINOR
#error "the build defines TARAMERU_VERSION_MAJOR_MINOR (src/gui/CMakeLists.txt)"
#endif

namespace tarameru {

QString applicationTitle()
{
    return QStringLiteral("Tarameru");
}

QString programVersion()
{
    return QStringLiteral(TARAMERU_VERSION_MAJOR_MINOR);
}

QString programCaption()
{
    //: The caption of the windows: the program's name and its version (%1, e.g. 1.15).
    return QCoreApplication::translate("ProgramInfo", "Tarameru v%1").arg(programVersion());
}

} // namespace tarameru
