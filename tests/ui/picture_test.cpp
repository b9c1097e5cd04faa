/*
 * Checks line drawing, clipped copying, repaint requests and put-off loading by reading pixels
 * back from the resulting images. The line and copy tests work on bare Picture objects, the canvas
 * test draws out of a PictureSet and records what its listener is told, and the last test loads
 * files from a temporary working directory. Each test builds its own objects, so no picture state
 * passes between them. Rectangles are given as left, top, right, bottom with the right and bottom
 * edges left out, and the expected pixels rely on that.
 */
#include "platform/picture.h"

#include <vector>

#include <gtest/gtest.h>

#include "picture_folder.h"
#include "platform/board_canvas.h"
#include "platform/picture_set.h"

namespace dromly {
namespace {

constexpr Colour kBlue{0, 0, 255};
// kBlue as QImage::pixel returns it: qRgb sets alpha to 255, so plain equality works on an opaque
// image.
const QRgb kBlueRgb = qRgb(0, 0, 255);

// Scans row by row, left to right, so the result is ordered by y and then x; an expected list must
// be in that order to compare equal.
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
    // The start is drawn and the end is not, whichever way the line runs: from x = 9 back to 3
    // sets 9 down to 4. Equal ends therefore set nothing.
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
        // The cases may list pixels in any order; this puts them in the scan order of BluePixels.
        std::sort(expected.begin(), expected.end(), byRow);
        EXPECT_EQ(found, expected) << "line (" << c.from.x << "," << c.from.y << ") to (" << c.to.x
                                   << "," << c.to.y << ")";
    }
}

TEST(PictureLine, LeavesPixelsOutsideThePictureAlone) {
    Picture picture(10, 10);
    picture.DrawLine({-3, 5}, {3, 5}, kBlue);
    // The line covers x = -3 to 2, and only 0, 1 and 2 lie inside.
    EXPECT_EQ(BluePixels(picture).size(), 3u);
}

TEST(PictureCopy, CopiesOneToOneAndClipsAtTheEdges) {
    Picture from(20, 20), into(30, 30);
    QImage source(20, 20, QImage::Format_RGB32);
    // Each pixel's red and green hold its own x and y, so a copied pixel tells where it came from.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) source.setPixel(x, y, qRgb(x, y, 7));
    from.Replace(source);
    into.CopyRect(from, {5, 6, 15, 16}, {0, 0, 10, 10});
    EXPECT_EQ(into.image().pixel(0, 0), qRgb(5, 6, 7));
    // The last copied pixel is 9 past the source corner (5, 6), which is (14, 15); (10, 10) is
    // already outside and keeps a new picture's white.
    EXPECT_EQ(into.image().pixel(9, 9), qRgb(14, 15, 7));
    EXPECT_EQ(into.image().pixel(10, 10), qRgb(255, 255, 255));

    into.CopyRect(from, {0, 0, 20, 20}, {25, 25, 45, 45});  // mostly beyond the picture
    // Clipping must not shift the source: 29 - 25 = 4, so source pixel (4, 4) lands here.
    EXPECT_EQ(into.image().pixel(29, 29), qRgb(4, 4, 7));
}

TEST(PictureCopy, SaysWhetherAnyPixelChanged) {
    Picture from(20, 20), into(30, 30);
    QImage source(20, 20, QImage::Format_RGB32);
    source.fill(qRgb(1, 2, 3));
    from.Replace(source);
    EXPECT_TRUE(into.CopyRect(from, {0, 0, 10, 10}, {0, 0, 10, 10}));
    EXPECT_FALSE(into.CopyRect(from, {0, 0, 10, 10}, {0, 0, 10, 10})) << "the same pixels again";
    // A comparison that stopped short of the row's end would miss this single difference.
    source.setPixel(9, 9, qRgb(4, 5, 6));  // the last pixel of the copy's last row
    from.Replace(source);
    EXPECT_TRUE(into.CopyRect(from, {0, 0, 10, 10}, {0, 0, 10, 10}));
    EXPECT_EQ(into.image().pixel(9, 9), qRgb(4, 5, 6));
    EXPECT_FALSE(into.CopyRect(from, {0, 0, 20, 20}, {30, 30, 50, 50})) << "wholly beyond";
}

// The score row is drawn whole at every tick; only the digits that change
// need reach the screen.
TEST(BoardCanvasDamage, OnlyACopyThatChangesPixelsAsksForARepaint) {
    struct Areas final : BoardDamageListener {
        std::vector<Rect> told;
        // Declared before the canvas that is given its address, so it outlives it.
        void BoardChanged(Rect area) override { told.push_back(area); }
    } areas;
    PictureSet pictures;
    BoardCanvas canvas(pictures, &areas);
    QImage digits(132, 20, QImage::Format_RGB32);
    digits.fill(qRgb(200, 0, 0));
    pictures[PictureId::ScoreDigits].Replace(digits);
    const Rect digit{0, 0, 12, 20}, place{663, 113, 675, 133};
    canvas.DrawOnBoard(PictureId::ScoreDigits, digit, place);
    canvas.DrawOnBoard(PictureId::ScoreDigits, digit, place);
    // The second, identical draw adds no rectangle; the assertion also guards the indexing below.
    ASSERT_EQ(areas.told.size(), 1u);
    EXPECT_EQ(areas.told[0].left, place.left);
    EXPECT_EQ(areas.told[0].bottom, place.bottom);
}

// A picture whose loading is put off: its file is checked at once, read only
// when asked, and a picture loaded in between is never replaced by it.
TEST(PictureSetPutOff, ChecksAtOnceReadsWhenAskedAndGivesWayToALoadInBetween) {
    // Makes its directory current, so the bare file names below resolve there; it must live until
    // the last load.
    const test::PictureFolder folder;
    folder.Write("spoilt.bmp", QByteArray("not a picture"));
    PictureSet pictures;
    QString problem;
    EXPECT_FALSE(pictures.LoadLater(PictureId::DogStrip, "spoilt.bmp", &problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_TRUE(pictures.PutOffFile(PictureId::DogStrip).empty());

    // Emptied so that the later check proves neither successful call wrote a problem.
    problem.clear();
    ASSERT_TRUE(pictures.LoadLater(PictureId::DogStrip, "inu.bmp", &problem));
    ASSERT_TRUE(pictures.LoadLater(PictureId::ClownStrip, "piero.bmp", &problem));
    EXPECT_TRUE(problem.isEmpty());
    EXPECT_FALSE(pictures[PictureId::DogStrip].HoldsPixels());
    EXPECT_EQ(pictures.PutOffFile(PictureId::DogStrip), "inu.bmp");
    ASSERT_TRUE(pictures.LoadPutOff(PictureId::DogStrip, &problem));
    EXPECT_EQ(pictures[PictureId::DogStrip].image().pixel(0, 0), test::DogFrameColour(0));
    EXPECT_TRUE(pictures.PutOffFile(PictureId::DogStrip).empty());

    ASSERT_TRUE(pictures.Load(PictureId::ClownStrip, "inu.bmp", &problem));
    // The load in between cancelled "piero.bmp": this succeeds with nothing to read, and the strip
    // keeps the colour and width from "inu.bmp".
    EXPECT_TRUE(pictures.LoadPutOff(PictureId::ClownStrip, &problem));
    EXPECT_EQ(pictures[PictureId::ClownStrip].image().pixel(0, 0), test::DogFrameColour(0));
    EXPECT_EQ(pictures[PictureId::ClownStrip].width(), 192);
}

}  // namespace
}  // namespace dromly
