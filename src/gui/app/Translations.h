#pragma once
// The translations of the windows. Every catalogue translations/tarameru_<language>.ts is compiled
// by the build into tarameru_<language>.qm and embedded in the program under ":/i18n"
// (src/gui/CMakeLists.txt); adding a catalogue file is all a new language needs.
#include <QLocale>
#include <QString>

class QTranslator;

namespace tarameru {

// The folder of the embedded catalogues.
QString catalogueFolder();

// Loads the program's catalogue for `locale` into `translator`, trying the locale's languages in
// order of preference (hi_IN, then hi). False when the program has none of them: the windows then
// show their English source texts.
bool loadProgramCatalogue(QTranslator& translator, const QLocale& locale);

// Loads Qt's own catalogue for `locale` (the standard buttons of message boxes: Yes, No, OK) from
// the system's Qt translations folder; false when it is not installed.
bool loadQtCatalogue(QTranslator& translator, const QLocale& locale);

} // namespace tarameru
