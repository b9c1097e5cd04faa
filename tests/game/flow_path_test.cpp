// How the path takes in the cell ahead: which codes it accepts, which way the
// water leaves them, and what happens at the board's rim and at full tables.
#include <algorithm>
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "fake_host.h"
#include "game/game.h"
#include "test_random.h"

namespace dromly {
namespace {

using testing::FakeHost;
using testing::QueuedRandom;

struct LeavingRow {
    Direction direction;  // how the water moves into the cell
    std::vector<std::int32_t> codes;
    // Edge class 1 sits at index 0, so a lookup subtracts one.
    std::array<std::int32_t, 9> byClass;  // the recorded Direction for edge classes 1..9
};

constexpr Direction R = Direction::Right, D = Direction::Down, L = Direction::Left,
                    U = Direction::Up;

// Rows by the water's motion and the piece's openings; a way out over the
// rim records 5.
const std::vector<LeavingRow> kLeaving = {
    {R, {1, 7, 8}, {1, 5, 5, 1, 1, 1, 1, 5, 1}}, {R, {4, 11}, {2, 2, 5, 5, 2, 5, 2, 2, 2}},
    {R, {6, 13}, {5, 5, 4, 4, 5, 4, 4, 4, 4}},   {D, {2, 7, 9}, {2, 2, 5, 5, 2, 5, 2, 2, 2}},
    {D, {5, 12}, {1, 5, 5, 1, 1, 1, 1, 5, 1}},   {D, {6, 13}, {5, 3, 3, 5, 3, 3, 5, 3, 3}},
    {L, {1, 7, 8}, {5, 3, 3, 5, 3, 3, 5, 3, 3}}, {L, {3, 10}, {2, 2, 5, 5, 2, 5, 2, 2, 2}},
    {L, {5, 12}, {5, 5, 4, 4, 5, 4, 4, 4, 4}},   {U, {2, 7, 9}, {5, 5, 4, 4, 5, 4, 4, 4, 4}},
    {U, {3, 10}, {1, 5, 5, 1, 1, 1, 1, 5, 1}},   {U, {4, 11}, {5, 3, 3, 5, 3, 3, 5, 3, 3}},
};

// The codes open on the side the water arrives by. Water moving right enters through the left
// side, which 1, 4, 6 and 7 open; 8, 11 and 13 are the first three plus 7, with the same openings.
const struct {
    Direction direction;
    std::vector<std::int32_t> codes;
} kAccepted[] = {
    {R, {1, 4, 6, 7, 8, 11, 13}},
    {D, {2, 5, 6, 7, 9, 12, 13}},
    {L, {1, 3, 5, 7, 8, 10, 12}},
    {U, {2, 3, 4, 7, 9, 10, 11}},
};

class FlowPath : public ::testing::Test {
protected:
    FakeHost host;
    QueuedRandom random;
    Game game{host, random};

