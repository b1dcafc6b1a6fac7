#pragma once
// The about box: the program's title, what a Bhava Lagna is, and links to the maker's
// full-branding page and main site. Shown modally by the Help menus.
#include <QDialog>
#include <QIcon>

class QMenu;
class QMenuBar;

namespace tarameru {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
};

// Shows the about box modally over `parent` (through the platform's dialog seam) and returns when
// it is closed; the box is destroyed then.
void ShowAboutBox(QWidget* parent);

// The caption of the program's windows.
QString ProgramCaption();

// The program's picture as a window icon: a square chart of twelve cells with the Bhava Lagna's
// mark.
QIcon ProgramIcon();

// Adds the Help menu that both main windows carry: Online Help, Visit Us Online, Check for
// Software Update and About Software (shown over `owner`), each entry named for tests.
QMenu* AddHelpMenu(QMenuBar* bar, QWidget* owner);

} // namespace tarameru
