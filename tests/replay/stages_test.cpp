// Start's whole state at each stage, the start-up pass, and the stages moving
// on through three cleared games to the celebration.
#include <gtest/gtest.h>

#include "replay_harness.h"

namespace dromly::testing {
namespace {

// What a dump prints before anything has run. The target is still 0, and the timers hold 13000 and
// 130, not the 10000 and 110 of the settings, which reach them at a Start.
const char* const kStartUp = R"(score 0
display none
stage 1 obstacles 3 target 0
settings 10000 110 2000
next 0 0 0 0
flow 0
strokes 0 current 0
brush 0 0 0 0 0 0 0 0
row 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 6 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 8 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 9 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 10 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 11 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 12 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
controls start 1 settings 1 skip 0 board 0
timers off 13000 on 130 off 100 off 100
image builtin
celebration hidden
events
end
)";

// The one tick over the empty state ends a game that never began: 000000 on
// the display, "go.bmp", the warning, and the water timer stopped.
TEST(StartUp, TheFirstTickEndsAGameThatNeverBegan) {
    // Before it, the board and the skip button take nothing, not even a beep.
    const Replayed created = Play("dump\npress 100 100\npress 300 200\nskip\ndump\n");
    ASSERT_EQ(created.status, 0) << created.errors;
    ASSERT_EQ(created.dumps.size(), 2u);
    EXPECT_EQ(created.dumps[0].Text(), kStartUp);
    EXPECT_EQ(created.dumps[1].Text(), kStartUp);

    const Replayed startUp = Play("tick\ndump\ntick\ndelay\npress 100 100\nskip\ndump\n");
    ASSERT_EQ(startUp.dumps.size(), 2u);
    const Dump& after = startUp.dumps[0];
    EXPECT_EQ(after.Line("display"), "display 000000 pos");
    // The last brush number counts the lines a stroke has left; one tick over the empty state
    // takes it from 0 to -1.
    EXPECT_EQ(after.Line("brush"), "brush 0 0 0 0 0 0 0 -1");
    EXPECT_EQ(after.Line("image"), "image go");
    EXPECT_EQ(after.Line("timers"), "timers off 13000 off 130 off 100 off 100");
    EXPECT_EQ(after.Line("controls"), "controls start 1 settings 1 skip 0 board 0");
    // Score 0 does not exceed target 0, so this end leaves the stage at 1.
    EXPECT_EQ(after.Line("stage"), "stage 1 obstacles 3 target 0");
    EXPECT_EQ(after.Line("events"), "events water-off warning");
    // Idle: the stopped timers, the disabled board and skip button take nothing.
    std::vector<std::string> idle = after.lines;
    idle.back() = "end";
    // The events line comes just before "end" and lists only what happened since the dump before,
    // so an idle stretch prints it bare. All other lines are copied from the first dump and must
    // come back unchanged.
    idle[idle.size() - 2] = "events";
    EXPECT_EQ(startUp.dumps[1].lines, idle);
}

// Stage 1: the queue dealt, the source at 100 facing right with its stroke,
// three obstacles and three fixed pipes where the draws put them.
TEST(Start, TheWholeStateOfAStageOneStart) {
    // In the order Start takes them: 0 1 2 3 deal codes 1 to 4, 0 is outlet 1, and 5 2 is cell 18
    // + 16 x 5 + 2 = 100. Three pairs give the obstacles 27, 59 and 91. Each triple after that is
    // a cell and a code less 8, so 8 11 3 puts code 11 at 157.
    const Replayed run = Play(R"(tick
draws 0 1 2 3  0 5 2  0 9 2 9 4 9  8 9 0 8 11 3 6 11 5
start
dump
)");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1u);
    // The source shows as 13 plus its outlet, here 14 in row 7. The brush stands at that cell's
    // corner, (125, 246), with its last four numbers left from the tick before Start. That tick's
    // water-off and warning are listed too, because no dump came between.
    EXPECT_EQ(run.dumps[0].Text(), R"(score 0
display 000000 pos
stage 1 obstacles 3 target 2000
settings 10000 110 2000
next 1 2 3 4
flow 2 100:1
strokes 2 current 1
stroke 1 7 33 17 33 23 1 0 1
brush 125 246 125 246 0 0 0 -1
row 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 2 0 0 0 0 0 0 0 0 0 0 99 0 0 0 0 0
row 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 4 0 0 0 0 0 0 0 0 0 0 99 0 0 0 0 0
row 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 6 0 0 0 0 0 0 0 0 0 0 99 0 0 0 0 0
row 7 0 0 0 14 0 0 0 0 0 0 0 0 0 0 0 0
row 8 0 0 0 0 0 0 0 0 0 0 0 0 13 0 0 0
row 9 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 10 0 0 0 0 0 0 0 0 0 0 8 0 11 0 0 0
row 11 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 12 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
controls start 0 settings 0 skip 1 board 1
timers on 10000 off 110 off 100 off 100
image hidden
celebration hidden
events water-off warning ok
end
)");
}

// Three games, each clearing a low advance score with eight straight pieces
// (14 + 8 x 80 = 654), and a dump of each Start and game end.
const char* const kThreeStages = R"(tick
set AdvanceScore 600
# stage 1: source at 100 facing right, pieces of code 1 along row 7
draws 0 0 0 0  0 5 2  0 9 2 9 4 9  8 9 0 8 11 3 6 11 5  0 0 0 0 0 0 0 0
start
press 185 266
press 225 266
press 265 266
press 305 266
press 345 266
press 385 266
press 425 266
press 465 266
run
dump
# stage 2: source at 45 facing left; a first obstacle below it is refused
draws 0 0 0 0  2 1 11  2 11 0 1 0 5 4 1 4 5 8 1  8 5 1 4 11 2 6 11 3 8 11 4 9 8 5  0 0 0 0 0 0 0 0
start
dump
press 465 106
press 425 106
press 385 106
press 345 106
press 305 106
press 265 106
press 225 106
press 185 106
run
dump
# stage 3: source at 94 facing left, ten obstacles and ten fixed pipes
draws 0 0 0 0  2 4 12  0 0 0 2 0 4 0 6 0 8 2 0 2 2 2 4 2 6 2 8
draws 6 0 0 6 2 1 6 4 2 6 6 3 6 8 4 8 0 5 8 2 0 8 4 1 8 6 2 8 8 3  0 0 0 0 0 0 0 0
start
dump
press 505 226
press 465 226
press 425 226
press 385 226
press 345 226
press 305 226
press 265 226
press 225 226
run
dump
start
dump
)";

