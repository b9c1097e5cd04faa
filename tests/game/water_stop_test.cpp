// Where the water stopped, as the path the rules traced gives it: the last
// cell and the side it would have left by.
#include "game/water_stop.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fake_host.h"
#include "game/game.h"
#include "test_random.h"

namespace dromly {
namespace {

struct Case {
    const char* name;
    std::int32_t source;
    std::int32_t sourceCode;  // 14..17: outlet right, down, left, up
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;  // cell, code
    WaterStop expected;
};

TEST(WaterStop, IsTheLastCellOfThePathAndTheSideItLeavesBy) {
    const Case cases[] = {
        {"nothing laid", 20, 14, {}, {20, Side::Right}},
        {"an open end", 20, 14, {{21, 1}}, {21, Side::Right}},
        {"a piece that does not join", 20, 14, {{21, 2}}, {20, Side::Right}},
        {"a rock after a bend", 20, 14, {{21, 4}, {37, kObstacle}}, {21, Side::Bottom}},
        {"a fixed bend into a piece that does not join",
         20,
         14,
         {{21, 11}, {37, 1}},
         {21, Side::Bottom}},
        {"the rim", 19, 17, {{3, 2}}, {3, Side::Top}},
        {"through a crossing", 20, 16, {{19, kCross}}, {19, Side::Left}},
        {"back into the source", 20, 14, {{21, 4}, {37, 6}, {36, 5}}, {36, Side::Top}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FakeHost host;
        testing::QueuedRandom random;
        Game game{host, random};
        EXPECT_EQ(WhereWaterStopped(game), std::nullopt) << "no path yet";
        game.Board[c.source] = c.sourceCode;
        for (const auto& [cell, code] : c.cells) game.Board[cell] = code;
        game.FlowPath.Cell[1] = c.source;
        game.FlowPath.Dir[1] = Leaving(SourceOutlet(c.sourceCode));
        game.FlowCount = 2;
        game.StrokeCount = 2;  // after the source's own stroke
        for (int i = 0; i < 10; ++i) game.ExtendFlow();
        EXPECT_EQ(WhereWaterStopped(game), c.expected);
    }
}

}  // namespace
}  // namespace dromly
