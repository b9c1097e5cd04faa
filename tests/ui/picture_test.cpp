#include "platform/picture.h"

#include <vector>

#include <gtest/gtest.h>

namespace dromly {
namespace {

constexpr Colour kBlue{0, 0, 255};
const QRgb kBlueRgb = qRgb(0, 0, 255);

std::vector<Point> BluePixels(const Picture& picture) {
    std::vector<Point> found;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.image().pixel(x, y) == kBlueRgb) found.push_back({x, y});
    return found;
}

TEST(PictureLine, SetsThePixelsOfALineToWithoutItsEnd) {
    struct Case {
        Point from, to;
        std::vector<Point> pixels;
    };
    const Case cases[] = {
        {{3, 17}, {3, 23}, {{3, 17}, {3, 18}, {3, 19}, {3, 20}, {3, 21}, {3, 22}}},
        {{22, 5}, {28, 5}, {{22, 5}, {23, 5}, {24, 5}, {25, 5}, {26, 5}, {27, 5}}},
        {{9, 9}, {3, 9}, {{4, 9}, {5, 9}, {6, 9}, {7, 9}, {8, 9}, {9, 9}}},
        {{4, 4}, {4, 4}, {}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
    };
    for (const Case& c : cases) {
        Picture picture(40, 40);
        picture.DrawLine(c.from, c.to, kBlue);
        std::vector<Point> found = BluePixels(picture);
        std::vector<Point> expected = c.pixels;
        auto byRow = [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
        std::sort(expected.begin(), expected.end(), byRow);
        EXPECT_EQ(found, expected) << "line (" << c.from.x << "," << c.from.y << ") to (" << c.to.x
                                   << "," << c.to.y << ")";
    }
}

TEST(PictureLine, LeavesPixelsOutsideThePictureAlone) {
    Picture picture(10, 10);
    picture.DrawLine({-3, 5}, {3, 5}, kBlue);
    EXPECT_EQ(BluePixels(picture).size(), 3u);
}

TEST(PictureCopy, CopiesOneToOneAndClipsAtTheEdges) {
    Picture from(20, 20), into(30, 30);
    QImage source(20, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) source.setPixel(x, y, qRgb(x, y, 7));
    from.Replace(source);
    into.CopyRect(from, {5, 6, 15, 16}, {0, 0, 10, 10});
    EXPECT_EQ(into.image().pixel(0, 0), qRgb(5, 6, 7));
    EXPECT_EQ(into.image().pixel(9, 9), qRgb(14, 15, 7));
    EXPECT_EQ(into.image().pixel(10, 10), qRgb(255, 255, 255));

    into.CopyRect(from, {0, 0, 20, 20}, {25, 25, 45, 45});  // mostly beyond the picture
    EXPECT_EQ(into.image().pixel(29, 29), qRgb(4, 4, 7));
}

}  // namespace
}  // namespace dromly
