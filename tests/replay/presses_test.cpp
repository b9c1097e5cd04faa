// Presses on the board and the skip button.
#include <gtest/gtest.h>

#include "replay_harness.h"

namespace dromly::testing {
namespace {

// Source at 100, obstacles at 27, 59, 91, fixed pipes at 155, 157, 125, and a
// piece of code 3 laid at 120; the queue then holds 4 5 6 7.
std::string Board() {
    // The closing dump is dumps[0] in each test below, the state from before the presses under
    // test. Cell 120 lies off the path, so the piece there leaves the flow alone.
    return StartAndLay({}, {{120, 3}}, {4, 5, 6, 7}) + "dump\n";
}

TEST(Presses, APressThatLaysNothingOnlyRings) {
    const struct {
        const char* where;
        int x, y;
    } cases[] = {
        {"the source", 140, 260},        {"an obstacle", 420, 60},    {"a fixed pipe", 505, 300},
        {"a laid piece", 300, 300},      {"the left margin", 2, 100}, {"the top margin", 100, 3},
        {"the bottom margin", 100, 490}, {"the queue", 700, 280},     {"the right panel", 645, 100},
        {"outside the surface", -5, -5},
    };
    // Every case replays a fresh board, so no press can affect the next one.
    for (const auto& c : cases) {
        const Replayed run =
            Play(Board() + "press " + std::to_string(c.x) + " " + std::to_string(c.y) + "\ndump\n");
        ASSERT_EQ(run.dumps.size(), 2u) << run.errors;
        std::vector<std::string> unchanged = run.dumps[0].lines;
        // The events line must stay the last but one in a dump. Comparing all the other lines as
        // they were shows that queue, score, flow and cells are untouched.
        unchanged[unchanged.size() - 2] = "events bell";
        EXPECT_EQ(run.dumps[1].lines, unchanged) << "a press on " << c.where;
    }
}

TEST(Presses, APressOnAnEmptyCellLaysTheFirstPieceAndDealsANewOne) {
    const Replayed run =
        Play(Board() + "draws 2\n" + PressCell(60) + "dump\n" + PressCell(60) + "dump\n");
    // Draw 2 deals code 3, which joins the end of the queue while 4 leaves the front. Cell 60 is
    // row 4, column 12, just right of the obstacle at 59, shown as 99.
    ASSERT_EQ(run.dumps.size(), 3u) << run.errors;
    EXPECT_EQ(run.dumps[0].Line("next"), "next 4 5 6 7");
    EXPECT_EQ(run.dumps[1].Line("next"), "next 5 6 7 3");
    EXPECT_EQ(run.dumps[1].Line("row 4"), "row 4 0 0 0 0 0 0 0 0 0 0 99 4 0 0 0 0");
    EXPECT_EQ(run.dumps[1].Line("events"), "events");
    // The second press of a double press finds the cell taken.
    EXPECT_EQ(run.dumps[2].Line("next"), "next 5 6 7 3");
    EXPECT_EQ(run.dumps[2].Line("events"), "events bell");
}

TEST(Presses, ASkipThrowsTheFirstPieceAwayForSixty) {
    // Only the first skip has a scripted draw, 0 for code 1. The later two take theirs from the
    // generator, so the queue is not checked again.
    const Replayed run = Play(Board() + "draws 0\nskip\ndump\nskip\nskip\ndump\n");
    ASSERT_EQ(run.dumps.size(), 3u) << run.errors;
    EXPECT_EQ(run.dumps[1].Line("next"), "next 5 6 7 1");
    EXPECT_EQ(run.dumps[1].Line("score"), "score -60");
    // The display shows the amount without its sign and marks it as negative separately.
    EXPECT_EQ(run.dumps[1].Line("display"), "display 000060 neg");
    EXPECT_EQ(run.dumps[1].Line("events"), "events");
    // Three skips at 60 each; the score may go on falling below 0.
    EXPECT_EQ(run.dumps[2].Line("score"), "score -180");
    EXPECT_EQ(run.dumps[2].Line("flow"), run.dumps[0].Line("flow"));
}

}  // namespace
}  // namespace dromly::testing
