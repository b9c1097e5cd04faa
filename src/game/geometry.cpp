/*
 * Turns cell numbers into board pixels and back, and answers which sides of a cell touch the rim
 * or open for water. Cells count from 1 along the rows, so the arithmetic subtracts 1 before
 * dividing. The side questions are bit tests on two constant tables, indexed by cell code and by
 * edge class. Nothing here keeps state, so calls may come in any order.
 */
#include "geometry.h"

namespace dromly {

// Cell 18 has index 17, so column 1 and a left edge of 1 * 40 + 5 = 45.
std::int32_t CellX(std::int32_t cell) {
    return ((cell - 1) % kColumns) * kCellSize + kBoardLeft;
}

std::int32_t CellY(std::int32_t cell) {
    return ((cell - 1) / kColumns) * kCellSize + kBoardTop;
}

Rect CellSquare(std::int32_t cell) {
    const std::int32_t x = CellX(cell), y = CellY(cell);
    return {x, y, x + kCellSize, y + kCellSize};
}

std::int32_t ColumnAtX(std::int32_t x) {
    // Tested before the division, which truncates towards zero: x = 4 would otherwise give -1 / 40
    // = 0, a real column.
    if (x < kBoardLeft || x > kBoardLeft + kColumns * kCellSize - 1) return kNoColumn;
    return (x - kBoardLeft) / kCellSize;
}

std::int32_t CellAtPoint(std::int32_t x, std::int32_t y) {
    if (y < kBoardTop || y > kBoardTop + kRows * kCellSize - 1) return 0;
    const std::int32_t row = (y - kBoardTop) / kCellSize + 1;
    // Off the columns, kNoColumn makes the sum negative even in the last row: 176 + 1 - 200 = -23,
    // which becomes 0 below.
    const std::int32_t cell = kColumns * (row - 1) + 1 + ColumnAtX(x);
    return cell < 0 ? 0 : cell;
}

EdgeClassT EdgeClass(std::int32_t cell) {
    // Corners go first: 1, 177 and 192 would also pass the edge tests below, and 16 would end as
    // RightEdge.
    if (cell == 1) return EdgeClassT::TopLeftCorner;
    if (cell == kColumns) return EdgeClassT::TopRightCorner;
    if (cell == kCells) return EdgeClassT::BottomRightCorner;
    if (cell == kCells - kColumns + 1) return EdgeClassT::BottomLeftCorner;
    if (cell < kColumns) return EdgeClassT::TopEdge;
    if (cell > kCells - kColumns) return EdgeClassT::BottomEdge;
    const std::int32_t column = (cell - 1) % kColumns;
    if (column == 0) return EdgeClassT::LeftEdge;
    if (column == kColumns - 1) return EdgeClassT::RightEdge;
    return EdgeClassT::Interior;
}

std::int32_t NeighbourOffset(Direction step) {
    switch (step) {
        case Direction::Right: return 1;
        case Direction::Down: return kColumns;
        case Direction::Left: return -1;
        case Direction::Up: return -kColumns;
        default: return 0;
    }
}

namespace {

// Openings of the player's seven shapes, as a set of sides; the fixed pipes
// 8..13 share the shapes 1..6.
constexpr unsigned Bit(Side side) {
    return 1u << static_cast<unsigned>(side);
}
constexpr unsigned kOpenings[] = {
    0,  // 0: empty
    Bit(Side::Left) | Bit(Side::Right),
    Bit(Side::Top) | Bit(Side::Bottom),
    Bit(Side::Right) | Bit(Side::Bottom),
    Bit(Side::Left) | Bit(Side::Bottom),
    Bit(Side::Top) | Bit(Side::Right),
    Bit(Side::Left) | Bit(Side::Top),
    Bit(Side::Left) | Bit(Side::Right) | Bit(Side::Top) | Bit(Side::Bottom),
};

// The sides of each edge class, 1..9, that lie on the board's outer rim.
constexpr unsigned kRimSides[] = {
    0,
    Bit(Side::Top) | Bit(Side::Left),      // top-left corner
    Bit(Side::Top) | Bit(Side::Right),     // top-right corner
    Bit(Side::Bottom) | Bit(Side::Right),  // bottom-right corner
    Bit(Side::Bottom) | Bit(Side::Left),   // bottom-left corner
    Bit(Side::Top),                        // top edge
    Bit(Side::Bottom),                     // bottom edge
    Bit(Side::Left),                       // left edge
    Bit(Side::Right),                      // right edge
    0,                                     // interior
};

}  // namespace

bool OnRim(EdgeClassT edgeClass, Side side) {
    return (kRimSides[Number(edgeClass)] & Bit(side)) != 0;
}

bool OpensTo(std::int32_t code, Side side) {
    // Folds 8..13 onto 1..6; sources and obstacles stay above kCross and are refused before the
    // table is read.
    if (code >= kFirstFixed && code < kFirstSource) code -= kFirstFixed - 1;
    if (code < 1 || code > kCross) return false;
    return (kOpenings[code] & Bit(side)) != 0;
}

Side ExitSide(std::int32_t code, Side entry) {
    // A crossing has three other openings, so the loop below would return whichever came first.
    if (code == kCross) return Opposite(entry);
    for (Side side : kSides) {
        if (side != entry && OpensTo(code, side)) return side;
    }
    return entry;
}

Side SourceOutlet(std::int32_t code) {
    // Codes 14..17 become Side values 1..4, so the order of the source codes must match Side's
    // numbering.
    return static_cast<Side>(code - kFirstSource + 1);
}

}  // namespace dromly
