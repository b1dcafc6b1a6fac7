#pragma once
// The look shared by the program's windows: dark grey backgrounds, olive-yellow text, the Verdana
// font (the system substitutes a font with the same metrics, or DejaVu Sans, where Verdana is not
// installed), light grey buttons and white entry fields.
#include <QColor>
#include <QFont>

class QWidget;

namespace tarameru {

inline constexpr QColor kBackgroundGrey{64, 64, 64};
inline constexpr QColor kOliveYellow{192, 192, 0};
inline constexpr QColor kBrightYellow{255, 255, 0};
inline constexpr QColor kButtonFace{224, 224, 224};

// Verdana at the given size in points.
QFont verdanaFont(double pointSize = 8.0, bool bold = false);

// Sets the palette and font of a window; its children inherit them. A main window's menu bar
// and its menus get the light grey face with black text, so that they stay legible.
void applyLook(QWidget& window);

} // namespace tarameru
