#include "path_player.h"

#include <cstdlib>
#include <optional>

#include <QTest>

#include "game/geometry.h"
#include "ui/main/board_surface.h"
#include "ui/main/tform1.h"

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

// Not a blind alley: some empty cell beyond `next` other than the one we came from.
bool HasRoomBeyond(const Game& game, int next, int from) {
    for (Side side : kSides) {
        const std::optional<int> beyond = Across(next, side);
        if (beyond && *beyond != from && game.Board[*beyond] == kEmpty) return true;
    }
    return false;
}

// Whether `piece` laid in `cell`, entered by `in`, leads on into an empty cell.
bool CarriesOn(const Game& game, int piece, int cell, Side in) {
    if (!OpensTo(piece, in)) return false;
    for (Side side : kSides) {
        if (side == in || !OpensTo(piece, side)) continue;
        if (piece == kCross && side != Opposite(in)) continue;
        const std::optional<int> next = Across(cell, side);
        return next && game.Board[*next] == kEmpty && HasRoomBeyond(game, *next, cell);
    }
    return false;
}

// The empty cell furthest from the path's end.
int OutOfTheWay(const Game& game, int ahead) {
    int best = ahead, bestDistance = -1;
    for (int cell = 1; cell <= kCells; ++cell) {
        const int distance =
            std::abs(CellX(cell) - CellX(ahead)) + std::abs(CellY(cell) - CellY(ahead));
        if (game.Board[cell] == kEmpty && distance > bestDistance)
            best = cell, bestDistance = distance;
    }
    return best;
}

}  // namespace

void PathPlayer::LayOnePiece() {
    const Game& game = form_.game();
    const int end = game.FlowPath.Cell[game.FlowCount - 1];
    const Direction leaving = game.FlowPath.Dir[game.FlowCount - 1];
    if (!IsStep(leaving)) return;  // the path is closed: nothing left to lay
    const Side out = SideOf(leaving);
    const int ahead = *Across(end, out);
    const int piece = game.NextPieces[1];
    const int cell =
        CarriesOn(game, piece, ahead, Opposite(out)) ? ahead : OutOfTheWay(game, ahead);
    QTest::mouseClick(form_.PaintBox1, Qt::LeftButton, {},
                      QPoint(CellX(cell) + 20, CellY(cell) + 20));
}

}  // namespace dromly::test
