#pragma once
// A picture of the game: 32-bit pixels, copied 1:1 and drawn on with a pen.
// Every coordinate is the game's own (logical) pixel. A picture held at
// scale 2, for a screen of twice the density, keeps 2 × 2 pixels for each of
// them; its copies and lines are still 1:1, pixel for pixel, at that scale.

#include <QImage>

#include "game/host.h"

namespace dromly {

class Picture {
public:
    Picture() = default;
    Picture(int width, int height, int scale = 1);

    // The pixels as held, with the scale as their device pixel ratio.
    const QImage& image() const;
    int scale() const { return scale_; }
    // Whether its pixels are made: false while it is blank, never drawn on nor shown.
    bool HoldsPixels() const { return !image_.isNull(); }
    int width() const { return width_; }
    int height() const { return height_; }
    // Takes `image` as the picture: one of `scale` × the picture's size, or
    // one of the game's size, which is then doubled pixel for pixel.
    void Replace(QImage image, int scale = 1);

    // Copies `source` of `from` onto `dest` (same size) of this picture; the
    // parts that fall outside either picture are left out. Both pictures are
    // held at the same scale. Says whether any pixel changed.
    bool CopyRect(const Picture& from, Rect source, Rect dest);
    // A classic line-to: the pixels from `from` towards `to`, without `to`'s own.
    void DrawLine(Point from, Point to, Colour colour);

private:
    void Plot(int x, int y, QRgb pixel);
    QImage& pixels();

    // A picture made at its size stays blank, without pixels, until it is
    // drawn on or shown: most are replaced by their files first.
    mutable QImage image_;
    int width_ = 0, height_ = 0;
    int scale_ = 1;
};

}  // namespace dromly
