// Where cells lie on the board surface, which cell a point falls on, and the
// edge classes.
#include "game/geometry.h"

#include <gtest/gtest.h>

namespace dromly {
namespace {

struct PointCase {
    std::int32_t x, y, cell;
};

TEST(Geometry, CellAtPointFollowsTheCellSquares) {
    // The cells cover x from 5 to 644 and y from 6 to 485, in squares of 40 pixels. Point (125,
    // 246) is column 3 and row 6, counted from 0, so its cell is 6 * 16 + 3 + 1 = 100. The points
    // just outside matter because integer division cuts towards zero: (4 - 5) / 40 is 0, which
    // would pass for the first column.
    const PointCase cases[] = {
        {5, 6, 1},      {44, 45, 1},     {45, 45, 2},     {45, 46, 18},  {644, 485, 192},
        {644, 6, 16},   {5, 485, 177},   {4, 100, 0},     {645, 100, 0}, {100, 5, 0},
        {100, 486, 0},  {700, 280, 0},   {0, 0, 0},       {758, 493, 0}, {-1, 100, 0},
        {100, -1, 0},   {4, 6, 0},       {5, 5, 0},       {644, 486, 0}, {645, 485, 0},
        {-300, 200, 0}, {125, 246, 100}, {325, 246, 105},
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(CellAtPoint(c.x, c.y), c.cell) << "at (" << c.x << ", " << c.y << ")";
}

TEST(Geometry, EveryPixelOfACellSquareMapsBackToThatCell) {
    for (std::int32_t cell = 1; cell <= kCells; ++cell) {
        const std::int32_t x = CellX(cell), y = CellY(cell);
        for (auto [dx, dy] : {std::pair{0, 0}, {39, 0}, {0, 39}, {39, 39}, {20, 17}})
            ASSERT_EQ(CellAtPoint(x + dx, y + dy), cell) << "corner (" << dx << ", " << dy << ")";
        // One pixel beyond the square is a neighbour or off the board.
        if (cell % kColumns != 0) {
            // The last column is left out because 40 pixels further is off the board: for cell 16
            // that is x = 645.
            EXPECT_EQ(CellAtPoint(x + 40, y), cell + 1);
        }
        // Cells up to 176 have a row below them.
        if (cell <= kCells - kColumns) {
            EXPECT_EQ(CellAtPoint(x, y + 40), cell + kColumns);
        }
    }
}

TEST(Geometry, ColumnAtXAndCellCorners) {
    EXPECT_EQ(ColumnAtX(4), kNoColumn);
    EXPECT_EQ(ColumnAtX(5), 0);
    EXPECT_EQ(ColumnAtX(44), 0);
    EXPECT_EQ(ColumnAtX(45), 1);
    EXPECT_EQ(ColumnAtX(644), 15);
    EXPECT_EQ(ColumnAtX(645), kNoColumn);
    EXPECT_EQ(kNoColumn, -200);

    const struct {
        std::int32_t cell, x, y;
    } corners[] = {{1, 5, 6},     {16, 605, 6},    {17, 5, 46},
                   {177, 5, 446}, {192, 605, 446}, {100, 125, 246}};
    // Cell 100 has three columns to its left and six rows above it: x = 5 + 3 * 40 = 125, y = 6 +
    // 6 * 40 = 246.
    for (const auto& c : corners) {
        EXPECT_EQ(CellX(c.cell), c.x) << "cell " << c.cell;
        EXPECT_EQ(CellY(c.cell), c.y) << "cell " << c.cell;
    }
}

// The edge class of every cell, from its row and column.
TEST(Geometry, EdgeClassOfEveryCell) {
    for (std::int32_t cell = 1; cell <= kCells; ++cell) {
        const std::int32_t row = (cell - 1) / kColumns + 1, column = (cell - 1) % kColumns + 1;
        const bool top = row == 1, bottom = row == kRows, left = column == 1,
                   right = column == kColumns;
        // Corners must be tested before sides, since a corner cell also lies on two edges. Cell 16
        // is both top and right and has to give 2, not 5.
        const std::int32_t expected = top && left       ? 1
                                      : top && right    ? 2
                                      : bottom && right ? 3
                                      : bottom && left  ? 4
                                      : top             ? 5
                                      : bottom          ? 6
                                      : left            ? 7
                                      : right           ? 8
                                                        : 9;
        EXPECT_EQ(Number(EdgeClass(cell)), expected) << "cell " << cell;
    }
    // Fixed values that do not depend on the row and column formula above: both ends of rows 2 and
    // 11, and one inner cell.
    EXPECT_EQ(Number(EdgeClass(17)), 7);
    EXPECT_EQ(Number(EdgeClass(32)), 8);
    EXPECT_EQ(Number(EdgeClass(18)), 9);
    EXPECT_EQ(Number(EdgeClass(176)), 8);
    EXPECT_EQ(Number(EdgeClass(161)), 7);
}

TEST(Geometry, OpeningsOfEveryCode) {
    // Sides listed as right, bottom, left, top.
    const struct {
        std::int32_t code;
        bool right, bottom, left, top;
    } shapes[] = {
        {1, 1, 0, 1, 0}, {2, 0, 1, 0, 1}, {3, 1, 1, 0, 0}, {4, 0, 1, 1, 0},
        {5, 1, 0, 0, 1}, {6, 0, 0, 1, 1}, {7, 1, 1, 1, 1},
    };
    for (const auto& s : shapes) {
        // Codes 8 to 13 open the same sides as 1 to 6, so each shape is checked under both
        // numbers.
        for (std::int32_t code : {s.code, s.code + 7}) {
            if (code == 14) continue;  // the cross has no fixed twin
            EXPECT_EQ(OpensTo(code, Side::Right), s.right) << "code " << code;
            EXPECT_EQ(OpensTo(code, Side::Bottom), s.bottom) << "code " << code;
            EXPECT_EQ(OpensTo(code, Side::Left), s.left) << "code " << code;
            EXPECT_EQ(OpensTo(code, Side::Top), s.top) << "code " << code;
        }
    }
    // These codes open to no side. Besides 0, 99 and 14 to 17, the list takes values next to those
    // ranges, such as -1, 18, 98 and 100, to catch a bound that is off by one.
    for (std::int32_t code : {0, 14, 15, 16, 17, 99, -1, 18, 98, 100}) {
        for (Side side : {Side::Right, Side::Bottom, Side::Left, Side::Top})
            EXPECT_FALSE(OpensTo(code, side)) << "code " << code;
    }
}

}  // namespace
}  // namespace dromly
