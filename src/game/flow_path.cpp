// The path the water will take: taken in one cell at a time from its open end.
#include "game.h"
#include "stroke_table.h"

namespace dromly {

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
    // The way in for each step, by the step's number.
    constexpr void (Game::* kEnterCell[])(std::int32_t) = {
        nullptr, &Game::EnterCellRight, &Game::EnterCellDown, &Game::EnterCellLeft,
        &Game::EnterCellUp};
    (this->*kEnterCell[Number(direction)])(next);
}

// Each way in names the side the water enters by and the motion the stroke
// table is told.
void Game::EnterCellRight(std::int32_t cell) {
    EnterCell(cell, Side::Left, EntryMotion::Rightward);
}
void Game::EnterCellDown(std::int32_t cell) {
    EnterCell(cell, Side::Top, EntryMotion::Downward);
}
void Game::EnterCellLeft(std::int32_t cell) {
    EnterCell(cell, Side::Right, EntryMotion::Leftward);
}
void Game::EnterCellUp(std::int32_t cell) {
    EnterCell(cell, Side::Bottom, EntryMotion::Upward);
}

// Whether the next path entry and all of the cell's strokes fit their tables.
bool Game::CellFits(std::int32_t code, EntryMotion entryMotion) const {
    const auto strokes = StrokesFor(code, entryMotion);
    return FlowPath.Cell.holds(FlowCount) && WaterStrokes.Points.holds(StrokeCount) &&
           StrokeCount + static_cast<std::int32_t>(strokes.size()) - 1 <=
               WaterStrokes.Points.size();
}

// A cell that would not fit is not taken in: the path ends where it is, and
// the water stops where the written strokes end.
void Game::EnterCell(std::int32_t cell, Side entry, EntryMotion entryMotion) {
    if (!Board.holds(cell)) return;
    const std::int32_t code = Board[cell];
    if (!CellFits(code, entryMotion)) {
        if (FlowPath.Dir.holds(FlowCount - 1)) FlowPath.Dir[FlowCount - 1] = Direction::Ends;
        return;
    }
    const Side exit = ExitSide(code, entry);
    FlowPath.Cell[FlowCount] = cell;
    FlowPath.Dir[FlowCount] = OnRim(EdgeClass(cell), exit) ? Direction::Ends : Leaving(exit);
    AppendStrokes(code, entryMotion);
    ++FlowCount;
}

}  // namespace dromly
