// The windows at a device pixel ratio above 1: pictures from their copies of
// twice the resolution, copied 1:1 in device pixels; a press on a cell's last
// device pixel lays the piece in that cell; the water one game pixel wide in
// the channel; the code-drawn pictures painted at the ratio.
#include <cmath>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "backing_store_image.h"
#include "data_files.h"
#include "game/geometry.h"
#include "side_fixture.h"
#include "ui/main/board_surface.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

// A picture in which every device pixel differs from its neighbours, so that
// only a 1:1 copy of it shows it unchanged.
QImage Pattern(int width, int height, int seed) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y,
                qRgb((x * 7 + seed) % 256, (y * 5 + seed) % 256, (x * 3 + y * 11 + seed) % 256));
    return image;
}

QImage Opaque(const QImage& image) {
    QImage copy = image.convertToFormat(QImage::Format_RGB32);
    copy.setDevicePixelRatio(1);
    return copy;
}

// The double copies are written before the windows are made.
struct DoubleCopies {
    explicit DoubleCopies(PictureFolder& folder) {
        folder.Write("bord-5@2x.bmp", art::AsBmp(background));
        folder.Write("go@2x.bmp", art::AsBmp(result));
        folder.Write("pt@2x.bmp", art::AsBmp(Pattern(240, 40, 9)));  // the ordinary size: not used
    }
    QImage background = Pattern(1518, 988, 1);
    QImage result = Pattern(178, 112, 5);
};

// Mean difference per colour channel of two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

double Ratio() {
    return qApp->devicePixelRatio();
}

class DenseScreen : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(Ratio(), 1) << "run with QT_SCALE_FACTOR above 1";
        form1.AttachSideWindows(&form2, &form3, &form4);
        form1.show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form1.Timer2.isActive(); }, 2000));
    }
    int EmptyCell() {
        for (int cell = 1; cell <= kCells; ++cell)
            if (form1.game().Board[cell] == kEmpty) return cell;
        return 0;
    }
    // A press at device pixel `device` (x, y) of the board surface, handed to
    // the window as the window system's are: in logical units, fractional,
    // and found its widget by the toolkit, which rounds the widget's own
    // position on the way.
    void PressAtDevicePixel(QPointF device) {
        const QPointF at = form1.PaintBox1->mapTo(&form1, device / Ratio());
        QMouseEvent press(QEvent::MouseButtonPress, at, form1.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form1.windowHandle(), &press);
    }

    RecordingReporter reporter;
    PictureFolder folder;
    DoubleCopies copies{folder};
    TForm1 form1{&reporter};
    TForm2 form2{form1, [] {}};
    TForm3 form3{form1, [] {}};
    TForm4 form4{form1};
};

TEST_F(DenseScreen, TheWindowIsItsSizeTimesTheRatioInDevicePixels) {
    EXPECT_EQ(form1.size(), QSize(759, 495));
    EXPECT_EQ(form1.windowHandle()->devicePixelRatio(), Ratio());
    if (Ratio() == 2) {
        const QImage grabbed = form1.grab().toImage();
        EXPECT_EQ(grabbed.size(), QSize(1518, 990));
    }
}

