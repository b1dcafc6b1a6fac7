/*
 * Makes a QLabel act as a link: it gets a pointing-hand cursor and underlined text, and it emits
 * clicked on a left-button release.
 */
#include "gui/common/LinkLabel.h"

#include <QMouseEvent>

namespace tarameru {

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
    // Emits only when the release lands inside the label, so dragging off it before letting go
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace tarameru