TEST(Start, TheStagesMoveOnToTheCelebration) {
    // A second draws line adds to the numbers still waiting, so each game's group must match what
    // that game takes. The eight zeros closing a group are the pieces dealt as the eight presses
    // use up the queue; one missing or extra would shift the whole board after it.
    const Replayed run = Play(kThreeStages);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 6u);

    const Dump& firstEnd = run.dumps[0];
    EXPECT_EQ(firstEnd.Line("score"), "score 654");
    EXPECT_EQ(firstEnd.Line("display"), "display 000654 pos");
    // Only the stage number moves when this game ends; the obstacle count stays 3 until the next
    // Start lays 5.
    EXPECT_EQ(firstEnd.Line("stage"), "stage 2 obstacles 3 target 600");
    EXPECT_EQ(firstEnd.Line("flow"),
              "flow 10 100:1 101:1 102:1 103:1 104:1 105:1 106:1 107:1 108:1");
    // Both counters stand one past the last entry: the source and eight pieces make nine strokes.
    EXPECT_EQ(firstEnd.Line("strokes"), "strokes 10 current 10");
    EXPECT_EQ(firstEnd.Line("brush"), "brush 484 263 484 269 1 0 1 0");
    EXPECT_EQ(firstEnd.Line("image"), "image ome");
    EXPECT_EQ(firstEnd.Line("controls"), "controls start 1 settings 1 skip 0 board 0");
    EXPECT_EQ(firstEnd.Line("timers"), "timers off 10000 off 110 off 100 off 100");
    EXPECT_EQ(firstEnd.Line("events"), "events water-off warning ok water-on water-off warning");

    // The scripted pair 2 11 is cell 18 + 32 + 11 = 61, straight below the source at 45. Its
    // refusal costs two numbers, and the next pair, 0 1, puts the first 99 in row 2. The brush
    // moves to the new source, but its step, points and lines left are still those of the last
    // game.
    EXPECT_EQ(run.dumps[1].Text(), R"(score 0
display 000000 pos
stage 2 obstacles 5 target 600
settings 10000 110 600
next 1 1 1 1
flow 2 45:3
strokes 2 current 1
stroke 1 7 6 17 6 23 -1 0 1
brush 485 86 485 86 1 0 1 0
row 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 2 0 0 99 0 0 0 99 0 0 0 0 0 0 0 0 0
row 3 0 0 0 0 0 0 0 0 0 0 0 0 16 0 0 0
row 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 6 0 0 99 0 0 0 99 0 0 0 0 0 10 0 0 0
row 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 8 0 0 0 0 0 0 0 0 0 0 0 0 11 0 0 0
row 9 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 10 0 0 99 0 0 0 9 0 0 0 0 0 12 0 0 0
row 11 0 0 0 0 0 0 0 0 0 13 0 0 0 0 0 0
row 12 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
controls start 0 settings 0 skip 1 board 1
timers on 10000 off 110 off 100 off 100
image hidden
celebration hidden
events ok
end
)");

    const Dump& secondEnd = run.dumps[2];
    EXPECT_EQ(secondEnd.Line("score"), "score 654");
    EXPECT_EQ(secondEnd.Line("stage"), "stage 3 obstacles 5 target 600");
    EXPECT_EQ(secondEnd.Line("image"), "image ome");

    // The fixed pipes run through codes 8 to 13 and then 8 to 11. The step -1 0 in the brush comes
    // from the last game, whose water ran left; nothing has been drawn at this stage yet.
    EXPECT_EQ(run.dumps[3].Text(), R"(score 0
display 000000 pos
stage 3 obstacles 10 target 600
settings 10000 110 600
next 1 1 1 1
flow 2 94:3
strokes 2 current 1
stroke 1 7 6 17 6 23 -1 0 1
brush 525 206 525 206 -1 0 1 0
row 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 2 0 99 0 99 0 99 0 99 0 99 0 0 0 0 0 0
row 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 4 0 99 0 99 0 99 0 99 0 99 0 0 0 0 0 0
row 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 6 0 0 0 0 0 0 0 0 0 0 0 0 0 16 0 0
row 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 8 0 8 0 9 0 10 0 11 0 12 0 0 0 0 0 0
row 9 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 10 0 13 0 8 0 9 0 10 0 11 0 0 0 0 0 0
row 11 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
row 12 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
controls start 0 settings 0 skip 1 board 1
timers on 10000 off 110 off 100 off 100
image hidden
celebration hidden
events ok
end
)");

    // Clearing stage 3 celebrates, yet shows "go.bmp" and starts over at stage 1.
    const Dump& thirdEnd = run.dumps[4];
    EXPECT_EQ(thirdEnd.Line("score"), "score 654");
    // Going back to stage 1 resets the obstacle count at once, while the two ends before left it
    // to the next Start.
    EXPECT_EQ(thirdEnd.Line("stage"), "stage 1 obstacles 3 target 600");
    EXPECT_EQ(thirdEnd.Line("image"), "image go");
    EXPECT_EQ(thirdEnd.Line("celebration"), "celebration shown");
    // The last two timers, off at the first game's end, run while the celebration is shown, and
    // the next Start stops them.
    EXPECT_EQ(thirdEnd.Line("timers"), "timers off 10000 off 110 on 100 on 100");

    // The next Start closes the celebration and lays a stage-1 board.
    const Dump& restart = run.dumps[5];
    EXPECT_EQ(restart.Line("celebration"), "celebration hidden");
    EXPECT_EQ(restart.Line("timers"), "timers on 10000 off 110 off 100 off 100");
    EXPECT_EQ(restart.Line("stage"), "stage 1 obstacles 3 target 600");
    EXPECT_EQ(restart.Line("score"), "score 0");
}

// Settings changed while idle take effect at the next Start, and only then.
TEST(Start, TakesTheCurrentSettings) {
    const Replayed run = Play(R"(tick
set StartDelay 5000
set WaterInterval 200
set AdvanceScore 6000
dump
start
dump
)");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2u);
    // The set commands change the settings line at once, while the timers and the target keep
    // their start-up values until Start takes the new ones.
    EXPECT_EQ(run.dumps[0].Line("settings"), "settings 5000 200 6000");
    EXPECT_EQ(run.dumps[0].Line("timers"), "timers off 13000 off 130 off 100 off 100");
    EXPECT_EQ(run.dumps[0].Line("stage"), "stage 1 obstacles 3 target 0");
    EXPECT_EQ(run.dumps[1].Line("timers"), "timers on 5000 off 200 off 100 off 100");
    EXPECT_EQ(run.dumps[1].Line("stage"), "stage 1 obstacles 3 target 6000");
}

}  // namespace
}  // namespace dromly::testing
