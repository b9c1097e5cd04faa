// The path the water will take: taken in one cell at a time from its open end.
#include "game.h"
#include "stroke_table.h"

namespace dromly {

namespace {

// A crossing passes the water straight on; any other piece by its one other opening.
Side ExitSide(std::int32_t code, Side entry) {
    if (code == kCross) return Opposite(entry);
    for (Side side : kSides) {
        if (side != entry && OpensTo(code, side)) return side;
    }
    return entry;
}

}  // namespace

bool Game::CellAheadOccupied(std::int32_t cell) const {
    if (!FlowPath.Dir.holds(FlowCount - 1)) return false;
    const Direction direction = FlowPath.Dir[FlowCount - 1];
    if (!IsStep(direction)) return false;
    const std::int32_t ahead = cell + NeighbourOffset(direction);
    return Board.holds(ahead) && Board[ahead] != kEmpty;
}

void Game::ExtendFlow() {
    const std::int32_t last = FlowCount - 1;
    if (!FlowPath.Dir.holds(last)) return;
    const Direction direction = FlowPath.Dir[last];
    if (!IsStep(direction)) return;

    const std::int32_t next = FlowPath.Cell[last] + NeighbourOffset(direction);
    const std::int32_t code = Board.holds(next) ? Board[next] : kEmpty;
    if (!OpensTo(code, ArrivesBy(direction))) {
        FlowPath.Dir[last] = Direction::Ends;
        return;
    }
    switch (direction) {
        case Direction::Right: EnterCellRight(next); break;
        case Direction::Down: EnterCellDown(next); break;
        case Direction::Left: EnterCellLeft(next); break;
        default: EnterCellUp(next); break;
    }
}

void Game::EnterCellRight(std::int32_t cell) {
    EnterCell(cell, Direction::Right);
}
void Game::EnterCellDown(std::int32_t cell) {
    EnterCell(cell, Direction::Down);
}
void Game::EnterCellLeft(std::int32_t cell) {
    EnterCell(cell, Direction::Left);
}
void Game::EnterCellUp(std::int32_t cell) {
    EnterCell(cell, Direction::Up);
}

// Whether the next path entry and all of the cell's strokes fit their tables.
bool Game::CellFits(std::int32_t code, EntryMotion entryMotion) const {
    const auto strokes = StrokesFor(code, entryMotion);
    return FlowPath.Cell.holds(FlowCount) && WaterStrokes.Points.holds(StrokeCount) &&
           StrokeCount + static_cast<std::int32_t>(strokes.size()) - 1 <=
               WaterStrokes.Points.size();
}

// `motion` is how the water moves into the cell. A cell that would not fit is
// not taken in: the path ends where it is, and the water stops where the
// written strokes end.
void Game::EnterCell(std::int32_t cell, Direction motion) {
    if (!Board.holds(cell)) return;
    const std::int32_t code = Board[cell];
    const EntryMotion entryMotion = EntryMotionOf(motion);
    if (!CellFits(code, entryMotion)) {
        if (FlowPath.Dir.holds(FlowCount - 1)) FlowPath.Dir[FlowCount - 1] = Direction::Ends;
        return;
    }
    const Side exit = ExitSide(code, ArrivesBy(motion));
    FlowPath.Cell[FlowCount] = cell;
    FlowPath.Dir[FlowCount] = OnRim(EdgeClass(cell), exit) ? Direction::Ends : Leaving(exit);
    AppendStrokes(code, entryMotion);
    ++FlowCount;
}

}  // namespace dromly
