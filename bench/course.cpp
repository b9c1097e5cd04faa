#include "course.h"

#include "game/geometry.h"

namespace dromly::bench {

namespace {

// Piece codes by the sides they join.
constexpr std::uint8_t kLeftRight = 1, kRightBottom = 3, kLeftBottom = 4, kTopRight = 5,
                       kLeftTop = 6;
constexpr std::int32_t kSourceFacingRight = kFirstSource;
// The snake turns in the columns next to the rim, so no piece opens onto it.
constexpr std::int32_t kFirstColumn = 1, kLastColumn = kColumns - 2;

std::int32_t Column(std::int32_t cell) {
    return (cell - 1) % kColumns;
}
std::int32_t Row(std::int32_t cell) {
    return (cell - 1) / kColumns;
}

// The snake needs the source's row and the two below it, the gap on the
// source's right, and its own first cell within the turning columns.
bool RoomForCourse(std::int32_t source) {
    return Column(source) + 2 <= kLastColumn && Row(source) + 2 < kRows - 1;
}

std::int32_t FindSource(const Game& game) {
    for (std::int32_t cell = 1; cell <= kCells; ++cell)
        if (game.Board[cell] >= kFirstSource && game.Board[cell] < kObstacle) return cell;
    return 0;
}

// Lays `count` pieces from `cell` on, the water running rightward into it;
// at each end column the snake goes down one row and comes back.
void LaySnake(Game& game, std::int32_t cell, std::int32_t count) {
    bool rightward = true;
    bool turning = false;  // the cell below a turn, entered from its top
    for (std::int32_t laid = 0; laid < count; ++laid) {
        const std::int32_t column = Column(cell);
        if (turning) {
            game.Board[cell] = rightward ? kTopRight : kLeftTop;
            turning = false;
            cell += rightward ? 1 : -1;
        } else if (column == (rightward ? kLastColumn : kFirstColumn)) {
            game.Board[cell] = rightward ? kLeftBottom : kRightBottom;
            rightward = !rightward;
            turning = true;
            cell += kColumns;
        } else {
            game.Board[cell] = kLeftRight;
            cell += rightward ? 1 : -1;
        }
    }
}

}  // namespace

Course LayCourse(Game& game) {
    // One Start in five or so suits; a Start that lays no source has failed.
    constexpr int kAttempts = 1000;
    std::int32_t source = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        game.Button1Click();
        source = FindSource(game);
        if (!source) return {};
        if (game.Board[source] == kSourceFacingRight && RoomForCourse(source)) break;
    }
    if (game.Board[source] != kSourceFacingRight || !RoomForCourse(source)) return {};

    game.Board.clear();
    game.Board[source] = kSourceFacingRight;
    LaySnake(game, source + 2, kWaitingPieces);
    return {source + 1, kLeftRight};
}

Point GapPoint(const Course& course) {
    return {CellX(course.gapCell) + kCellSize / 2, CellY(course.gapCell) + kCellSize / 2};
}

bool JoinCourse(Game& game, const Course& course) {
    if (!course.gapCell) return false;
    const std::int32_t before = game.FlowCount;
    game.NextPieces[1] = course.gapPiece;
    const Point gap = GapPoint(course);
    game.PaintBox1MouseDown(gap.x, gap.y);
    return game.FlowCount - before == kWaitingPieces + 1;
}

PathState SavePath(const Game& game) {
    return {game.NextPieces, game.Board, game.FlowPath, game.FlowCount, game.StrokeCount};
}

void RestorePath(Game& game, const PathState& state) {
    game.NextPieces = state.NextPieces;
    game.Board = state.Board;
    game.FlowPath = state.FlowPath;
    game.FlowCount = state.FlowCount;
    game.StrokeCount = state.StrokeCount;
}

}  // namespace dromly::bench
