#pragma once
// A picture of the game: 32-bit pixels, copied 1:1 and drawn on with a pen.

#include <QImage>

#include "game/host.h"

namespace dromly {

class Picture {
public:
    Picture() = default;
    Picture(int width, int height);

    const QImage& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    void Replace(QImage image);

    // Copies `source` of `from` onto `dest` (same size) of this picture; the
    // parts that fall outside either picture are left out.
    void CopyRect(const Picture& from, Rect source, Rect dest);
    // A classic line-to: the pixels from `from` towards `to`, without `to`'s own.
    void DrawLine(Point from, Point to, Colour colour);

private:
    QImage image_;
};

}  // namespace dromly
