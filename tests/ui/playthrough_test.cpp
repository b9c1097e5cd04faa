// A whole game played as a player plays it: clicks on the real board and
// buttons, the water timer's ticks, until the stage is cleared.
#include <cstdlib>
#include <optional>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "game/geometry.h"
#include "picture_folder.h"
#include "ui/main/board_surface.h"
#include "ui/main/tform1.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

// The neighbour across `side`, or nothing at the board's edge.
std::optional<int> Across(int cell, Side side) {
    const int column = (cell - 1) % kColumns, row = (cell - 1) / kColumns;
    switch (side) {
        case Side::Right: return column < kColumns - 1 ? std::optional(cell + 1) : std::nullopt;
        case Side::Bottom: return row < kRows - 1 ? std::optional(cell + kColumns) : std::nullopt;
        case Side::Left: return column > 0 ? std::optional(cell - 1) : std::nullopt;
        case Side::Top: return row > 0 ? std::optional(cell - kColumns) : std::nullopt;
    }
    return std::nullopt;
}

// A player who lays the next piece ahead of the water when it carries the
// water on into an empty cell, and drops it out of the way otherwise.
class Player {
public:
    explicit Player(TForm1& form) : form_(form) {}

    void LayOnePiece() {
        const Game& game = form_.game();
        const int end = game.FlowPath.Cell[game.FlowCount - 1];
        const Direction leaving = game.FlowPath.Dir[game.FlowCount - 1];
        if (!IsStep(leaving)) return;  // the path is closed: nothing left to lay
        const Side out = SideOf(leaving);
        const int ahead = *Across(end, out);
        const int piece = game.NextPieces[1];
        Click(CarriesOn(piece, ahead, Opposite(out)) ? ahead : OutOfTheWay(ahead));
    }

private:
    bool CarriesOn(int piece, int cell, Side in) const {
        if (!OpensTo(piece, in)) return false;
        for (Side side : kSides) {
            if (side == in || !OpensTo(piece, side)) continue;
            if (piece == kCross && side != Opposite(in)) continue;
            const std::optional<int> next = Across(cell, side);
            return next && form_.game().Board[*next] == kEmpty && HasRoomBeyond(*next, cell);
        }
        return false;
    }
    // Not a blind alley: some empty cell beyond `next` other than the one we came from.
    bool HasRoomBeyond(int next, int from) const {
        for (Side side : kSides) {
            const std::optional<int> beyond = Across(next, side);
            if (beyond && *beyond != from && form_.game().Board[*beyond] == kEmpty) return true;
        }
        return false;
    }
    // The empty cell furthest from the path's end.
    int OutOfTheWay(int ahead) const {
        int best = ahead, bestDistance = -1;
        for (int cell = 1; cell <= kCells; ++cell) {
            const int distance =
                std::abs(CellX(cell) - CellX(ahead)) + std::abs(CellY(cell) - CellY(ahead));
            if (form_.game().Board[cell] == kEmpty && distance > bestDistance)
                best = cell, bestDistance = distance;
        }
        return best;
    }
    void Click(int cell) {
        QTest::mouseClick(form_.PaintBox1, Qt::LeftButton, {},
                          QPoint(CellX(cell) + 20, CellY(cell) + 20));
    }

    TForm1& form_;
};

void Tick(QTimer& timer) {
    QMetaObject::invokeMethod(&timer, "timeout");
}

TEST(PlayThrough, LayingAPathAheadOfTheWaterClearsTheStage) {
    PictureFolder folder;
    RecordingReporter reporter;
    SeededRandom random(2026);
    TForm1 form(&reporter, &random);
    form.show();
    ASSERT_TRUE(WaitUntil([&] { return !form.Timer2.isActive(); }, 2000));

    QTest::mouseClick(form.Button1, Qt::LeftButton);
    ASSERT_TRUE(form.Timer1.isActive());
    Player player(form);
    for (int i = 0; i < 60; ++i) player.LayOnePiece();  // during the start delay
    Tick(form.Timer1);
    ASSERT_TRUE(form.Timer2.isActive());
    for (int ticks = 0; form.Timer2.isActive() && ticks < 100000; ++ticks) {
        if (ticks % 25 == 0) player.LayOnePiece();  // and while the water runs
        Tick(form.Timer2);
    }

    const Game& game = form.game();
    EXPECT_FALSE(form.Timer2.isActive());
    EXPECT_GT(game.Score, game.TargetScore);
    EXPECT_EQ(game.Stage, 2);
    EXPECT_EQ(form.Image1->pixmap().toImage().pixel(40, 20), ColourOfFile("ome.bmp"));
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_FALSE(form.PaintBox1->isEnabled());
    EXPECT_TRUE(reporter.reports.isEmpty());

    // The next Start lays a stage-2 board with its badge.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(game.ObstacleCount, 5);
    EXPECT_EQ(form.pictures()[PictureId::BackBuffer].image().pixel(670, 80),
              ColourOfFile("lev-2.bmp"));
}

}  // namespace
}  // namespace dromly::test
