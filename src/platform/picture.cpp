#include "picture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace dromly {

Picture::Picture(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

void Picture::Replace(QImage image) {
    image_ = image.convertToFormat(QImage::Format_RGB32);
}

void Picture::CopyRect(const Picture& from, Rect source, Rect dest) {
    int width = std::min(source.width(), dest.width());
    int height = std::min(source.height(), dest.height());
    int sx = source.left, sy = source.top, dx = dest.left, dy = dest.top;
    // Clip against both pictures, moving source and destination together.
    const int skipX = std::max({0, -sx, -dx});
    const int skipY = std::max({0, -sy, -dy});
    sx += skipX, dx += skipX, width -= skipX;
    sy += skipY, dy += skipY, height -= skipY;
    width = std::min({width, from.width() - sx, this->width() - dx});
    height = std::min({height, from.height() - sy, this->height() - dy});
    if (width <= 0 || height <= 0) return;
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    // One detach check for the whole copy, not one per row: a water tick
    // copies six digits of twenty rows each.
    const qsizetype inStride = from.image_.bytesPerLine(), outStride = image_.bytesPerLine();
    // Destination first: should it detach, a copy within one picture then reads the detached
    // pixels.
    uchar* out = image_.bits() + dy * outStride + dx * qsizetype(sizeof(QRgb));
    const uchar* in = from.image_.constBits() + sy * inStride + sx * qsizetype(sizeof(QRgb));
    for (int row = 0; row < height; ++row, in += inStride, out += outStride)
        std::memmove(out, in, rowBytes);
}

void Picture::DrawLine(Point from, Point to, Colour colour) {
    const QRgb pixel = qRgb(colour.red, colour.green, colour.blue);
    const int deltaX = std::abs(to.x - from.x), deltaY = std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1, stepY = from.y < to.y ? 1 : -1;
    const int steps = std::max(deltaX, deltaY);
    int x = from.x, y = from.y;
    // Bresenham along the major axis; the last step, onto `to`, is not drawn.
    int error = (deltaX > deltaY ? deltaX : -deltaY) / 2;
    for (int i = 0; i < steps; ++i) {
        if (x >= 0 && y >= 0 && x < width() && y < height())
            reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = pixel;
        const int before = error;
        if (before > -deltaX) error -= deltaY, x += stepX;
        if (before < deltaY) error += deltaX, y += stepY;
    }
}

}  // namespace dromly
