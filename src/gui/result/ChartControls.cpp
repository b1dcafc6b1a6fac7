/*
 * Implements the result window's small controls: the font fitting search, a text box that empties
 * the clipboard after each edit and mouse event, a label that keeps its last lines in view, and
 * the grid outline shapes.
 */
#include "gui/result/ChartControls.h"

#include "gui/common/Platform.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace tarameru {

// Measures inside a box of the given width but 2^20 pixels tall, so the height test decides alone.
// With an 8-point font and a 5.5-point minimum, it tries 8, 7.5, 7, 6.5, 6 and 5.5. A font set in
// pixels (point size not positive) starts at the minimum.
QFont fittingFont(const QFont& font, const QString& text, QSize box, qreal minPointSize)
{
    QFont candidate = font;
    const qreal largest = font.pointSizeF() > 0 ? font.pointSizeF() : minPointSize;
    for (qreal size = largest; size >= minPointSize; size -= 0.5) {
        candidate.setPointSizeF(size);
        const QRect needed = QFontMetrics(candidate).boundingRect(QRect(0, 0, box.width(), 1 << 20),
                                                                  Qt::AlignLeft | Qt::AlignTop, text);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            return candidate;
    }
    // Also reached when the starting size is already below the minimum, since the loop then never
    // runs.
    candidate.setPointSizeF(minPointSize);
    return candidate;
}

PredictionBox::PredictionBox(Platform& platform, QWidget* parent)
    : QPlainTextEdit(parent)
    , platform(platform)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Movements without a pressed button count as well.
    viewport()->setMouseTracking(true);
    // textChanged also fires on setPlainText, so filling the box clears the clipboard too.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { this->platform.clearClipboard(); });
}

void PredictionBox::mousePressEvent(QMouseEvent* event)
{
    QPlainTextEdit::mousePressEvent(event);
    platform.clearClipboard();
}

void PredictionBox::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    platform.clearClipboard();
}

void PredictionBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    platform.clearClipboard();
}

void PredictionBox::mouseMoveEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    platform.clearClipboard();
}

MarkerLabel::MarkerLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Measures the whole text without limit. When it is taller than the label, it draws into a
// rectangle of that height whose bottom is the label's bottom, so the top lines fall above the
// widget and are clipped. For example, with a height of 14 and 42 needed, drawing starts at y =
// -28.
void MarkerLabel::paintEvent(QPaintEvent* event)
{
    constexpr int kRoomy = 1 << 20;
    const QRect needed =
        fontMetrics().boundingRect(QRect(0, 0, kRoomy, kRoomy), Qt::AlignLeft | Qt::AlignTop, text());
    if (needed.height() <= height()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, height() - needed.height(), width(), needed.height()), Qt::AlignLeft | Qt::AlignTop,
                     text());
}

ChartShape::ChartShape(Kind shapeKind, QWidget* parent) : QWidget(parent), kind(shapeKind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

// A Line is a filled rectangle, so its thickness is its geometry's height or width.
void ChartShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::WindowText);
    if (kind == Kind::Line) {
        painter.fillRect(rect(), colour);
        return;
    }
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    // Shrunk by one pixel on the right and bottom so the one-pixel outline stays inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tarameru
