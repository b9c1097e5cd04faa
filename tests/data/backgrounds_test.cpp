// The five backgrounds as the game lays pieces and digits on them.

#include <gtest/gtest.h>

#include "game/looks.h"
#include "generated_data.h"

namespace dromly::test {
namespace {

// Mean grey level of row `offset` (0..39) of every cell, or of column
// `offset` when `columns` is set.
double CellLine(const QImage& board, int offset, bool columns) {
    double sum = 0;
    int n = 0;
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 16; ++c) {
            for (int i = 1; i < 39; ++i) {
                const int x = 5 + 40 * c + (columns ? offset : i);
                const int y = 6 + 40 * r + (columns ? i : offset);
                sum += qGray(board.pixel(x, y));
                ++n;
            }
        }
    }
    return sum / n;
}

TEST(Backgrounds, EveryCellOfTheBoardHasAVisibleEdge) {
    for (const BackgroundLook& background : kBackgroundLooks) {
        SCOPED_TRACE(background.file);
        const QImage board = LoadData(Name(background.file));
        // Lit along its top and left, shaded along its bottom and right, so the
        // grid lines fall exactly on the cells' own borders.
        for (const bool columns : {false, true}) {
            const double inside = (CellLine(board, 2, columns) + CellLine(board, 37, columns)) / 2;
            EXPECT_GT(CellLine(board, 0, columns), inside + 8);
            EXPECT_LT(CellLine(board, 39, columns), inside - 8);
        }
    }
}

TEST(Backgrounds, TheScoreRowsGapsMatchTheDigitsOwnBackground) {
    const QRgb display = LoadData("as_dig_g.bmp").pixel(0, 0);
    for (const BackgroundLook& background : kBackgroundLooks) {
        SCOPED_TRACE(background.file);
        const QImage board = LoadData(Name(background.file));
        for (int place = 0; place < 5; ++place) {
            for (int x = 675 + 14 * place; x <= 676 + 14 * place; ++x) {
                for (int y = 113; y <= 132; ++y) {
                    ASSERT_LT(ColourDistance(board.pixel(x, y), display), 12) << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace dromly::test
