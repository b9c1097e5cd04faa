#pragma once
// A picture whose every pixel differs from its neighbours: a board moved,
// scaled or left out anywhere shows; only a 1:1 copy shows it unchanged.

#include <QImage>

namespace dromly::test {

inline QImage PixelPattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x * 3 + y * 11) % 256));
    return image;
}

}  // namespace dromly::test
