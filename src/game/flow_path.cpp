// The path the water will take: taken in one cell at a time from its open end.
#include "game.h"
#include "stroke_table.h"

namespace dromly {

namespace {

constexpr std::int32_t kFlowEnds = 5;

constexpr bool IsStep(std::int32_t direction) {
    return direction >= 1 && direction <= 4;
}

constexpr std::int32_t NeighbourOffset(std::int32_t direction) {
    constexpr std::int32_t offsets[] = {1, kColumns, -1, -kColumns};
    return offsets[direction - 1];
}

// Sides are numbered 1 right, 2 bottom, 3 left, 4 top.
constexpr Side Opposite(Side side) {
    return static_cast<Side>((static_cast<std::int32_t>(side) + 1) % 4 + 1);
}

// Whether the side of a cell of this edge class lies on the board's rim.
bool OnRim(std::int32_t edgeClass, Side side) {
    switch (side) {
        case Side::Right: return edgeClass == 2 || edgeClass == 3 || edgeClass == 8;
        case Side::Bottom: return edgeClass == 3 || edgeClass == 4 || edgeClass == 6;
        case Side::Left: return edgeClass == 1 || edgeClass == 4 || edgeClass == 7;
        case Side::Top: return edgeClass == 1 || edgeClass == 2 || edgeClass == 5;
    }
    return true;
}

// A crossing passes the water straight on; any other piece by its one other opening.
Side ExitSide(std::int32_t code, Side entry) {
    if (code == kCross) return Opposite(entry);
    for (Side side : {Side::Right, Side::Bottom, Side::Left, Side::Top}) {
        if (side != entry && OpensTo(code, side)) return side;
    }
    return entry;
}

}  // namespace

bool Game::CellAheadOccupied(std::int32_t cell) const {
    if (!FlowPath.Dir.holds(FlowCount - 1)) return false;
    const std::int32_t direction = FlowPath.Dir[FlowCount - 1];
    if (!IsStep(direction)) return false;
    const std::int32_t ahead = cell + NeighbourOffset(direction);
    return Board.holds(ahead) && Board[ahead] != kEmpty;
}

void Game::ExtendFlow() {
    const std::int32_t last = FlowCount - 1;
    if (!FlowPath.Dir.holds(last)) return;
    const std::int32_t direction = FlowPath.Dir[last];
    if (!IsStep(direction)) return;

    const std::int32_t next = FlowPath.Cell[last] + NeighbourOffset(direction);
    const std::int32_t code = Board.holds(next) ? Board[next] : kEmpty;
    const Side arrivesBy = Opposite(static_cast<Side>(direction));
    if (!OpensTo(code, arrivesBy)) {
        FlowPath.Dir[last] = kFlowEnds;
        return;
    }
    switch (direction) {
        case 1: EnterCellRight(next); break;
        case 2: EnterCellDown(next); break;
        case 3: EnterCellLeft(next); break;
        case 4: EnterCellUp(next); break;
    }
}

void Game::EnterCellRight(std::int32_t cell) {
    EnterCell(cell, Side::Left, 1);
}
void Game::EnterCellDown(std::int32_t cell) {
    EnterCell(cell, Side::Top, 3);
}
void Game::EnterCellLeft(std::int32_t cell) {
    EnterCell(cell, Side::Right, 2);
}
void Game::EnterCellUp(std::int32_t cell) {
    EnterCell(cell, Side::Bottom, 4);
}

// Whether the next path entry and all of the cell's strokes fit their tables.
bool Game::CellFits(std::int32_t code, std::int32_t entryMotion) const {
    const auto strokes = StrokesFor(code, entryMotion);
    return FlowPath.Cell.holds(FlowCount) && WaterStrokes.Points.holds(StrokeCount) &&
           StrokeCount + static_cast<std::int32_t>(strokes.size()) - 1 <=
               WaterStrokes.Points.size();
}

// A cell that would not fit is not taken in: the path ends where it is, and
// the water stops where the written strokes end.
void Game::EnterCell(std::int32_t cell, Side entrySide, std::int32_t entryMotion) {
    if (!Board.holds(cell)) return;
    const std::int32_t code = Board[cell];
    if (!CellFits(code, entryMotion)) {
        if (FlowPath.Dir.holds(FlowCount - 1)) FlowPath.Dir[FlowCount - 1] = kFlowEnds;
        return;
    }
    const std::int32_t edgeClass = EdgeClass(cell);
    const Side exit = ExitSide(code, entrySide);
    FlowPath.Cell[FlowCount] = cell;
    FlowPath.Dir[FlowCount] = OnRim(edgeClass, exit) ? kFlowEnds : static_cast<std::int32_t>(exit);
    AppendStrokes(code, entryMotion);
    ++FlowCount;
}

}  // namespace dromly
