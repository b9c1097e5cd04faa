#pragma once
// The board's cells, the codes they hold and where they lie on the surface.

#include <cstdint>

#include "directions.h"
#include "host.h"

namespace dromly {

inline constexpr std::int32_t kColumns = 16;
inline constexpr std::int32_t kRows = 12;
inline constexpr std::int32_t kCells = kColumns * kRows;
inline constexpr std::int32_t kCellSize = 40;
inline constexpr std::int32_t kBoardLeft = 5;
inline constexpr std::int32_t kBoardTop = 6;
inline constexpr std::int32_t kNoColumn = -200;

// The water is drawn across positions 17..22 of a cell, counted from its left
// or top edge; the sheets' channels lie there.
inline constexpr std::int32_t kChannelFirst = 17;
inline constexpr std::int32_t kChannelLast = 22;

// Cell codes.
inline constexpr std::int32_t kEmpty = 0;
inline constexpr std::int32_t kCross = 7;
inline constexpr std::int32_t kFirstFixed = 8;
inline constexpr std::int32_t kFirstSource = 14;
inline constexpr std::int32_t kObstacle = 99;

// A cell's place on the board, as the path decides whether a way out runs over
// the rim.
enum class EdgeClassT : std::int32_t {
    TopLeftCorner = 1,
    TopRightCorner = 2,
    BottomRightCorner = 3,
    BottomLeftCorner = 4,
    TopEdge = 5,
    BottomEdge = 6,
    LeftEdge = 7,
    RightEdge = 8,
    Interior = 9,
};
constexpr std::int32_t Number(EdgeClassT edgeClass) {
    return static_cast<std::int32_t>(edgeClass);
}

std::int32_t CellX(std::int32_t cell);
std::int32_t CellY(std::int32_t cell);
// The cell's 40 x 40 square on the board surface.
Rect CellSquare(std::int32_t cell);
// The 0-based column whose pixels include x, or kNoColumn.
std::int32_t ColumnAtX(std::int32_t x);
// The cell 1..192 under the point, or 0.
std::int32_t CellAtPoint(std::int32_t x, std::int32_t y);
// For cells 1..192.
EdgeClassT EdgeClass(std::int32_t cell);
// Whether `side` of a cell of this class lies on the board's outer rim.
bool OnRim(EdgeClassT edgeClass, Side side);
// The cell number's change for one step. It does not test the board's edges:
// whoever steps keeps the step on the board.
std::int32_t NeighbourOffset(Direction step);
// Whether a piece or fixed pipe of `code` opens on `side`; nothing else opens.
bool OpensTo(std::int32_t code, Side side);
// The side by which water that came in by `entry` leaves a piece of `code`:
// a crossing passes it straight on, any other piece by its one other opening.
Side ExitSide(std::int32_t code, Side entry);
// The side the outlet of a source of `code` (kFirstSource..kFirstSource + 3) faces.
Side SourceOutlet(std::int32_t code);

}  // namespace dromly
