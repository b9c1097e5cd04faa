// The main window made fullscreen on a 1920 x 1080 screen: the game at twice
// its size (the largest whole scale that fits), centred on a plain surround,
// shown from the pictures' copies of twice the resolution; presses name the
// game's own pixels; leaving restores the normal window exactly.
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "backing_store_image.h"
#include "data_files.h"
#include "game/geometry.h"
#include "pixel_pattern.h"
#include "side_fixture.h"
#include "ui/main/board_surface.h"
#include "ui/main/stage_fit.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

TEST(StageFit, TheLargestWholeScaleThatFitsCentred) {
    const QSize game(759, 495);
    const struct {
        QSize window;
        int scale;
        QPoint origin;
    } cases[] = {
        {{759, 495}, 1, {0, 0}},        // the normal window
        {{1280, 1024}, 1, {260, 264}},  // too small for twice the size
        {{1920, 1080}, 2, {201, 45}},
        {{1518, 990}, 2, {0, 0}},      // exactly twice
        {{1517, 990}, 1, {379, 247}},  // a pixel short of it
        {{3840, 2160}, 4, {402, 90}},
        {{700, 400}, 1, {0, 0}},  // smaller than the game: at the corner
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        const StageFit fit = FitStage(c.window, game);
        EXPECT_EQ(fit.scale, c.scale);
        EXPECT_EQ(fit.origin, c.origin);
    }
}

class Fullscreen : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
        ASSERT_EQ(form1.devicePixelRatioF(), 1);
        form1.show();
        ASSERT_TRUE(WaitUntil([this] { return !form1.Timer2.isActive(); }, 2000));
    }
    void EnterFullscreen() {
        form1.showFullScreen();
        ASSERT_TRUE(WaitUntil([this] { return form1.size() == QSize(1920, 1080); }, 2000));
    }
    void Start() {
        QTest::mouseClick(form1.Button1, Qt::LeftButton);
        ASSERT_TRUE(form1.PaintBox1->isEnabled());
    }
    // A press at `device` of the board surface, handed to the window as the
    // window system's presses are.
    void PressAt(QPoint device) {
        const QPointF at = form1.PaintBox1->mapTo(&form1, device);
        QMouseEvent press(QEvent::MouseButtonPress, at, form1.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form1.windowHandle(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, form1.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form1.windowHandle(), &release);
    }
    std::vector<int> EmptyCells() {
        std::vector<int> cells;
        for (int cell = 1; cell <= kCells; ++cell)
            if (form1.game().Board[cell] == kEmpty) cells.push_back(cell);
        return cells;
    }

    const QPoint origin{201, 45};
    const QImage background = PixelPattern(1518, 988);
    RecordingReporter reporter;
    PictureFolder folder;
    bool written = (folder.Write("bord-5@2x.bmp", art::AsBmp(background)), true);
    TForm1 form1{&reporter};
};

