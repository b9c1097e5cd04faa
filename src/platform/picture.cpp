#include "picture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace dromly {

Picture::Picture(int width, int height, int scale)
    : width_(width), height_(height), scale_(scale) {}

const QImage& Picture::image() const {
    if (image_.isNull() && width_ > 0 && height_ > 0) {
        image_ = QImage(width_ * scale_, height_ * scale_, QImage::Format_RGB32);
        image_.fill(Qt::white);
        image_.setDevicePixelRatio(scale_);
    }
    return image_;
}

QImage& Picture::pixels() {
    image();
    return image_;
}

void Picture::Replace(QImage image, int scale) {
    scale_ = scale;
    image_ = image.convertToFormat(QImage::Format_RGB32);
    if (scale != 1 && qRound(image.devicePixelRatio()) != scale)
        image_ =
            image_.scaled(image_.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    image_.setDevicePixelRatio(scale);
    width_ = image_.width() / scale;
    height_ = image_.height() / scale;
}

bool Picture::CopyRect(const Picture& from, Rect source, Rect dest) {
    if (from.scale_ != scale_) return false;  // never scaled; the picture set keeps one scale
    const QImage& in = from.image();
    QImage& out = pixels();
    const int s = scale_;
    source = {source.left * s, source.top * s, source.right * s, source.bottom * s};
    dest = {dest.left * s, dest.top * s, dest.right * s, dest.bottom * s};
    int width = std::min(source.width(), dest.width());
    int height = std::min(source.height(), dest.height());
    int sx = source.left, sy = source.top, dx = dest.left, dy = dest.top;
    // Clip against both pictures, moving source and destination together.
    const int skipX = std::max({0, -sx, -dx});
    const int skipY = std::max({0, -sy, -dy});
    sx += skipX, dx += skipX, width -= skipX;
    sy += skipY, dy += skipY, height -= skipY;
    width = std::min({width, in.width() - sx, out.width() - dx});
    height = std::min({height, in.height() - sy, out.height() - dy});
    if (width <= 0 || height <= 0) return false;
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    // One detach check for the whole copy, not one per row: a water tick
    // copies six digits of twenty rows each.
    const qsizetype inStride = in.bytesPerLine(), outStride = out.bytesPerLine();
    // Destination first: should it detach, a copy within one picture then reads the detached
    // pixels.
    uchar* to = out.bits() + dy * outStride + dx * qsizetype(sizeof(QRgb));
    const uchar* at = in.constBits() + sy * inStride + sx * qsizetype(sizeof(QRgb));
    // A row that already holds the source's pixels is left alone: most of a
    // score row's digits are the ones it showed.
    bool changed = false;
    for (int row = 0; row < height; ++row, at += inStride, to += outStride) {
        if (std::memcmp(to, at, rowBytes) == 0) continue;
        std::memmove(to, at, rowBytes);
        changed = true;
    }
    return changed;
}

// One of the game's pixels: a square of scale × scale held pixels.
void Picture::Plot(int x, int y, QRgb pixel) {
    QImage& out = pixels();
    for (int row = y * scale_; row < (y + 1) * scale_; ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(row));
        for (int column = x * scale_; column < (x + 1) * scale_; ++column) line[column] = pixel;
    }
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
        if (x >= 0 && y >= 0 && x < width() && y < height()) Plot(x, y, pixel);
        const int before = error;
        if (before > -deltaX) error -= deltaY, x += stepX;
        if (before < deltaY) error += deltaX, y += stepY;
    }
}

}  // namespace dromly
