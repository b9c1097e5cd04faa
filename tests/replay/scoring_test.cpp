// What the water scores, when a game advances a stage, and the score row.
#include <gtest/gtest.h>

#include "replay_harness.h"

namespace dromly::testing {
namespace {

std::string Repeat(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += line;
    return lines;
}

// The source's seven lines score 14; every skip costs 60.
TEST(Scoring, TheSourceAloneScoresFourteen) {
    const struct {
        int skips;
        const char *score, *display;
    } cases[] = {{0, "score 14", "display 000014 pos"},
                 {1, "score -46", "display 000046 neg"},
                 {2, "score -106", "display 000106 neg"}};
    for (const auto& c : cases) {
        const Replayed run = Play(StartAndLay({}, {}) + Repeat("skip\n", c.skips) + "run\ndump\n");
        ASSERT_EQ(run.dumps.size(), 1u) << run.errors;
        const Dump& end = run.dumps[0];
        EXPECT_EQ(end.Line("score"), c.score);
        EXPECT_EQ(end.Line("display"), c.display);
        EXPECT_EQ(end.Line("image"), "image go");
        EXPECT_EQ(end.Line("strokes"), "strokes 2 current 2");
        EXPECT_EQ(end.Line("stage"), "stage 1 obstacles 3 target 2000");
    }
}

// Source at 18 facing right; row 2 to its end, a bend down and one back, then
// along row 3: 25 pieces score 2014, 24 score 1934.
std::vector<Lay> SnakeOf(int pieces) {
    std::vector<Lay> lays;
    for (int cell = 19; cell <= 31; ++cell) lays.push_back({cell, 1});
    lays.push_back({32, 4});
    lays.push_back({48, 6});
    for (int cell = 47; static_cast<int>(lays.size()) < pieces; --cell) lays.push_back({cell, 1});
    return lays;
}

TEST(Scoring, MoreThanTheAdvanceScoreMovesTheStageOn) {
    Layout layout;
    layout.sourceCell = 18;
    layout.obstacles = {115, 119, 123};
    layout.fixedPipes = {{147, 8}, {151, 8}, {155, 8}};
    const struct {
        int pieces;
        const char *score, *stage, *image;
    } cases[] = {{25, "score 2014", "stage 2 obstacles 3 target 2000", "image ome"},
                 {24, "score 1934", "stage 1 obstacles 3 target 2000", "image go"}};
    for (const auto& c : cases) {
        const Replayed run = Play(StartAndLay(layout, SnakeOf(c.pieces)) + "run\ndump\n");
        ASSERT_EQ(run.dumps.size(), 1u) << run.errors;
        EXPECT_EQ(run.dumps[0].Line("score"), c.score);
        EXPECT_EQ(run.dumps[0].Line("stage"), c.stage);
        EXPECT_EQ(run.dumps[0].Line("image"), c.image);
    }
}

// Nine pieces and two skips: 14 + 720 - 120 = 614.
TEST(Scoring, AScoreEqualToTheTargetDoesNotAdvance) {
    std::vector<Lay> lays;
    for (int cell = 101; cell <= 109; ++cell) lays.push_back({cell, 1});
    const struct {
        const char* target;
        const char* stage;
    } cases[] = {{"613", "stage 2"}, {"614", "stage 1"}, {"615", "stage 1"}};
    for (const auto& c : cases) {
        const Replayed run = Play("set AdvanceScore " + std::string(c.target) + "\n" +
                                  StartAndLay({}, lays) + "skip\nskip\nrun\ndump\n");
        ASSERT_EQ(run.dumps.size(), 1u) << run.errors;
        EXPECT_EQ(run.dumps[0].Line("score"), "score 614");
        EXPECT_EQ(run.dumps[0].Line("stage").substr(0, 7), c.stage) << "target " << c.target;
    }
}

// A tick at a stroke boundary draws the last line of one stroke and the first
// of the next, each scored with its own points: here 2 for the player's
// straight at 101 and 6 for the fixed bend at 102.
TEST(Scoring, TwoLinesAtAStrokeBoundary) {
    Layout layout;
    layout.fixedPipes = {{102, 11}, {155, 8}, {157, 11}};
    const Replayed run = Play(StartAndLay(layout, {{101, 1}}) +
                              "delay\ndump\ntick 6\ndump\ntick 38\ndump\ntick\ndump\n");
    ASSERT_EQ(run.dumps.size(), 4u) << run.errors;
    EXPECT_EQ(run.dumps[0].Line("score"), "score 2");
    EXPECT_EQ(run.dumps[0].Line("brush"), "brush 158 263 158 269 1 0 1 6");
    EXPECT_EQ(run.dumps[0].Line("events"), "events water-off warning ok water-on");
    EXPECT_EQ(run.dumps[0].Line("timers"), "timers off 10000 on 110 off 100 off 100");
    EXPECT_EQ(run.dumps[1].Line("score"), "score 16")
        << "the source's last line and the straight's first";
    EXPECT_EQ(run.dumps[1].Line("brush"), "brush 165 263 165 269 1 0 1 39");
    EXPECT_EQ(run.dumps[2].Line("score"), "score 92");
    EXPECT_EQ(run.dumps[2].Line("brush"), "brush 203 263 203 269 1 0 1 1");
    EXPECT_EQ(run.dumps[3].Line("score"), "score 100");
    EXPECT_EQ(run.dumps[3].Line("display"), "display 000100 pos");
    EXPECT_EQ(run.dumps[3].Line("brush"), "brush 205 263 205 269 1 0 3 22");
    EXPECT_EQ(run.dumps[3].Line("strokes"), "strokes 5 current 4");
}

// After one skip the score climbs from -60 by 2 a line; the strip changes at 0.
TEST(Scoring, TheScoreRowSwitchesStripAtZero) {
    const Replayed run = Play(StartAndLay({}, {{101, 1}}) +
                              "skip\ndump\ndelay\ntick 27\ndump\ntick\ndump\ntick\ndump\n");
    ASSERT_EQ(run.dumps.size(), 4u) << run.errors;
    const char* const expected[][2] = {{"score -60", "display 000060 neg"},
                                       {"score -2", "display 000002 neg"},
                                       {"score 0", "display 000000 pos"},
                                       {"score 2", "display 000002 pos"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(run.dumps[i].Line("score"), expected[i][0]);
        EXPECT_EQ(run.dumps[i].Line("display"), expected[i][1]);
    }
}

// A piece laid while the water runs is used if it comes in time; after the
// end nothing is taken any more.
TEST(Scoring, TheWaterUsesWhatIsLaidAheadOfItAndStopsAtTheEnd) {
    const Replayed run = Play(StartAndLay({}, {{101, 1}}) + "delay\ntick 20\n" + PressCell(102) +
                              "run\ndump\n" + PressCell(103) + "skip\ndump\n");
    ASSERT_EQ(run.dumps.size(), 2u) << run.errors;
    EXPECT_EQ(run.dumps[0].Line("score"), "score 174");
    EXPECT_EQ(run.dumps[0].Line("flow"), "flow 4 100:1 101:1 102:1");
    EXPECT_EQ(run.dumps[1].Line("events"), "events") << "the board and the skip button are off";
    EXPECT_EQ(run.dumps[1].Line("row 7"), run.dumps[0].Line("row 7"));
    EXPECT_EQ(run.dumps[1].Line("score"), "score 174");
}

// A Start after a game that ended below zero draws 000000 with the plain digits.
TEST(Scoring, StartResetsANegativeScore) {
    const Replayed run = Play(StartAndLay({}, {}) + "skip\nrun\ndump\nstart\ndump\n");
    ASSERT_EQ(run.dumps.size(), 2u) << run.errors;
    EXPECT_EQ(run.dumps[0].Line("display"), "display 000046 neg");
    EXPECT_EQ(run.dumps[1].Line("score"), "score 0");
    EXPECT_EQ(run.dumps[1].Line("display"), "display 000000 pos");
}

}  // namespace
}  // namespace dromly::testing
