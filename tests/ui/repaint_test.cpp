// What reaches the screen: every rectangle the game draws on the board must
// be in the window's backing store, without anyone forcing a full repaint;
// a water tick's rectangles are copied there straight, with no repaint.
#include <functional>
#include <string>

#include <QPushButton>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

#include "backing_store_image.h"
#include "game/panel_places.h"
#include "painted_regions.h"
#include "picture_folder.h"
#include "platform/to_qrect.h"
#include "ui/main/board_surface.h"
#include "ui/main/tform1.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

// A main window shown, past the start-up pass's game.
class ShownWindow : public testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(WaitUntil([&] { return !form.Timer2.isActive(); }, 2000));
    }

    PictureFolder folder;
    RecordingReporter reporter;
    SeededRandom random{11};
    TForm1 form{&reporter, &random};
};

class BoardRepaint : public ShownWindow {
protected:
    void SetUp() override {
        ShownWindow::SetUp();
        if (HasFatalFailure()) return;
        form.PaintBox1->installEventFilter(&painted);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        // Start repaints the whole surface; each step below sees its own repaints.
        Settle();
        painted.region = {};
    }

    // Lets the toolkit deliver paint events until none has come for a while:
    // a button's own look may be painted before the board's changes are.
    void Settle() {
        for (int quiet = 0; quiet < 3;) {
            const QRegion before = painted.region;
            QTest::qWait(10);
            quiet = painted.region == before ? quiet + 1 : 0;
        }
    }

    const QImage& kept() { return form.pictures()[PictureId::BackBuffer].image(); }

    int Unshown(const QRegion& area, std::string* first) {
        return DifferingInStore(*form.PaintBox1, kept(), area, 1, first);
    }

    // Runs `act`, lets the toolkit deliver what it asked for, and checks that
    // the backing store shows BackBuffer at every pixel that changed and all
    // over each of `places`.
    void ExpectShown(const std::string& what, const std::function<void()>& act,
                     const std::vector<QRect>& places) {
        SCOPED_TRACE(what);
        const QImage before = kept().copy();
        act();
        QRegion changed;
        const QImage& after = kept();
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                const int from = x;
                while (x < after.width() && after.pixel(x, y) != before.pixel(x, y)) ++x;
                if (x > from) changed += QRect(from, y, x - from, 1);
            }
        for (const QRect& place : places) changed += place;
        std::string first;
        WaitUntil([&] { return Unshown(changed, &first) == 0; }, 2000);
        EXPECT_EQ(Unshown(changed, &first), 0) << "first at " << first;
    }

    static std::vector<QRect> ScoreRow() {
        std::vector<QRect> places;
        for (int place = 1; place <= kScorePlaces; ++place)
            places.push_back(ToQRect(ScoreDigitPlace(place)));
        return places;
    }
    static std::vector<QRect> Queue() {
        std::vector<QRect> places;
        for (int entry = 1; entry <= 4; ++entry) places.push_back(ToQRect(QueuePlace(entry)));
        return places;
    }

    PaintedRegions painted;
};

// A bend laid ahead of the source turns the water, so its lines run first
// one way and then the other.
TEST_F(BoardRepaint, PressesSkipsAndWaterTicksReachTheScreen) {
    Game& game = form.game();
    const Direction out = game.FlowPath.Dir[1];
    const std::int32_t ahead = game.FlowPath.Cell[1] + NeighbourOffset(out);
    const auto turns = [&](std::int32_t piece) {
        return piece != kCross && OpensTo(piece, ArrivesBy(out)) && !OpensTo(piece, SideOf(out));
    };

    std::vector<QRect> skipped = Queue();
    for (const QRect& place : ScoreRow()) skipped.push_back(place);
    // At least one skip, then as many as it takes for a bend to come first.
    int skips = 0;
    do {
        ASSERT_LT(skips++, 200) << "no bend dealt";
        ExpectShown("a skip", [&] { QTest::mouseClick(form.BitBtn1, Qt::LeftButton); }, skipped);
    } while (!turns(game.NextPieces[1]));

    std::vector<QRect> laid = Queue();
    laid.push_back(ToQRect(CellSquare(ahead)));
    ExpectShown(
        "a press",
        [&] {
            QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {},
                              QPoint(CellX(ahead) + 20, CellY(ahead) + 20));
        },
        laid);
    ASSERT_EQ(game.FlowCount, 3) << "the bend is taken into the path";

    ExpectShown(
        "the water's start", [&] { QMetaObject::invokeMethod(&form.Timer1, "timeout"); },
        ScoreRow());
    bool vertical = false, horizontal = false;
    for (int tick = 0; game.CurrentStroke <= 3 || game.WaterBrush.TicksLeft > 0; ++tick) {
        ASSERT_LT(tick, 200);
        painted.region = {};
        ExpectShown(
            "tick " + std::to_string(tick),
            [&] { QMetaObject::invokeMethod(&form.Timer2, "timeout"); }, ScoreRow());
        EXPECT_TRUE(painted.region.isEmpty()) << "tick " << tick << " was repainted";
        const Point a = game.WaterBrush.EdgeA, b = game.WaterBrush.EdgeB;
        (a.x == b.x ? vertical : horizontal) = true;
    }
    EXPECT_TRUE(vertical && horizontal) << "the water's lines ran both ways";
}

