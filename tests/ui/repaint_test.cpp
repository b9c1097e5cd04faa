// What reaches the screen: every rectangle the game draws on the board must
// be repainted on the board surface, without anyone forcing a full repaint.
#include <functional>
#include <string>

#include <QPushButton>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

#include "game/panel_places.h"
#include "painted_regions.h"
#include "picture_folder.h"
#include "platform/to_qrect.h"
#include "ui/main/board_surface.h"
#include "ui/main/tform1.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

class BoardRepaint : public testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(
            WaitUntil([&] { return !form.Timer2.isActive(); }, 2000));  // past the start-up pass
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

    // Runs `act`, lets the toolkit deliver its paint events, and checks that
    // every pixel of BackBuffer that changed, and every one of `places`, was
    // repainted on the surface.
    void ExpectRepainted(const std::string& what, const std::function<void()>& act,
                         const std::vector<QRect>& places) {
        SCOPED_TRACE(what);
        const QImage before = kept().copy();
        painted.region = {};
        act();
        ASSERT_TRUE(WaitUntil([&] { return !painted.region.isEmpty(); }, 2000));
        Settle();
        for (const QRect& place : places)
            EXPECT_TRUE((QRegion(place) - painted.region).isEmpty())
                << "place " << place.x() << "," << place.y() << " " << place.width() << "x"
                << place.height() << " not repainted";
        const QImage& after = kept();
        int missed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y) && !painted.region.contains({x, y}))
                    if (missed++ == 0)
                        ADD_FAILURE() << "pixel " << x << "," << y << " changed unseen";
        EXPECT_EQ(missed, 0);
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

    PictureFolder folder;
    RecordingReporter reporter;
    SeededRandom random{11};
    TForm1 form{&reporter, &random};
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
        ExpectRepainted(
            "a skip", [&] { QTest::mouseClick(form.BitBtn1, Qt::LeftButton); }, skipped);
    } while (!turns(game.NextPieces[1]));

    std::vector<QRect> laid = Queue();
    laid.push_back(ToQRect(CellSquare(ahead)));
    ExpectRepainted(
        "a press",
        [&] {
            QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {},
                              QPoint(CellX(ahead) + 20, CellY(ahead) + 20));
        },
        laid);
    ASSERT_EQ(game.FlowCount, 3) << "the bend is taken into the path";

    ExpectRepainted(
        "the water's start", [&] { QMetaObject::invokeMethod(&form.Timer1, "timeout"); },
        ScoreRow());
    bool vertical = false, horizontal = false;
    for (int tick = 0; game.CurrentStroke <= 3 || game.WaterBrush.TicksLeft > 0; ++tick) {
        ASSERT_LT(tick, 200);
        ExpectRepainted(
            "tick " + std::to_string(tick),
            [&] { QMetaObject::invokeMethod(&form.Timer2, "timeout"); }, ScoreRow());
        const Point a = game.WaterBrush.EdgeA, b = game.WaterBrush.EdgeB;
        (a.x == b.x ? vertical : horizontal) = true;
    }
    EXPECT_TRUE(vertical && horizontal) << "the water's lines ran both ways";
}

}  // namespace
}  // namespace dromly::test
