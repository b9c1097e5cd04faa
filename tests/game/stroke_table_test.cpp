// The strokes each piece appends for each way the water enters it.
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fake_host.h"
#include "game/game.h"
#include "test_random.h"

namespace dromly {
namespace {

using testing::FakeHost;
using testing::QueuedRandom;

struct Stroke {
    std::int32_t ticks, oax, oay, obx, oby, sx, sy;
    friend bool operator==(const Stroke&, const Stroke&) = default;
};

struct PairCase {
    std::int32_t code, motion;
    std::vector<Stroke> strokes;
};

// The player's pieces, written out stroke by stroke.
const std::vector<PairCase> kPieceStrokes = {
    {1, 1, {{40, 1, 0, 1, 0, 1, 0}}},
    {1, 2, {{40, -1, 0, -1, 0, -1, 0}}},
    {2, 3, {{40, 0, 1, 0, 1, 0, 1}}},
    {2, 4, {{40, 0, -1, 0, -1, 0, -1}}},
    {3, 2, {{23, -1, 0, -1, 0, -1, 0}, {17, 0, 6, 6, 0, 0, 1}}},
    {3, 4, {{23, 0, -1, 0, -1, 0, -1}, {17, 6, 0, 0, 6, 1, 0}}},
    {4, 1, {{23, 1, 0, 1, 0, 1, 0}, {17, -5, 6, 1, 0, 0, 1}}},
    {4, 4, {{23, 0, -1, 0, -1, 0, -1}, {17, -1, 0, -7, 6, -1, 0}}},
    {5, 2, {{23, -1, 0, -1, 0, -1, 0}, {17, 0, -1, 6, -7, 0, -1}}},
    {5, 3, {{23, 0, 1, 0, 1, 0, 1}, {17, 6, -5, 0, 1, 1, 0}}},
    {6, 1, {{23, 1, 0, 1, 0, 1, 0}, {17, -5, -1, 1, -7, 0, -1}}},
    {6, 3, {{23, 0, 1, 0, 1, 0, 1}, {17, -1, -5, -7, 1, -1, 0}}},
    {7, 1, {{13, 1, 0, 1, 0, 1, 0}, {14, 0, 0, 0, 0, 0, 0}, {13, 15, 0, 15, 0, 1, 0}}},
    {7, 2, {{13, -1, 0, -1, 0, -1, 0}, {14, 0, 0, 0, 0, 0, 0}, {13, -15, 0, -15, 0, -1, 0}}},
    {7, 3, {{40, 0, 1, 0, 1, 0, 1}}},
    {7, 4, {{40, 0, -1, 0, -1, 0, -1}}},
};

// Every handled pair with its points: the pieces, then the fixed pipes, which
// draw like the piece of the same shape and score more.
std::vector<std::pair<PairCase, std::int32_t>> HandledPairs() {
    std::vector<std::pair<PairCase, std::int32_t>> pairs;
    for (const PairCase& c : kPieceStrokes) pairs.push_back({c, 1});
    for (const PairCase& c : kPieceStrokes) {
        if (c.code == 7) continue;
        PairCase fixed = c;
        fixed.code = c.code + 7;
        pairs.push_back({fixed, c.code <= 2 ? 2 : 3});
    }
    return pairs;
}

class StrokeTable : public ::testing::Test {
protected:
    FakeHost host;
    QueuedRandom random;
    Game game{host, random};

    Stroke Entry(std::int32_t k) const {
        const WaterStrokesT& s = game.WaterStrokes;
        return {s.Ticks[k],    s.OffsetAx[k], s.OffsetAy[k], s.OffsetBx[k],
                s.OffsetBy[k], s.StepX[k],    s.StepY[k]};
    }
    bool TableIsEmpty() const {
        for (std::int32_t k = 1; k <= 380; ++k)
            if (Entry(k) != Stroke{} || game.WaterStrokes.Points[k] != 0) return false;
        return true;
    }
};

TEST_F(StrokeTable, EveryHandledPairWritesItsStrokesInOrder) {
    const auto pairs = HandledPairs();
    ASSERT_EQ(pairs.size(), 28u);
    for (const auto& [pair, points] : pairs) {
        SCOPED_TRACE("code " + std::to_string(pair.code) + " motion " +
                     std::to_string(pair.motion));
        game.WaterStrokes = {};
        game.StrokeCount = 2;
        game.AppendStrokes(pair.code, pair.motion);
        const auto count = static_cast<std::int32_t>(pair.strokes.size());
        ASSERT_EQ(game.StrokeCount, 2 + count);
        for (std::int32_t i = 0; i < count; ++i) {
            EXPECT_EQ(Entry(2 + i), pair.strokes[static_cast<std::size_t>(i)])
                << "stroke " << i + 1;
            EXPECT_EQ(game.WaterStrokes.Points[2 + i], points);
        }
        EXPECT_EQ(game.WaterStrokes.Points[1], 0) << "nothing before StrokeCount is touched";
        EXPECT_EQ(game.WaterStrokes.Points[game.StrokeCount], 0)
            << "the first free entry stays empty";
    }
}

TEST_F(StrokeTable, UnhandledPairsWriteNothing) {
    std::set<std::pair<std::int32_t, std::int32_t>> handled;
    for (const auto& [pair, points] : HandledPairs()) handled.insert({pair.code, pair.motion});
    for (std::int32_t code :
         {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 98, 99, 100}) {
        for (std::int32_t motion = -1; motion <= 6; ++motion) {
            if (handled.contains({code, motion})) continue;
            game.StrokeCount = 5;
            game.AppendStrokes(code, motion);
            EXPECT_EQ(game.StrokeCount, 5) << "code " << code << " motion " << motion;
        }
    }
    EXPECT_TRUE(TableIsEmpty());
}

TEST_F(StrokeTable, ACrossingPassedTwiceGetsBothPassages) {
    game.StrokeCount = 2;
    game.AppendStrokes(7, 1);
    EXPECT_EQ(game.StrokeCount, 5);
    game.AppendStrokes(7, 3);
    EXPECT_EQ(game.StrokeCount, 6);
    EXPECT_EQ(Entry(5), (Stroke{40, 0, 1, 0, 1, 0, 1}));
}

// A cell's strokes go in whole or not at all, and never past entry 380.
TEST_F(StrokeTable, AFullTableTakesOnlyWhatFitsWhole) {
    const struct {
        std::int32_t strokeCount, code, motion, after;
    } cases[] = {
        {380, 1, 1, 381}, {381, 1, 1, 381}, {380, 4, 1, 380}, {379, 4, 1, 381},   {379, 7, 1, 379},
        {378, 7, 1, 381}, {0, 1, 1, 0},     {-5, 7, 1, -5},   {1000, 2, 3, 1000},
    };
    for (const auto& c : cases) {
        game.WaterStrokes = {};
        game.StrokeCount = c.strokeCount;
        game.AppendStrokes(c.code, c.motion);
        EXPECT_EQ(game.StrokeCount, c.after) << "from " << c.strokeCount << " with code " << c.code;
        const std::int32_t written = c.after - c.strokeCount;
        std::int32_t filled = 0;
        for (std::int32_t k = 1; k <= 380; ++k) filled += game.WaterStrokes.Points[k] != 0;
        EXPECT_EQ(filled, written) << "from " << c.strokeCount << " with code " << c.code;
    }
}

}  // namespace
}  // namespace dromly
