/*
 * Paints the program's 48-pixel picture: an olive-yellow grid on background grey, then a
 * bright-yellow mark in the open centre panel. programIcon wraps the same pixmap as a QIcon.
 */
#include "gui/common/ProgramIcon.h"

#include "gui/common/Look.h"

#include <QPainter>

namespace tarameru {

QPixmap programPixmap()
{
    constexpr int size = 48;
    QPixmap pixmap(size, size);
    pixmap.fill(kBackgroundGrey);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kOliveYellow, 2));
    // The 3-pixel inset keeps the 2-pixel pen inside the pixmap, so the square is 42 × 42.
    const QRectF square(3, 3, size - 6, size - 6);
    painter.drawRect(square);
    // step is 10.5 pixels, a quarter of the side, which gives three inner lines each way.
    const double step = square.width() / 4;
    // For i = 1 and 3 the lines cross the whole square, but the middle line (i = 2) stops after
    // one step, so the inner 2 × 2 cells stay one panel and the twelve border cells stay separate.
    for (int i = 1; i < 4; ++i) {
        painter.drawLine(QPointF(square.left() + i * step, square.top()),
                         QPointF(square.left() + i * step, square.top() + (i == 2 ? step : square.height())));
        painter.drawLine(QPointF(square.left(), square.top() + i * step),
                         QPointF(square.left() + (i == 2 ? step : square.width()), square.top() + i * step));
    }
    // The centre of the chart is one empty panel: redraw its inside plainly.
    painter.fillRect(QRectF(square.left() + step + 1.5, square.top() + step + 1.5, 2 * step - 3, 2 * step - 3),
                     kBackgroundGrey);
    // The text is centred in the 21 × 21 centre panel, which runs from step to 3 × step on both
    // axes.
    painter.setPen(kBrightYellow);
    painter.setFont(verdanaFont(7, true));
    painter.drawText(QRectF(square.left() + step, square.top() + step, 2 * step, 2 * step), Qt::AlignCenter,
                     QStringLiteral("BL"));
    return pixmap;
}

QIcon programIcon()
{
    return QIcon(programPixmap());
}

} // namespace tarameru
