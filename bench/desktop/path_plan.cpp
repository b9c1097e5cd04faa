#include "path_plan.h"

#include "game/game.h"
#include "game/geometry.h"
#include "quiet_host.h"

namespace dromly::desktop {

namespace {

constexpr std::int32_t kSourceTicks = 7;  // the source's own lines

struct Trace {
    std::int32_t end = 0;                   // the path's last cell
    Direction direction = Direction::None;  // the way the water leaves it
    std::int32_t ticks = 0;
};

// Traces the path from the source through every connected cell, as a press does.
Trace TracePath(const OneBased<std::int32_t, 192>& board) {
    bench::QuietHost host;
    SeededRandom random;
    Game game(host, random);
    game.Board = board;
    std::int32_t source = 0;
    for (std::int32_t cell = 1; cell <= kCells && !source; ++cell)
        if (board[cell] >= kFirstSource && board[cell] < kFirstSource + 4) source = cell;
    if (!source) return {};
    game.FlowPath.Cell[1] = source;
    game.FlowPath.Dir[1] = Leaving(kSides[board[source] - kFirstSource]);
    game.FlowCount = 2;
    game.StrokeCount = 2;
    for (;;) {
        const std::int32_t last = game.FlowCount - 1;
        if (game.FlowPath.Dir[last] == Direction::Ends ||
            !game.CellAheadOccupied(game.FlowPath.Cell[last]))
            break;
        game.ExtendFlow();
    }
    Trace trace{game.FlowPath.Cell[game.FlowCount - 1], game.FlowPath.Dir[game.FlowCount - 1],
                kSourceTicks};
    for (std::int32_t k = 2; k < game.StrokeCount; ++k) trace.ticks += game.WaterStrokes.Ticks[k];
    return trace;
}

std::int32_t Ahead(const Trace& trace) {
    return trace.end + NeighbourOffset(trace.direction);
}

bool IsOpen(const Trace& trace) {
    return IsStep(trace.direction);
}

// Whether some piece laid ahead would keep the path open: a path heading
// into a dead end is not worth laying.
bool HasWayOn(OneBased<std::int32_t, 192> board, const Trace& trace) {
    const std::int32_t ahead = Ahead(trace);
    for (std::int32_t piece = 1; piece <= kCross; ++piece) {
        board[ahead] = piece;
        if (IsOpen(TracePath(board))) return true;
    }
    return false;
}

}  // namespace

Move NextMove(const BoardView& view, std::int32_t goalTicks) {
    const Trace now = TracePath(view.Board);
    if (now.ticks >= goalTicks) return {Move::Done, 0, now.ticks};
    if (!IsOpen(now) || view.NextPiece == 0) return {Move::Stuck, 0, now.ticks};
    OneBased<std::int32_t, 192> board = view.Board;
    const std::int32_t ahead = Ahead(now);
    board[ahead] = view.NextPiece;
    const Trace after = TracePath(board);
    if (after.ticks >= goalTicks || (IsOpen(after) && HasWayOn(board, after)))
        return {Move::Press, ahead, now.ticks};
    return {Move::Skip, 0, now.ticks};
}

}  // namespace dromly::desktop
