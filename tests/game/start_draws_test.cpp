// The order of Start's random draws, and what a refused candidate costs.
#include <gtest/gtest.h>

#include "fake_host.h"
#include "game/game.h"
#include "test_random.h"

namespace dromly {
namespace {

using testing::FakeHost;
using testing::QueuedRandom;

TEST(StartDraws, PiecesSourceThenObstacleAndFixedPipeAttempts) {
    FakeHost host;
    QueuedRandom random;
    Game game{host, random};
    game.SetDefaultAppearance();
    game.SetDefaults();
    random.Queue({0, 1,  2, 3,        // four pieces
                  0, 5,  2,           // source facing right at cell 100
                  5, 3,               // obstacle at 101, beside the source: refused
                  5, 2,               // on the source itself: refused
                  0, 0,  0, 4, 0, 8,  // obstacles at 18, 22, 26
                  5, 3,               // fixed pipe beside the source: refused, no kind drawn
                  9, 0,  4,           // fixed pipe at 162, kind 4
                  9, 5,  0,           // at 167, kind 0
                  9, 10, 5});         // at 172, kind 5
    game.Button1Click();
    EXPECT_TRUE(random.Drained());
    EXPECT_EQ(random.ranges,
              (std::vector<std::int32_t>{7,  7,  7,  7,  4,  10, 14, 10, 14, 10, 14, 10, 14, 10,
                                         14, 10, 14, 10, 14, 10, 14, 6,  10, 14, 6,  10, 14, 6}));
    EXPECT_EQ(game.Board[100], 14);
    for (std::int32_t cell : {18, 22, 26}) EXPECT_EQ(game.Board[cell], 99) << "cell " << cell;
    EXPECT_EQ(game.Board[162], 12);
    EXPECT_EQ(game.Board[167], 8);
    EXPECT_EQ(game.Board[172], 13);
    EXPECT_EQ(game.Board[101], 0);
    std::int32_t occupied = 0;
    for (std::int32_t cell = 1; cell <= 192; ++cell) occupied += game.Board[cell] != 0;
    EXPECT_EQ(occupied, 7);
    EXPECT_TRUE(host.Faults().empty());
}

}  // namespace
}  // namespace dromly
