#pragma once
// Small controls of the result window: a prediction text box that keeps the clipboard empty, the
// marker label of a sign cell and the outline shapes of the chart grid; and the layout helper that
// shrinks a label's font until its text fits.
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

namespace tarameru {

class Platform;

// The largest size, in steps of half a point from `font`'s own size down to `minPointSize`, at
// which `text` laid out line by line (no wrapping; "\n" breaks lines) fits in `box`. When even
// the smallest size does not fit, the smallest size.
QFont fittingFont(const QFont& font, const QString& text, QSize box, qreal minPointSize);

// A multi-line prediction text box with a vertical scroll bar. Any change of its text and every
// mouse press, release, double click and movement over it (with or without a button held) empty
// the system clipboard through the platform seam, so that its texts are not copied elsewhere.
// The clipboard is emptied after the box has handled the event, so that a selection the box has
// just made cannot stay behind on it.
class PredictionBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    // `platform` outlives the box.
    explicit PredictionBox(Platform& platform, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Platform& platform;
};

// The marker label of a sign cell: transparent, so that only the text of its markers shows.
// When its lines are more than its height holds, it shows the last ones, drawn up from its bottom
// edge, so that the last marker stays in view.
class MarkerLabel final : public QLabel {
    Q_OBJECT
public:
    explicit MarkerLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An outline drawn over the chart: a rectangle or a single horizontal or vertical line, one pixel
// wide, in the widget's foreground colour. It takes no mouse input.
class ChartShape final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Line };
    ChartShape(Kind kind, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind;
};

} // namespace tarameru