// The keyboard's cursor is drawn over the board, never into BackBuffer: the
// water running under it must leave it in place on the screen, as a whole
// repaint of the surface would show it.
TEST_F(BoardRepaint, TheKeyCursorStaysOverTheWaterRunningUnderIt) {
    Game& game = form.game();
    const Direction out = game.FlowPath.Dir[1];
    const std::int32_t ahead = game.FlowPath.Cell[1] + NeighbourOffset(out);
    for (int skips = 0; !OpensTo(game.NextPieces[1], ArrivesBy(out)); ++skips) {
        ASSERT_LT(skips, 200) << "no piece that takes the water was dealt";
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    }
    QTest::keyClick(form.windowHandle(), Qt::Key_Down);  // the cursor, before the outlet
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    ASSERT_EQ(game.FlowCount, 3) << "the piece laid at the cursor takes the water";

    std::string first;
    const auto unlike = [&] {
        const QImage whole = form.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return DifferingInStore(*form.PaintBox1, whole, form.PaintBox1->rect(), 1, &first);
    };
    QMetaObject::invokeMethod(&form.Timer1, "timeout");
    form.Timer2.setInterval(3'600'000);  // only the test's own ticks, however slow the build
    int underCursor = 0;
    for (int tick = 0; form.Timer2.isActive(); ++tick) {
        ASSERT_LT(tick, 200);
        QMetaObject::invokeMethod(&form.Timer2, "timeout");
        WaitUntil([&] { return unlike() == 0; }, 2000);
        ASSERT_EQ(unlike(), 0) << "tick " << tick << ", first at " << first;
        const Point a = game.WaterBrush.EdgeA;
        underCursor += ToQRect(CellSquare(ahead)).contains(a.x, a.y);
    }
    EXPECT_GT(underCursor, 30) << "the water ran under the cursor";
}

using StartRepaint = ShownWindow;

// Start repaints the whole window, the strip below the board too: the
// toolkit's X platform sends a repaint of its whole picture of the window as
// it holds it, but first copies a part of it into a buffer of its own, which
// it keeps at that size for the rest of the run.
TEST_F(StartRepaint, CoversTheWholeWindow) {
    PaintedRegions painted;
    form.installEventFilter(&painted);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const QRegion besideBoard = QRegion(form.rect()) - form.PaintBox1->geometry();
    ASSERT_FALSE(besideBoard.isEmpty());
    EXPECT_TRUE(WaitUntil([&] { return (besideBoard - painted.region).isEmpty(); }, 2000));
}

// The board shows the same pixels enabled or not, with the keyboard focus or
// without: neither change repaints it, as the toolkit otherwise would (the
// whole board, at every game's start and end).
TEST_F(StartRepaint, NotForTheBoardsStateOrFocus) {
    QTest::qWait(50);
    PaintedRegions painted;
    form.PaintBox1->installEventFilter(&painted);
    form.PaintBox1->setEnabled(true);
    form.PaintBox1->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(WaitUntil([&] { return form.PaintBox1->hasFocus(); }, 2000));
    form.PaintBox1->clearFocus();
    form.PaintBox1->setEnabled(false);
    QTest::qWait(50);
    // Only what lies under the buttons whose focus changed.
    const QRegion buttons =
        QRegion(form.Button1->geometry()) + form.BitBtn1->geometry() + form.Button2->geometry();
    EXPECT_TRUE((painted.region - buttons).isEmpty());
}

}  // namespace
}  // namespace dromly::test
