#pragma once
// The Help menu that both main windows carry: Online Help, Visit Us Online, Check for Software
// Update and About Software (the about box, shown over the window), each entry named for tests
// (mnuOnline, mnuVisit, mnuUpdate, mnuAbout).
class QMenu;
class QMenuBar;
class QWidget;

namespace tarameru {

class Platform;

// Adds the menu to `bar`; its entries act for `owner` through `platform`, which outlives the menu.
QMenu* addHelpMenu(QMenuBar& bar, QWidget& owner, Platform& platform);

} // namespace tarameru
