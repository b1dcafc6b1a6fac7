#pragma once
// The language the windows are shown in, and View ▸ Language, where the user picks it.
//
// The windows' language is the language of the program's catalogue that is installed: each
// catalogue translates the text "en" of the context "Language" into its own code (as Qt's own
// catalogues name their layout direction), so the windows, the chart's words and the sign table of
// the details tab cannot disagree. Without a catalogue the windows are English.
//
// Choosing a language takes effect at once: the application installs its catalogue and builds the
// windows again, with the values the user had entered (copyControlState).
#include "core/content/Languages.h"

#include <QString>

#include <functional>

class QMenu;
class QMenuBar;
class QWidget;

namespace tarameru {

// The code of the installed catalogue's language: "en", "hi".
QString windowLanguageCode();

// The language of the windows, English when the installed catalogue names none of Languages().
const Language& windowLanguage();

// The View menu of a menu bar (objectName "mnuView"): the one there, or a new one placed before the
// Help menu (or last, when there is none).
QMenu* viewMenu(QMenuBar& bar);

// Adds View ▸ Language (mnuLanguage) with one checkable entry per language, named in that
// language (mnuLanguage_en, mnuLanguage_hi), the windows' language checked. Choosing another
// language calls `choose` with its code; `owner` keeps the connections.
QMenu* addLanguageMenu(QMenuBar& bar, QWidget& owner, std::function<void(const QString&)> choose);

// Copies what the user entered or picked in `from` into the controls of `to` with the same
// objectName: the texts of entry boxes, the rows of lists, the ticks of check boxes and options, the
// current tabs. Controls without a twin are left as they are.
void copyControlState(const QWidget& from, QWidget& to);

} // namespace tarameru
