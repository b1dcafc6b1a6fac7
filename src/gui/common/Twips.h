#pragma once
// Window positions are designed in twips (1440 per inch); at 96 dots per inch 15 twips are one
// pixel. Qt scales pixels on denser screens.
#include <QRect>

namespace tarameru {

// Twips to pixels at 96 dots per inch, rounded to the nearest pixel.
constexpr int twipsToPixels(int twips)
{
    return (twips + 7) / 15;
}

// A rectangle given in twips (left, top, width, height), in pixels.
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace tarameru
