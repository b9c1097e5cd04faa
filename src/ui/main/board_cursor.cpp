#include "board_cursor.h"

#include <algorithm>

#include "game/game.h"
#include "game/geometry.h"

namespace dromly {
namespace {

// The cell beside `cell` across `side`; the source never lies on the board's
// outer ring, so the cell before its outlet always exists.
int CellBeyond(int cell, Side side) {
    switch (side) {
        case Side::Right: return cell + 1;
        case Side::Bottom: return cell + kColumns;
        case Side::Left: return cell - 1;
        case Side::Top: return cell - kColumns;
    }
    return cell;
}

}  // namespace

BoardCursor::BoardCursor(const MainWindowParts& window)
    : window_(window), cursor_(window.PaintBox1) {}

void BoardCursor::Move(int dx, int dy) {
    const Game& game = window_.game;
    if (cell_ == 0) {
        cell_ = CellBeyond(game.FlowPath.Cell[1], SideOf(game.FlowPath.Dir[1]));
    } else {
        const int column = std::clamp((cell_ - 1) % kColumns + dx, 0, kColumns - 1);
        const int row = std::clamp((cell_ - 1) / kColumns + dy, 0, kRows - 1);
        cell_ = row * kColumns + column + 1;
    }
    cursor_.ShowAt(cell_);
}

void BoardCursor::Press() {
    if (cell_ == 0) return;
    window_.game.PaintBox1MouseDown(CellX(cell_) + kCellSize / 2, CellY(cell_) + kCellSize / 2);
}

void BoardCursor::Hide() {
    cell_ = 0;
    cursor_.SetShown(false);
}

}  // namespace dromly
