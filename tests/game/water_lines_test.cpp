// What the water draws through one cell: 40 lines of 6 pixels across the
// channel, from the entry edge to the exit edge, scoring 2 x Points each.
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "fake_host.h"
#include "game/game.h"
#include "test_random.h"

namespace dromly {
namespace {

using testing::BoardCopy;
using testing::FakeHost;
using testing::Line;
using testing::QueuedRandom;

struct Passage {
    std::int32_t code, motion, leaves;  // motions: 1 rightward, 2 leftward, 3 downward, 4 upward
};

const Passage kPassages[] = {
    {1, 1, 1}, {1, 2, 2}, {2, 3, 3}, {2, 4, 4}, {3, 2, 3}, {3, 4, 1}, {4, 1, 3}, {4, 4, 2},
    {5, 2, 4}, {5, 3, 1}, {6, 1, 4}, {6, 3, 2}, {7, 1, 1}, {7, 2, 2}, {7, 3, 3}, {7, 4, 4},
};

constexpr std::int32_t kX = 125, kY = 246;  // the cell's top-left pixel

// The line the previous cell's water ended with, on the far side of the entry edge.
std::pair<Point, Point> LineBefore(std::int32_t motion) {
    switch (motion) {
        case 1: return {{kX - 1, kY + 17}, {kX - 1, kY + 23}};
        case 2: return {{kX + 40, kY + 17}, {kX + 40, kY + 23}};
        case 3: return {{kX + 17, kY - 1}, {kX + 23, kY - 1}};
        default: return {{kX + 17, kY + 40}, {kX + 23, kY + 40}};
    }
}

struct WaterRun {
    std::vector<Line> lines;
    std::int32_t score = 0;
    WaterBrushT brush;
};

WaterRun PassThrough(std::int32_t code, std::int32_t motion) {
    FakeHost host;
    QueuedRandom random;
    Game game{host, random};
    game.StrokeCount = 1;
    game.AppendStrokes(code, motion);
    game.CurrentStroke = 1;
    std::tie(game.WaterBrush.EdgeA, game.WaterBrush.EdgeB) = LineBefore(motion);
    host.SetTimerEnabled(TimerId::Timer2, true);
    game.StartNextStroke();
    for (int guard = 0; host.Running(TimerId::Timer2) && guard < 1000; ++guard) game.Timer2Timer();
    return {host.lines, game.Score, game.WaterBrush};
}

TEST(WaterLines, EveryPassageDrawsFortyLinesAcrossTheChannel) {
    for (const Passage& p : kPassages) {
        for (std::int32_t code : {p.code, p.code + 7}) {
            if (code == 14) continue;  // the cross has no fixed twin
            SCOPED_TRACE("code " + std::to_string(code) + " motion " + std::to_string(p.motion));
            const WaterRun run = PassThrough(code, p.motion);
            ASSERT_EQ(run.lines.size(), 40u);

            std::set<std::pair<int, int>> pixels;
            for (const Line& line : run.lines) {
                const bool vertical = line.from.x == line.to.x;
                // From EdgeA, the upper or left end, six pixels on, without the end pixel.
                ASSERT_EQ(vertical ? line.to.y - line.from.y : line.to.x - line.from.x, 6);
                ASSERT_EQ(vertical ? line.to.x - line.from.x : line.to.y - line.from.y, 0);
                const int across = vertical ? line.from.y - kY : line.from.x - kX;
                EXPECT_EQ(across, 17) << "on the channel band 17..22";
                for (int i = 0; i < 6; ++i) {
                    const int px = line.from.x + (vertical ? 0 : i),
                              py = line.from.y + (vertical ? i : 0);
                    EXPECT_TRUE(px >= kX && px < kX + 40 && py >= kY && py < kY + 40)
                        << "pixel (" << px << ", " << py << ") outside the cell";
                    pixels.insert({px, py});
                }
            }
            const std::size_t distinctLines = code == 7 && p.motion <= 2 ? 26 : 40;
            EXPECT_EQ(pixels.size(), 6 * distinctLines);

            const Line& last = run.lines.back();
            switch (p.leaves) {
                case 1:
                    EXPECT_EQ(last.from.x, kX + 39);
                    EXPECT_EQ(last.to.x, kX + 39);
                    break;
                case 2:
                    EXPECT_EQ(last.from.x, kX);
                    EXPECT_EQ(last.to.x, kX);
                    break;
                case 3:
                    EXPECT_EQ(last.from.y, kY + 39);
                    EXPECT_EQ(last.to.y, kY + 39);
                    break;
                case 4:
                    EXPECT_EQ(last.from.y, kY);
                    EXPECT_EQ(last.to.y, kY);
                    break;
            }
            EXPECT_EQ(run.brush.EdgeA, last.from) << "the front rests on the last line drawn";
            EXPECT_EQ(run.brush.EdgeB, last.to);
            const std::int32_t points = code <= 7 ? 1 : code <= 9 ? 2 : 3;
            EXPECT_EQ(run.score, 80 * points);
        }
    }
}

TEST(WaterLines, ACrossingPassedSidewaysHoldsTheFrontStillFourteenLines) {
    const WaterRun run = PassThrough(7, 1);
    ASSERT_EQ(run.lines.size(), 40u);
    for (std::size_t i = 12; i < 27; ++i) EXPECT_EQ(run.lines[i].from.x, kX + 12) << "line " << i;
    EXPECT_EQ(run.lines[27].from.x, kX + 27) << "then jumps over positions 13..26";
}

}  // namespace
}  // namespace dromly
