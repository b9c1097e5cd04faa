#pragma once
// The board's cells, the codes they hold and where they lie on the surface.

#include <cstdint>

namespace dromly {

inline constexpr std::int32_t kColumns = 16;
inline constexpr std::int32_t kRows = 12;
inline constexpr std::int32_t kCells = kColumns * kRows;
inline constexpr std::int32_t kCellSize = 40;
inline constexpr std::int32_t kBoardLeft = 5;
inline constexpr std::int32_t kBoardTop = 6;
inline constexpr std::int32_t kNoColumn = -200;

// Cell codes.
inline constexpr std::int32_t kEmpty = 0;
inline constexpr std::int32_t kCross = 7;
inline constexpr std::int32_t kFirstFixed = 8;
inline constexpr std::int32_t kFirstSource = 14;
inline constexpr std::int32_t kObstacle = 99;

// Sides of a cell, numbered as Direction: the side the water leaves by.
enum class Side : std::int32_t { Right = 1, Bottom = 2, Left = 3, Top = 4 };

std::int32_t CellX(std::int32_t cell);
std::int32_t CellY(std::int32_t cell);
// The 0-based column whose pixels include x, or kNoColumn.
std::int32_t ColumnAtX(std::int32_t x);
// The cell 1..192 under the point, or 0.
std::int32_t CellAtPoint(std::int32_t x, std::int32_t y);
// 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left corner, 5 top edge,
// 6 bottom edge, 7 left edge, 8 right edge, 9 interior; for cells 1..192.
std::int32_t EdgeClass(std::int32_t cell);
// Whether a piece or fixed pipe of `code` opens on `side`; nothing else opens.
bool OpensTo(std::int32_t code, Side side);

}  // namespace dromly
