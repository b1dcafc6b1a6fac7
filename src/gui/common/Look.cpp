/*
 * Supplies the program's font and colours. applyLook writes the shared colours into a window's
 * palette for the active and inactive groups, sets the Verdana font, and gives a main window's
 * menu bar its own lighter palette.
 */
#include "gui/common/Look.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

namespace tarameru {

QFont verdanaFont(double pointSize, bool bold)
{
    // The style hint lets font matching fall back to a sans-serif family when Verdana is missing.
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void applyLook(QWidget& window)
{
    QPalette palette = window.palette();
    // Only the Active and Inactive groups are set here, so disabled widgets keep the inherited
    // colours except for the window background set below.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, kBackgroundGrey);
        palette.setColor(group, QPalette::WindowText, kOliveYellow);
        palette.setColor(group, QPalette::Button, kButtonFace);
        palette.setColor(group, QPalette::ButtonText, Qt::black);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    // Keeps the dark grey background on a disabled window too.
    palette.setColor(QPalette::Disabled, QPalette::Window, kBackgroundGrey);
    window.setPalette(palette);
    // Without autoFillBackground the widget would not paint its Window colour itself.
    window.setAutoFillBackground(true);
    window.setFont(verdanaFont());

    // qobject_cast gives null for any widget that is not a QMainWindow, so plain dialogs skip this
    // step; menuBar() creates a bar when the window has none.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(&window)) {
        QMenuBar* bar = mainWindow->menuBar();
        QPalette menus = bar->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            menus.setColor(group, QPalette::Window, kButtonFace);
            menus.setColor(group, QPalette::Button, kButtonFace);
            menus.setColor(group, QPalette::WindowText, Qt::black);
            menus.setColor(group, QPalette::ButtonText, Qt::black);
            menus.setColor(group, QPalette::Text, Qt::black);
        }
        bar->setPalette(menus);
        bar->setAutoFillBackground(true);
    }
}

} // namespace tarameru