    // A path of one entry, at `cell`, leaving in `direction`.
    void PathEndsAt(std::int32_t cell, Direction direction) {
        game.Board.clear();
        game.FlowPath.Cell.clear();
        game.FlowPath.Dir.clear();
        game.WaterStrokes = {};
        game.FlowPath.Cell[1] = cell;
        game.FlowPath.Dir[1] = direction;
        // Both counters hold the index of the next free entry, so 2 means that entry 1 is in use
        // and the next cell and stroke go to entry 2.
        game.FlowCount = 2;
        game.StrokeCount = 2;
    }
    // Calls the entering method directly, without ExtendFlow's decision whether the code connects.
    // The caller must therefore pass a code that is open towards the water.
    void Enter(Direction direction, std::int32_t cell) {
        switch (direction) {
            case Direction::Right: game.EnterCellRight(cell); break;
            case Direction::Down: game.EnterCellDown(cell); break;
            case Direction::Left: game.EnterCellLeft(cell); break;
            case Direction::Up: game.EnterCellUp(cell); break;
            default: FAIL() << "not a step";
        }
    }
};

// Every row of the leaving table, for every cell of the board, also the
// columns a game cannot reach.
TEST_F(FlowPath, LeavingDirectionForEveryCodeAndEdgeClass) {
    for (const LeavingRow& row : kLeaving) {
        for (std::int32_t code : row.codes) {
            for (std::int32_t cell = 1; cell <= kCells; ++cell) {
                // The earlier entry must not be the cell under test, so it moves to 101 when that
                // cell is 100. It need not adjoin the cell, because Enter is given the cell
                // itself.
                PathEndsAt(cell == 100 ? 101 : 100, row.direction);
                game.Board[cell] = code;
                Enter(row.direction, cell);
                // For example, code 1 entered rightwards at cell 16, the top right corner, has
                // class 2. Index 1 of its row holds 5, since the way out would cross the rim.
                const std::int32_t expected =
                    row.byClass[static_cast<std::size_t>(Number(EdgeClass(cell)) - 1)];
                // Assertions stop at the first mismatch. The table gives 28 pairs of motion and
                // code on 192 cells, 5376 rounds, and one error could otherwise fill the log.
                ASSERT_EQ(game.FlowCount, 3);
                ASSERT_EQ(game.FlowPath.Cell[2], cell);
                ASSERT_EQ(Number(game.FlowPath.Dir[2]), expected)
                    << "moving " << Number(row.direction) << " into code " << code << " at cell "
                    << cell;
                ASSERT_GT(game.StrokeCount, 2) << "its strokes are appended, also at the rim";
            }
        }
    }
}

TEST_F(FlowPath, ExtendFlowAcceptsExactlyTheCodesOpenTowardsTheWater) {
    std::vector<std::int32_t> codes;
    for (std::int32_t code = 0; code <= 17; ++code) codes.push_back(code);
    codes.push_back(99);
    for (const auto& [d, accepted] : kAccepted) {
        for (std::int32_t code : codes) {
            PathEndsAt(100, d);
            // Cell 100 lies inside the board, in row 7 and column 4, so its four neighbours exist:
            // 101 right, 116 below, 99 left and 84 above.
            game.Board[100 + NeighbourOffset(d)] = code;
            game.ExtendFlow();
            const bool taken = std::find(accepted.begin(), accepted.end(), code) != accepted.end();
            EXPECT_EQ(game.FlowCount, taken ? 3 : 2)
                << "direction " << Number(d) << " code " << code;
            if (!taken) {
                EXPECT_EQ(Number(game.FlowPath.Dir[1]), 5)
                    << "a code that does not connect closes the path";
                EXPECT_EQ(game.StrokeCount, 2) << "and appends nothing";
            }
        }
    }
}

TEST_F(FlowPath, CellAheadOccupied) {
    PathEndsAt(100, R);
    EXPECT_FALSE(game.CellAheadOccupied(100));
    game.Board[101] = 99;
    EXPECT_TRUE(game.CellAheadOccupied(100));
    game.Board[84] = 1;  // above, not ahead
    PathEndsAt(100, D);
    game.Board[116] = 3;
    EXPECT_TRUE(game.CellAheadOccupied(100));
    // Cell 116 is still filled, so only the closed direction can make the answer false.
    game.FlowPath.Dir[1] = Direction::Ends;
    EXPECT_FALSE(game.CellAheadOccupied(100)) << "a closed path has nothing ahead";
    game.ExtendFlow();
    EXPECT_EQ(game.FlowCount, 2) << "and does not grow";
}

TEST_F(FlowPath, AFullPathListClosesInsteadOfTakingTheCellIn) {
    PathEndsAt(100, R);
    // A value other than the expected 101, so the check below proves that entry 250 was really
    // written.
    game.FlowPath.Cell[250] = 100;
    game.FlowPath.Dir[250] = R;
    game.Board[101] = 1;

    game.FlowCount = 250;  // entry 250 is the last free one
    game.FlowPath.Dir[249] = R;
    game.FlowPath.Cell[249] = 100;
    game.ExtendFlow();
    EXPECT_EQ(game.FlowCount, 251);
    EXPECT_EQ(game.FlowPath.Cell[250], 101);

    // Points the last entry at cell 101 again, which still holds a connecting piece. The stroke
    // table has plenty of room, so only the full path list can refuse the cell.
    game.FlowPath.Cell[250] = 100;
    game.FlowPath.Dir[250] = R;
    const std::int32_t strokes = game.StrokeCount;
    game.ExtendFlow();
    EXPECT_EQ(game.FlowCount, 251) << "no entry 251";
    EXPECT_EQ(Number(game.FlowPath.Dir[250]), 5) << "the path ends where it is";
    EXPECT_EQ(game.StrokeCount, strokes) << "and the cell's strokes are not written";
}

TEST_F(FlowPath, StrokesThatWouldNotFitKeepTheCellOut) {
    // StrokeCount may rise to 381, one past the last entry, 380. Code 1 takes one stroke, code 4
    // two and code 7 three: 379 + 2 = 381 still fits, but 379 + 3 = 382 does not, so that cell is
    // refused as a whole.
    const struct {
        std::int32_t strokeCount, code;
        bool taken;
    } cases[] = {{380, 1, true},  {380, 4, false}, {379, 4, true},
                 {379, 7, false}, {378, 7, true},  {381, 1, false}};
    for (const auto& c : cases) {
        PathEndsAt(100, R);
        game.Board[101] = c.code;
        game.StrokeCount = c.strokeCount;
        game.ExtendFlow();
        EXPECT_EQ(game.FlowCount, c.taken ? 3 : 2)
            << "code " << c.code << " at StrokeCount " << c.strokeCount;
        // Direction 1 is the original Right, left untouched when the cell is taken; 5 marks the
        // path as closed.
        EXPECT_EQ(Number(game.FlowPath.Dir[1]), c.taken ? 1 : 5);
        EXPECT_LE(game.StrokeCount, 381);
    }
}

}  // namespace
}  // namespace dromly
