#pragma once
// The program's picture: a square chart of twelve cells with the Bhava Lagna's mark "BL" in its
// centre, drawn in the program's colours.
#include <QIcon>
#include <QPixmap>

namespace tarameru {

// The picture at 48 × 48 pixels.
QPixmap programPixmap();

// The picture as a window icon.
QIcon programIcon();

} // namespace tarameru
