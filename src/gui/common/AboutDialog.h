#pragma once
// The about box: the program's title, what a Bhava Lagna is, and links to the maker's
// full-branding page and main site. Shown modally by the Help menus.
#include <QDialog>

namespace tarameru {

class Platform;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // The links open their pages through `platform`, which outlives the dialog.
    explicit AboutDialog(Platform& platform, QWidget* parent = nullptr);
};

// Shows the about box modally over `parent` (through the platform's dialog seam) and returns when
// it is closed; the box is destroyed then.
void showAboutBox(Platform& platform, QWidget* parent);

} // namespace tarameru
