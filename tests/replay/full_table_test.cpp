// A path of crossings back and forth across the board needs more than the
// 380 stroke entries: the cell that would not fit is not taken in, the path
// ends before it, and the water stops where the written strokes end.
#include <gtest/gtest.h>

#include "replay_harness.h"

namespace dromly::testing {
namespace {

// Source at 18 facing right; rows 2 to 9 crossed sideways on crossings with a
// bend at each end, then row 10 from its left end: 378 strokes in all.
std::vector<Lay> SerpentineToRowTen() {
    std::vector<Lay> lays;
    auto along = [&](int from, int to) {
        for (int cell = from; cell != to; cell += from < to ? 1 : -1) lays.push_back({cell, 7});
        lays.push_back({to, 7});
    };
    along(19, 31);
    lays.push_back({32, 4});
    for (int row = 3; row <= 9; ++row) {
        const int first = 16 * (row - 1) + 1, last = first + 15;
        if (row % 2 == 1) {
            lays.push_back({last, 6});
            along(last - 1, first + 1);
            lays.push_back({first, 3});
        } else {
            lays.push_back({first, 5});
            along(first + 1, last - 1);
            lays.push_back({last, 4});
        }
    }
    lays.push_back({145, 5});
    along(146, 149);
    return lays;
}

Layout OutOfTheWay() {
    Layout layout;
    layout.sourceCell = 18;
    layout.obstacles = {163, 166, 169};
    layout.fixedPipes = {{154, 8}, {172, 9}, {175, 10}};
    return layout;
}

std::string FlowEnd(const Dump& dump) {
    const std::string flow = dump.Line("flow");
    return flow.substr(flow.rfind(' ') + 1);
}

TEST(FullTable, ACrossingThatWouldNotFitClosesThePath) {
    std::vector<Lay> lays = SerpentineToRowTen();
    lays.push_back({150, 7});  // three more strokes: 379, 380 and one too many
    const Replayed run = Play(StartAndLay(OutOfTheWay(), lays) + "dump\nrun\ndump\n");
    ASSERT_EQ(run.dumps.size(), 2u) << run.errors;
    const Dump& laid = run.dumps[0];
    EXPECT_EQ(laid.Line("strokes"), "strokes 379 current 1");
    EXPECT_EQ(laid.Line("flow").substr(0, 9), "flow 133 ");
    EXPECT_EQ(FlowEnd(laid), "149:5");
    EXPECT_EQ(laid.Line("row 10"), "row 10 5 7 7 7 7 7 0 0 0 8 0 0 0 0 0 0")
        << "the crossing stays on the board";
    EXPECT_EQ(laid.Strokes().size(), 378u);
    EXPECT_EQ(laid.Strokes().back(), "13 15 0 15 0 1 0 1");

    const Dump& end = run.dumps[1];
    EXPECT_EQ(end.Line("strokes"), "strokes 379 current 379");
    EXPECT_EQ(end.Line("score"), "score 10494") << "14 for the source and 80 for each of 131 cells";
    EXPECT_EQ(end.Line("image"), "image ome");
}

TEST(FullTable, TheLastEntryIsUsedAndNothingBeyondIt) {
    std::vector<Lay> lays = SerpentineToRowTen();
    for (int cell : {150, 151, 152}) lays.push_back({cell, 1});  // entries 379, 380, and no room
    const Replayed run = Play(StartAndLay(OutOfTheWay(), lays) + "dump\nrun\ndump\n");
    ASSERT_EQ(run.dumps.size(), 2u) << run.errors;
    const Dump& laid = run.dumps[0];
    EXPECT_EQ(laid.Line("strokes"), "strokes 381 current 1");
    EXPECT_EQ(laid.Line("flow").substr(0, 9), "flow 135 ");
    EXPECT_EQ(FlowEnd(laid), "151:5");
    EXPECT_EQ(laid.Strokes().size(), 380u);
    EXPECT_EQ(laid.Strokes().back(), "40 1 0 1 0 1 0 1");

    const Dump& end = run.dumps[1];
    EXPECT_EQ(end.Line("strokes"), "strokes 381 current 381");
    EXPECT_EQ(end.Line("score"), "score 10654");
    EXPECT_EQ(end.Line("brush"), "brush 284 383 284 389 1 0 1 0")
        << "on the right edge of cell 151";
}

}  // namespace
}  // namespace dromly::testing
