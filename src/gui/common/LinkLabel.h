#pragma once
// A label that opens something on a single click: pointing-hand cursor, underlined text.
#include <QLabel>

namespace tarameru {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tarameru
