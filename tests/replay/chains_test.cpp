// The path through laid pieces: which cells it takes in, in one press or
// many, where it closes, and the strokes each cell appends.
#include <sstream>

#include <gtest/gtest.h>

#include "replay_harness.h"

namespace dromly::testing {
namespace {

// Replays small laid-out games and compares the path they produce with a table. Each case starts a
// game, lays its pieces in order and dumps once; the flow line, the strokes and the board's rows
// are then checked against that one dump. The expected strokes are put together from the source's
// own stroke and the strokes of each listed cell, so the table gives codes and directions only. A
// second test goes on pressing after the path has closed and expects flow and stroke count to stay
// as they were.
struct Call {
    int code, entryMotion;
};

struct ChainCase {
    const char* name;
    Layout layout;
    std::vector<Lay> lays;
    // The first number is one more than the entries that follow. An entry is cell:outlet, with 1
    // right, 2 down, 3 left, 4 up, and 5 on the last cell of a closed path.
    std::string flow;
    // The source is left out here. entryMotion counts 1 right, 2 left, 3 down, 4 up, so 2 and 3
    // are swapped against the outlets in flow.
    std::vector<Call> calls;  // the cells' strokes, in the order they are appended
};

std::string SourceStroke(int outlet) {
    // Indexed by outlet - 1 without a check, so outlet must be 1 to 4.
    const char* strokes[] = {"7 33 17 33 23 1 0 1", "7 17 33 23 33 0 1 1", "7 6 17 6 23 -1 0 1",
                             "7 17 6 23 6 0 -1 1"};
    return strokes[outlet - 1];
}

Layout Source(int cell, int outlet) {
    Layout layout;
    layout.sourceCell = cell;
    layout.outlet = outlet;
    return layout;
}

Layout WithObstacleAt102() {
    Layout layout;
    layout.obstacles = {102, 59, 27};
    return layout;
}

Layout WithFixedPipesAt102And104() {
    Layout layout;
    layout.fixedPipes = {{102, 8}, {104, 11}, {155, 8}};
    return layout;
}

// In the crossing case the loop is laid first and 101 last. That one press leads right through 101
// to 102, down to 118, left to 117 and up into 101 again, which is why 101 has two flow entries
// and two calls, {7, 1} and {7, 4}. At the right edge 112 ends with 5, although 113 exists as the
// first cell of the next row.
const ChainCase kChains[] = {
    {"a straight piece ahead", {}, {{101, 1}}, "flow 3 100:1 101:1", {{1, 1}}},
    {"a piece away from the path", {}, {{120, 1}, {85, 3}}, "flow 2 100:1", {}},
    {"a crossing taken in twice in one press",
     {},
     {{102, 4}, {118, 6}, {117, 5}, {101, 7}},
     "flow 7 100:1 101:1 102:2 118:3 117:4 101:4",
     {{7, 1}, {4, 1}, {6, 3}, {5, 2}, {7, 4}}},
    {"a piece that does not open towards the water", {}, {{101, 2}, {102, 1}}, "flow 2 100:5", {}},
    {"an obstacle ahead", WithObstacleAt102(), {{101, 1}}, "flow 3 100:1 101:5", {{1, 1}}},
    {"back into the source",
     {},
     {{101, 4}, {117, 6}, {116, 5}},
     "flow 5 100:1 101:2 117:3 116:5",
     {{4, 1}, {6, 3}, {5, 2}}},
    {"fixed pipes connect like pieces",
     WithFixedPipesAt102And104(),
     {{101, 1}, {103, 1}},
     "flow 6 100:1 101:1 102:1 103:1 104:2",
     {{1, 1}, {8, 1}, {1, 1}, {11, 1}}},
    {"over the right edge",
     Source(110, 1),
     {{111, 1}, {112, 1}},
     "flow 4 110:1 111:1 112:5",
     {{1, 1}, {1, 1}}},
    {"turning down at the right edge",
     Source(110, 1),
     {{111, 1}, {112, 4}},
     "flow 4 110:1 111:1 112:2",
     {{1, 1}, {4, 1}}},
    {"over the top edge",
     Source(36, 4),
     {{20, 2}, {4, 2}},
     "flow 4 36:4 20:4 4:5",
     {{2, 4}, {2, 4}}},
    {"along the bottom row into a corner",
     Source(164, 2),
     {{180, 6}, {179, 1}, {178, 1}, {177, 5}, {161, 2}},
     "flow 7 164:2 180:3 179:3 178:3 177:4 161:4",
     {{6, 3}, {1, 2}, {1, 2}, {5, 2}, {2, 4}}},
    {"a straight piece in the corner",
     Source(164, 2),
     {{180, 6}, {179, 1}, {178, 1}, {177, 1}},
     "flow 6 164:2 180:3 179:3 178:3 177:5",
     {{6, 3}, {1, 2}, {1, 2}, {1, 2}}},
    {"a gap closed later carries the path through everything beyond",
     {},
     {{102, 1}, {103, 1}, {104, 4}, {120, 2}, {101, 1}},
     "flow 7 100:1 101:1 102:1 103:1 104:2 120:2",
     {{1, 1}, {1, 1}, {1, 1}, {4, 1}, {2, 3}}},
};

TEST(Chains, ThePathAndItsStrokesForEachLayout) {
    for (const ChainCase& c : kChains) {
        SCOPED_TRACE(c.name);
        const Replayed run = Play(StartAndLay(c.layout, c.lays) + "dump\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_EQ(run.dumps.size(), 1u);
        const Dump& dump = run.dumps[0];
        EXPECT_EQ(dump.Line("flow"), c.flow);

        std::vector<std::string> strokes = {SourceStroke(c.layout.outlet)};
        for (const Call& call : c.calls)
            for (const std::string& s : StrokesOf(call.code, call.entryMotion))
                strokes.push_back(s);
        EXPECT_EQ(dump.Strokes(), strokes);
        // The number reported is one past the last stroke: with the source's stroke alone it is 2.
        EXPECT_EQ(dump.Line("strokes"),
                  "strokes " + std::to_string(strokes.size() + 1) + " current 1");
        for (const Lay& lay : c.lays) {
            // Cells count from 1 along rows of 16: cell 101 is row 7, column 5.
            const int row = (lay.cell - 1) / 16 + 1, column = (lay.cell - 1) % 16 + 1;
            std::istringstream cells(dump.Line("row " + std::to_string(row)));
            std::string word;
            // Skips the two words "row" and its number, then reads up to the column, so word ends
            // as that cell's code.
            for (int i = 0; i < 2 + column; ++i) cells >> word;
            EXPECT_EQ(word, std::to_string(lay.code))
                << "every piece stays where it was laid, cell " << lay.cell;
        }
    }
}

// Once closed, the path stays closed, even for a piece that would connect.
TEST(Chains, AClosedPathTakesNothingMore) {
    // The piece at 102 does not open to the left, so the path closes at 101. The later presses
    // fall to the right of 102 and above it.
    const Replayed run = Play(StartAndLay({}, {{101, 1}, {102, 2}}) + "dump\n" + PressCell(103) +
                              PressCell(86) + "dump\n");
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(run.dumps[0].Line("flow"), "flow 3 100:1 101:5");
    EXPECT_EQ(run.dumps[1].Line("flow"), "flow 3 100:1 101:5");
    EXPECT_EQ(run.dumps[1].Line("strokes"), "strokes 3 current 1");
}

}  // namespace
}  // namespace dromly::testing