TEST_F(Fullscreen, TheGameIsCentredAtTwiceItsSizeOnAPlainSurround) {
    const QRect start = form1.Button1->geometry();
    EnterFullscreen();
    EXPECT_EQ(form1.PaintBox1->geometry(), QRect(origin, QSize(1518, 988)));
    EXPECT_EQ(form1.Button1->geometry(), QRect(origin + start.topLeft() * 2, start.size() * 2));
    const QImage shown = form1.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(1920, 1080));
    const QRgb surround = shown.pixel(0, 0);
    EXPECT_LT(qGray(surround), 40) << "the surround is not dark";
    for (const QPoint at :
         {QPoint(200, 500), QPoint(1719, 500), QPoint(960, 44), QPoint(960, 1035)})
        EXPECT_EQ(shown.pixel(at), surround) << at.x() << "," << at.y();

    // After Start, which reads the background again, every empty cell shows
    // the double copy pixel for pixel.
    Start();
    const QImage board = form1.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int compared = 0;
    for (int cell : EmptyCells()) {
        const QRect square(CellX(cell) * 2, CellY(cell) * 2, 80, 80);
        ASSERT_TRUE(board.copy(square) == background.copy(square)) << "cell " << cell;
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

TEST_F(Fullscreen, APressOnACellsLastDevicePixelLaysThePieceInThatCell) {
    EnterFullscreen();
    Start();
    const std::vector<int> empty = EmptyCells();
    ASSERT_GE(empty.size(), 2u);
    // The last device pixel of one cell, the first of another: both theirs.
    for (const auto& [cell, at] :
         {std::pair{empty[0],
                    QPoint((CellX(empty[0]) + 40) * 2 - 1, (CellY(empty[0]) + 40) * 2 - 1)},
          std::pair{empty[1], QPoint(CellX(empty[1]) * 2, CellY(empty[1]) * 2)}}) {
        const int piece = form1.game().NextPieces[1];
        PressAt(at);
        EXPECT_EQ(form1.game().Board[cell], piece) << "cell " << cell;
    }
}

TEST_F(Fullscreen, LeavingRestoresTheNormalWindowWithWhatWasLaidMeanwhile) {
    const QRect start = form1.Button1->geometry();
    EnterFullscreen();
    Start();
    const int cell = EmptyCells().front();
    PressAt(QPoint(CellX(cell) * 2 + 41, CellY(cell) * 2 + 41));
    ASSERT_NE(form1.game().Board[cell], kEmpty);

    form1.showNormal();
    ASSERT_TRUE(WaitUntil([this] { return form1.size() == QSize(759, 495); }, 2000));
    EXPECT_EQ(form1.PaintBox1->geometry(), QRect(0, 0, 759, 494));
    EXPECT_EQ(form1.Button1->geometry(), start);
    // The normal window shows BackBuffer, drawn on all along, as it is.
    const QImage board = form1.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage held = form1.pictures()[PictureId::BackBuffer].image();
    held.setDevicePixelRatio(1);
    EXPECT_TRUE(board == held.convertToFormat(QImage::Format_RGB32));
}

// The water's ticks in fullscreen are copied 1:1 from the pictures held at
// twice the size, to their place on the surround: as a repaint shows them,
// before any event is handled.
TEST_F(Fullscreen, WaterTicksReachTheScreenAsARepaintShowsThem) {
    EnterFullscreen();
    Start();
    QMetaObject::invokeMethod(&form1.Timer1, "timeout");
    form1.Timer2.setInterval(3'600'000);  // only the test's own ticks
    std::string first;
    const auto differing = [&] {
        const QImage whole =
            form1.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return DifferingInStore(*form1.PaintBox1, whole, form1.PaintBox1->rect(), 1, &first);
    };
    ASSERT_TRUE(WaitUntil([&] { return differing() == 0; }, 2000)) << "Start's repaint";

    const std::int64_t before = form1.PaintBox1->PixelsShownStraight();
    for (int tick = 0; tick < 5; ++tick) QMetaObject::invokeMethod(&form1.Timer2, "timeout");
    EXPECT_GT(form1.PaintBox1->PixelsShownStraight(), before);
    EXPECT_EQ(differing(), 0) << "first at " << first;
}

// Fullscreen on a 3840 x 2160 screen of ratio 2: the game at twice its
// size again, four device pixels a game pixel, from the double copies, each of
// whose pixels is a square of two by two, as sharp as at ratio 2 in the
// normal window.
TEST(DenseFullscreen, EachPixelOfTheDoubleCopyIsASquareOfTheScreens) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
    RecordingReporter reporter;
    PictureFolder folder;
    const QImage background = PixelPattern(1518, 988);
    folder.Write("bord-5@2x.bmp", art::AsBmp(background));
    TForm1 form1{&reporter};
    ASSERT_EQ(form1.devicePixelRatioF(), 2);
    form1.show();
    ASSERT_TRUE(WaitUntil([&] { return !form1.Timer2.isActive(); }, 2000));
    form1.showFullScreen();
    ASSERT_TRUE(WaitUntil([&] { return form1.size() == QSize(1920, 1080); }, 2000));
    QTest::mouseClick(form1.Button1, Qt::LeftButton);
    ASSERT_TRUE(form1.PaintBox1->isEnabled());

    const QImage board = form1.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(board.size(), QSize(1518, 988) * 2);
    int compared = 0;
    for (int cell = 1; cell <= kCells; ++cell) {
        if (form1.game().Board[cell] != kEmpty) continue;
        const QRect held(CellX(cell) * 2, CellY(cell) * 2, 80, 80);
        const QRect shown(held.topLeft() * 2, held.size() * 2);
        ASSERT_TRUE(board.copy(shown) == background.copy(held).scaled(shown.size()))
            << "cell " << cell;
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace dromly::test
