#include "gui/common/Look.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tarameru {

QFont verdanaFont(double pointSize, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

namespace {

// How far an underline reaches below the descent of a line of `text`: the fallback fonts of other
// scripts draw it lower (Lohit Devanagari four pixels below the baseline at 8 points, Verdana one).
int underlineOverhang(const QFont& font, const QString& text)
{
    if (!font.underline())
        return 0;
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    qreal below = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        below = std::max(below, run.rawFont().underlinePosition() + run.rawFont().lineThickness());
    return below > line.descent() ? int(std::ceil(below - line.descent())) + 1 : 0;
}

bool textFits(const QLabel& label)
{
    // Laid out as the label draws it, with the line heights of the fallback fonts that the
    // script needs (Devanagari lines are taller than the Latin font says).
    const QRect room = label.contentsRect();
    const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect needed = QFontMetrics(label.font()).boundingRect(room, flags, label.text());
    return needed.width() <= room.width() &&
           needed.height() + underlineOverhang(label.font(), label.text()) <= room.height();
}

} // namespace

void shrinkLabelsToFit(QWidget& window, double smallestPoints)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        QFont font = label->font();
        while (!textFits(*label) && font.pointSizeF() - 0.5 >= smallestPoints) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
            label->setFont(font);
        }
    }
}

void applyLook(QWidget& window)
{
    QPalette palette = window.palette();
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
    window.setAutoFillBackground(true);
    window.setFont(verdanaFont());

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
