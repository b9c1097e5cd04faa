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

constexpr EntryMotion R = EntryMotion::Rightward, L = EntryMotion::Leftward,
                      D = EntryMotion::Downward, U = EntryMotion::Upward;

struct Passage {
    std::int32_t code;
    EntryMotion motion, leaves;  // how the water moves in, and on out
};

const Passage kPassages[] = {
    {1, R, R}, {1, L, L}, {2, D, D}, {2, U, U}, {3, L, D}, {3, U, R}, {4, R, D}, {4, U, L},
    {5, L, U}, {5, D, R}, {6, R, U}, {6, D, L}, {7, R, R}, {7, L, L}, {7, D, D}, {7, U, U},
};

constexpr std::int32_t kX = 125, kY = 246;  // the cell's top-left pixel

// The line the previous cell's water ended with, on the far side of the entry edge.
std::pair<Point, Point> LineBefore(EntryMotion motion) {
    switch (motion) {
        case R: return {{kX - 1, kY + 17}, {kX - 1, kY + 23}};
        case L: return {{kX + 40, kY + 17}, {kX + 40, kY + 23}};
        case D: return {{kX + 17, kY - 1}, {kX + 23, kY - 1}};
        default: return {{kX + 17, kY + 40}, {kX + 23, kY + 40}};
    }
}

struct WaterRun {
    std::vector<Line> lines;
    std::int32_t score = 0;
    WaterBrushT brush;
};

WaterRun PassThrough(std::int32_t code, EntryMotion motion) {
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
            SCOPED_TRACE("code " + std::to_string(code) + " motion " +
                         std::to_string(Number(p.motion)));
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
            const bool sideways = p.motion == R || p.motion == L;
            const std::size_t distinctLines = code == 7 && sideways ? 26 : 40;
            EXPECT_EQ(pixels.size(), 6 * distinctLines);

            // The last line lies on the exit edge: the cell's last column or
            // row going right or down, its first going left or up.
            const Line& last = run.lines.back();
            const int edge = p.leaves == R || p.leaves == D ? 39 : 0;
            if (p.leaves == R || p.leaves == L) {
                EXPECT_EQ(last.from.x, kX + edge);
                EXPECT_EQ(last.to.x, kX + edge);
            } else {
                EXPECT_EQ(last.from.y, kY + edge);
                EXPECT_EQ(last.to.y, kY + edge);
            }
            EXPECT_EQ(run.brush.EdgeA, last.from) << "the front rests on the last line drawn";
            EXPECT_EQ(run.brush.EdgeB, last.to);
            const std::int32_t points = code <= 7 ? 1 : code <= 9 ? 2 : 3;
            EXPECT_EQ(run.score, 80 * points);
        }
    }
}

TEST(WaterLines, ACrossingPassedSidewaysHoldsTheFrontStillFourteenLines) {
    const WaterRun run = PassThrough(7, R);
    ASSERT_EQ(run.lines.size(), 40u);
    for (std::size_t i = 12; i < 27; ++i) EXPECT_EQ(run.lines[i].from.x, kX + 12) << "line " << i;
    EXPECT_EQ(run.lines[27].from.x, kX + 27) << "then jumps over positions 13..26";
}

}  // namespace
}  // namespace dromly
