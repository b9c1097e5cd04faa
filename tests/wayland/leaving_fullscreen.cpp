// Run by probe_on_weston_output.sh on the output of a weston nested in Xvfb:
// the main window made fullscreen and normal again through the toolkit, as
// a desktop's shortcut would have the compositor do, comes back as it was.
// What the compositor shows is read off weston's own window on the X server.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "data_files.h"
#include "game/geometry.h"
#include "picture_folder.h"
#include "pixel_pattern.h"
#include "ui/main/board_surface.h"
#include "ui/main/tform1.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

// What weston's output shows now.
QImage OutputShot() {
    QProcess import;
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), qEnvironmentVariable("DROMLY_WESTON_OUTPUT"),
                  QStringLiteral("png:-")});
    if (!import.waitForFinished(10000) || import.exitCode() != 0) return {};
    QImage shot;
    shot.loadFromData(import.readAllStandardOutput(), "PNG");
    return shot.convertToFormat(QImage::Format_RGB32);
}

// The pixels at which `a` and `b` differ, outside `left out`.
int Differing(const QImage& a, const QImage& b, QRect leftOut = {}) {
    if (a.size() != b.size() || a.isNull()) return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) && !leftOut.contains(x, y);
    return differing;
}

// Where the window stands on the output, its frame with it: what differs
// from the output's plain background (weston.ini's colour).
QRect WindowOn(const QImage& shot) {
    constexpr QRgb kBackground = 0xff304050;
    QRect found;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != kBackground) found |= QRect(x, y, 1, 1);
    return found;
}

class LeavingFullscreen : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName().toStdString(), "wayland");
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DROMLY_WESTON_OUTPUT"));
        form1.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
        ASSERT_TRUE(WaitUntil([this] { return !form1.Timer2.isActive(); }, 5000))
            << "the start-up tick did not come";
    }

    // The output once two shots a moment apart agree.
    QImage SettledShot() {
        QImage last = OutputShot();
        for (int tries = 0; tries < 20; ++tries) {
            QTest::qWait(150);
            QImage now = OutputShot();
            if (!now.isNull() && now == last) return now;
            last = now;
        }
        return {};
    }

    // A press at `at` of the board surface, handed to the window as the
    // compositor's presses are.
    void PressAt(QPoint at) {
        const QPointF inWindow = form1.PaintBox1->mapTo(&form1, at);
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, inWindow, form1.mapToGlobal(inWindow), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(form1.windowHandle(), &event);
        }
    }

    PictureFolder folder;
    bool written = (folder.Write("bord-5.bmp", art::AsBmp(PixelPattern(759, 494))),
                    folder.Write("bord-5@2x.bmp", art::AsBmp(PixelPattern(1518, 988))), true);
    RecordingReporter reporter;
    TForm1 form1{&reporter};
};

TEST_F(LeavingFullscreen, GivesBackTheFixedWindowItsFrameAndEveryPixel) {
    const QSize fixed(TForm1::kClientWidth, TForm1::kClientHeight);
    const double ratio = form1.devicePixelRatioF();
    std::printf("the window at ratio %g, its frame %d %d %d %d\n", ratio,
                form1.windowHandle()->frameMargins().left(),
                form1.windowHandle()->frameMargins().top(),
                form1.windowHandle()->frameMargins().right(),
                form1.windowHandle()->frameMargins().bottom());
    const QMargins frame = form1.windowHandle()->frameMargins();
    const QRect board = form1.PaintBox1->geometry();
    const QImage normal = SettledShot();
    ASSERT_FALSE(normal.isNull()) << "the output never settled";

    form1.showFullScreen();
    const QSize screen = form1.screen()->size();
    ASSERT_TRUE(WaitUntil(
        [&] {
            return form1.windowHandle()->windowStates() & Qt::WindowFullScreen &&
                   form1.size() == screen;
        },
        5000))
        << "fullscreen: " << form1.width() << "x" << form1.height();
    const QImage full = SettledShot();
    EXPECT_GT(Differing(normal, full), 0) << "fullscreen changed nothing on the output";

    form1.showNormal();
    // The window's size comes back at once, its frame with the compositor's word.
    const auto left = [&] {
        return !form1.isFullScreen() && form1.size() == fixed &&
               form1.windowHandle()->frameMargins() == frame;
    };
    ASSERT_TRUE(WaitUntil(left, 5000))
        << "left: " << form1.width() << "x" << form1.height() << ", the frame's top "
        << form1.windowHandle()->frameMargins().top();
    EXPECT_EQ(form1.minimumSize(), fixed);
    EXPECT_EQ(form1.maximumSize(), fixed);
    EXPECT_EQ(form1.PaintBox1->geometry(), board);
    EXPECT_EQ(form1.PaintBox1->Scale(), 1);
    // Every pixel of the output as it was: the frame where it was, the
    // window's controls and its board, drawn. All but the title's letters,
    // which the toolkit's title bar puts a few pixels to the side the first
    // time it draws them: the middle third of the title bar.
    const QRect shown = WindowOn(normal);
    const QRect title(shown.left() + shown.width() / 3, shown.top(), shown.width() / 3,
                      static_cast<int>(frame.top() * ratio));
    int differing = -1;
    WaitUntil([&] { return (differing = Differing(normal, OutputShot(), title)) == 0; }, 5000);
    EXPECT_EQ(differing, 0) << "pixels of the output differ from before fullscreen";
    if (differing != 0 && !qEnvironmentVariableIsEmpty("KEEP_SHOTS")) {
        normal.save(qEnvironmentVariable("KEEP_SHOTS") + QStringLiteral("/normal.png"));
        full.save(qEnvironmentVariable("KEEP_SHOTS") + QStringLiteral("/full.png"));
        OutputShot().save(qEnvironmentVariable("KEEP_SHOTS") + QStringLiteral("/left.png"));
    }

    // A press on an empty cell's last pixel lays the next piece there.
    QTest::mouseClick(form1.Button1, Qt::LeftButton);  // "開始"
    ASSERT_TRUE(form1.PaintBox1->isEnabled());
    int cell = 1;
    while (cell <= kCells && form1.game().Board[cell] != kEmpty) ++cell;
    ASSERT_LE(cell, kCells);
    const auto before = form1.game().Board;
    const int piece = form1.game().NextPieces[1];
    PressAt(QPoint(CellX(cell) + kCellSize - 1, CellY(cell) + kCellSize - 1));
    EXPECT_EQ(form1.game().Board[cell], piece) << "cell " << cell;
    for (int other = 1; other <= kCells; ++other) {
        if (other == cell) continue;
        EXPECT_EQ(form1.game().Board[other], before[other]) << "cell " << other;
    }
}

}  // namespace
}  // namespace dromly::test
