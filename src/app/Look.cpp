/*
 * Gives the program's windows their shared look: a Verdana font builder, a palette of fixed
 * colours applied to one window, and a label that underlines itself and acts as a clickable link.
 * ApplyTarameruLook sets the palette, background fill and font on the window it is given, and Qt's
 * palette and font propagation carries them down to that window's children.
 */
#include "app/Look.h"

#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

namespace tarameru {

QFont VerdanaFont(double pointSize, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    // The SansSerif hint lets Qt fall back to some sans-serif family where Verdana is not
    // installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void ApplyTarameruLook(QWidget& window)
{
    QPalette palette = window.palette();
    // Only the Active and Inactive groups get the full set of colours; the Disabled group gets
    // only the window background and keeps the style's own text and button colours.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, kBackgroundGrey);
        palette.setColor(group, QPalette::WindowText, kOliveYellow);
        palette.setColor(group, QPalette::Button, kButtonFace);
        palette.setColor(group, QPalette::ButtonText, Qt::black);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, kBackgroundGrey);
    window.setPalette(palette);
    // Without auto fill the widget does not paint the Window colour behind itself, and the grey
    // would not show.
    window.setAutoFillBackground(true);
    window.setFont(VerdanaFont());
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Emits only when the left button is released inside the label, so a press dragged off the
    // label and released outside does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace tarameru
