#pragma once
// Pictures for a window's device pixel ratio: the code-drawn ones painted at
// it, the loaded ones shown 1:1 when they were made for it and otherwise
// scaled to it once.

#include <functional>

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QWidget>

class QLabel;

namespace dromly {

// A blank picture of `logical` size for painting at `ratio` in the game's
// own coordinates; at ratio 1 it is an ordinary picture of that size.
QImage ImageAtRatio(QSize logical, double ratio);
QPixmap PixmapAtRatio(QSize logical, double ratio);

// `picture` for a label at `ratio`: as it is when its own ratio is that one;
// a picture of ratio 1 on a screen of a whole ratio doubled (trebled …) pixel
// for pixel, like the board; anything else scaled smoothly, once.
QPixmap PixmapForRatio(const QImage& picture, double ratio);

// Calls `repaint` whenever `window` comes to show at another device pixel
// ratio than the one its pictures were painted at (moved to another screen,
// or shown first on another screen than the one it was made for).
void WatchPixelRatio(QWidget& window, std::function<void()> repaint);

// A label at `place` in `window` (its top-left) showing what `paint` draws
// for the window's ratio, painted again whenever that ratio changes.
QLabel* PaintedPictureLabel(QWidget& window, QRect place, std::function<QImage(double)> paint);

}  // namespace dromly
