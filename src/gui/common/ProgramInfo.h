#pragma once
// The program's name and version as the windows show them. The version is the project's
// (PROJECT_VERSION in the top-level CMakeLists.txt), shown as major.minor.
#include <QString>

namespace tarameru {

// The title of every message box: "Tarameru".
QString applicationTitle();

// The version as shown: "1.15".
QString programVersion();

// The caption of the program's windows and the about box's title: "Tarameru v1.15".
QString programCaption();

} // namespace tarameru