TEST_F(DenseScreen, BackBufferIsComposedFromTheDoubleCopyPixelForPixel) {
    const Picture& back = form1.pictures()[PictureId::BackBuffer];
    EXPECT_EQ(back.scale(), 2);
    EXPECT_EQ(back.width(), 759);
    // The score row drawn by the start-up pass aside, it is the double copy itself.
    const QImage held = Opaque(back.image());
    const QRect scoreRow(2 * 663, 2 * 113, 2 * 82, 2 * 20);
    int differing = 0;
    for (int y = 0; y < held.height(); ++y)
        for (int x = 0; x < held.width(); ++x)
            if (!scoreRow.contains(x, y) && held.pixel(x, y) != copies.background.pixel(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_F(DenseScreen, AtRatioTwoTheBoardShowsBackBufferOneToOne) {
    if (Ratio() != 2) GTEST_SKIP() << "only at ratio 2 is nothing scaled";
    form1.PaintBox1->repaint();
    const QImage shown = Opaque(form1.PaintBox1->grab().toImage());
    EXPECT_EQ(shown, Opaque(form1.pictures()[PictureId::BackBuffer].image()));
}

TEST_F(DenseScreen, AtOtherRatiosTheFinishedSurfaceIsScaledOnceSmoothly) {
    if (Ratio() == 2) GTEST_SKIP() << "at ratio 2 nothing is scaled";
    form1.PaintBox1->repaint();
    const QImage shown = Opaque(form1.PaintBox1->grab().toImage());
    EXPECT_EQ(shown.width(), static_cast<int>(std::ceil(759 * Ratio())));
    const QImage expected =
        Opaque(form1.pictures()[PictureId::BackBuffer].image())
            .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(MeanDifference(shown, expected), 6.0);
}

TEST_F(DenseScreen, APressOnACellsLastDevicePixelLaysThePieceInThatCell) {
    QTest::mouseClick(form1.Button1, Qt::LeftButton);  // Start
    ASSERT_TRUE(form1.PaintBox1->isEnabled());
    const int cell = EmptyCell();
    ASSERT_GT(cell, 0);
    const int piece = form1.game().NextPieces[1];
    // The last device pixel whose centre lies in the cell's square.
    const double r = Ratio();
    const QPointF last(std::ceil((CellX(cell) + 40) * r - 0.5) - 1,
                       std::ceil((CellY(cell) + 40) * r - 0.5) - 1);
    PressAtDevicePixel(last);
    EXPECT_EQ(form1.game().Board[cell], piece) << "cell " << cell;
}

TEST_F(DenseScreen, WaterLinesAreOneGamePixelWideInTheDoubleChannel) {
    QTest::mouseClick(form1.Button1, Qt::LeftButton);  // Start
    form1.game().Timer1Timer();
    for (int tick = 0; tick < 5; ++tick) form1.game().Timer2Timer();
    const QImage held = Opaque(form1.pictures()[PictureId::BackBuffer].image());
    const QRgb blue = qRgb(0, 0, 255);
    int bluePixels = 0;
    for (int y = 0; y < held.height(); ++y) {
        for (int x = 0; x < held.width(); ++x) {
            if (held.pixel(x, y) != blue) continue;
            ++bluePixels;
            // Whole 2 × 2 squares, on the game's pixel grid,
            const int left = x & ~1, top = y & ~1;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                ASSERT_EQ(held.pixel(left + d.x(), top + d.y()), blue) << x << "," << y;
            // across the channel's device rows or columns 34..45 of a cell.
            const int inCellX = (x - 2 * 5) % 80, inCellY = (y - 2 * 6) % 80;
            EXPECT_TRUE((inCellX >= 34 && inCellX <= 45) || (inCellY >= 34 && inCellY <= 45))
                << x << "," << y;
        }
    }
    // Six lines across the channel, each six game pixels long.
    EXPECT_EQ(bluePixels, 6 * 6 * 4);
}

TEST_F(DenseScreen, TheResultPictureIsItsDoubleCopy) {
    const QPixmap shown = form1.Image1->pixmap();
    EXPECT_EQ(shown.devicePixelRatio(), Ratio());
    if (Ratio() == 2) {
        EXPECT_EQ(Opaque(shown.toImage()), copies.result);
    }
}

TEST_F(DenseScreen, ACopyOfTheWrongSizeIsPassedOverForTheOrdinaryPicture) {
    const Picture& fixed = form1.pictures()[PictureId::FixedPipeSheet];
    EXPECT_EQ(fixed.scale(), 2);
    EXPECT_EQ(Opaque(fixed.image()).pixel(79, 79), ColourOfFile("pt.bmp"));
    EXPECT_TRUE(reporter.reports.isEmpty());
}

TEST_F(DenseScreen, TheCodeDrawnPicturesArePaintedAtTheRatio) {
    const double r = Ratio();
    const auto expectAtRatio = [r](const QPixmap& picture, QSize logical, const char* what) {
        EXPECT_EQ(picture.devicePixelRatio(), r) << what;
        EXPECT_EQ(picture.size(), QSize(static_cast<int>(std::ceil(logical.width() * r)),
                                        static_cast<int>(std::ceil(logical.height() * r))))
            << what;
    };
    expectAtRatio(form2.Image1->pixmap(), {294, 216}, "difficulty window");
    expectAtRatio(form3.Image1->pixmap(), {237, 197}, "appearance window");
    const QPixmap arrow = form1.BitBtn1->icon().pixmap(QSize(16, 16), r);
    EXPECT_EQ(arrow.devicePixelRatio(), r);
}

// At ratio 2 a water tick's rectangles are copied into the backing store
// straight from BackBuffer, 1:1, there before any event is handled; at a
// ratio it must scale to, they are repainted instead.
TEST_F(DenseScreen, WaterTicksAreCopiedStraightOnlyWhereNothingIsScaled) {
    const QImage& held = form1.pictures()[PictureId::BackBuffer].image();
    std::string first;
    const auto differing = [&] {
        return DifferingInStore(*form1.PaintBox1, Opaque(held), form1.PaintBox1->rect(), 2, &first);
    };
    QTest::mouseClick(form1.Button1, Qt::LeftButton);  // Start
    QMetaObject::invokeMethod(&form1.Timer1, "timeout");
    form1.Timer2.setInterval(3'600'000);  // only the test's own ticks
    if (Ratio() == 2) {
        ASSERT_TRUE(WaitUntil([&] { return differing() == 0; }, 2000));
    }

    const std::int64_t before = form1.PaintBox1->PixelsShownStraight();
    for (int tick = 0; tick < 5; ++tick) QMetaObject::invokeMethod(&form1.Timer2, "timeout");
    if (Ratio() != 2) {
        EXPECT_EQ(form1.PaintBox1->PixelsShownStraight(), before);
        return;
    }
    EXPECT_GT(form1.PaintBox1->PixelsShownStraight(), before);
    EXPECT_EQ(differing(), 0) << "first at " << first;
}

}  // namespace
}  // namespace dromly::test

namespace dromly::test {
namespace {

// The celebration window shows the backdrop as composed at the double scale,
// the clown's first frame pasted at its place.
TEST_F(DenseScreen, TheCelebrationWindowShowsTheBackdropAtTheRatio) {
    form4.show();
    form1.game().Timer3Timer();
    form4.repaint();
    const QImage shown = Opaque(form4.grab().toImage());
    const double r = Ratio();
    EXPECT_EQ(shown.width(), static_cast<int>(std::ceil(382 * r)));
    const QPoint inClown(static_cast<int>((130 + 20) * r), static_cast<int>((115 + 40) * r));
    EXPECT_EQ(shown.pixel(inClown), ClownFrameColour(0));
}

}  // namespace
}  // namespace dromly::test
