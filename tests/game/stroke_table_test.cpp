// The strokes each piece appends for each way the water enters it.
#include "game/stroke_table.h"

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

// Checks the stroke table at three levels: the strokes given for each code and entry motion, their
// copy into the game's table, and what happens at that table's limits. The helpers work out
// independently which pairs must be handled and how many ticks each stroke lasts. The tests then
// call AppendStrokes from a chosen StrokeCount, the index of the first free entry, and read the
// result back through the fixture. Every append starts from a StrokeCount the test has set or just
// checked.
struct Stroke {
    std::int32_t ticks, oax, oay, obx, oby, sx, sy;
    friend bool operator==(const Stroke&, const Stroke&) = default;
};

struct Pair {
    std::int32_t code;
    EntryMotion motion;
};

// The pairs the table handles are exactly the ways water can come into a
// piece or fixed pipe: through one of its openings.
std::vector<Pair> HandledPairs() {
    std::vector<Pair> pairs;
    for (std::int32_t code = 1; code < kFirstSource; ++code)
        for (Direction d : {Direction::Right, Direction::Down, Direction::Left, Direction::Up})
            if (OpensTo(code, ArrivesBy(d))) pairs.push_back({code, EntryMotionOf(d)});
    return pairs;
}

// How many lines each of a passage's strokes draws: a straight one stroke, a
// bend two, a crossing entered sideways three (the middle one standing still).
std::vector<std::int32_t> TicksOfPassage(const Pair& pair) {
    // A fixed pipe has the shape of the piece seven codes lower: code 11 becomes 4, a bend, and so
    // gives 23 and 17. Every passage adds up to 40 ticks.
    const std::int32_t shape = pair.code < kFirstFixed ? pair.code : pair.code - 7;
    const bool sideways =
        pair.motion == EntryMotion::Rightward || pair.motion == EntryMotion::Leftward;
    if (shape == kCross) return sideways ? std::vector{13, 14, 13} : std::vector{40};
    if (shape <= 2) return {40};
    return {23, 17};
}

class StrokeTable : public ::testing::Test {
protected:
    FakeHost host;
    QueuedRandom random;
    Game game{host, random};

    // Gathers index k of the parallel arrays into one comparable value. Points is not part of it
    // and has to be checked separately.
    Stroke Entry(std::int32_t k) const {
        const WaterStrokesT& s = game.WaterStrokes;
        return {s.Ticks[k],    s.OffsetAx[k], s.OffsetAy[k], s.OffsetBx[k],
                s.OffsetBy[k], s.StepX[k],    s.StepY[k]};
    }
    bool TableIsEmpty() const {
        // Usable entries run from 1 to 380; entry 0 is not looked at.
        for (std::int32_t k = 1; k <= 380; ++k)
            if (Entry(k) != Stroke{} || game.WaterStrokes.Points[k] != 0) return false;
        return true;
    }
};

// The lines themselves are checked where the water draws them (water_lines_test).
TEST_F(StrokeTable, EveryHandledPairWritesItsStrokesInOrder) {
    const auto pairs = HandledPairs();
    ASSERT_EQ(pairs.size(), 28u);
    for (const Pair& pair : pairs) {
        SCOPED_TRACE("code " + std::to_string(pair.code) + " motion " +
                     std::to_string(Number(pair.motion)));
        const auto strokes = StrokesFor(pair.code, pair.motion);
        const std::vector<std::int32_t> ticks = TicksOfPassage(pair);
        // Must stop the test on a mismatch, because the loop below indexes ticks by the stroke
        // count.
        ASSERT_EQ(strokes.size(), ticks.size());
        const std::int32_t points = pair.code <= 7 ? 1 : pair.code <= 9 ? 2 : 3;
        EXPECT_EQ(StrokePoints(pair.code), points);

        // Without this, the crossing's sideways strokes in entries 2 to 4 would still be there
        // when its one-stroke downward passage expects entry 3 to be empty.
        game.WaterStrokes = {};
        game.StrokeCount = 2;
        game.AppendStrokes(pair.code, pair.motion);
        const auto count = static_cast<std::int32_t>(strokes.size());
        ASSERT_EQ(game.StrokeCount, 2 + count);
        for (std::int32_t i = 0; i < count; ++i) {
            const StrokeShape& s = strokes[static_cast<std::size_t>(i)];
            EXPECT_EQ(Entry(2 + i), (Stroke{s.Ticks, s.OffsetAx, s.OffsetAy, s.OffsetBx, s.OffsetBy,
                                            s.StepX, s.StepY}))
                << "stroke " << i + 1;
            EXPECT_EQ(s.Ticks, ticks[static_cast<std::size_t>(i)]) << "stroke " << i + 1;
            EXPECT_EQ(game.WaterStrokes.Points[2 + i], points);
        }
        EXPECT_EQ(game.WaterStrokes.Points[1], 0) << "nothing before StrokeCount is touched";
        EXPECT_EQ(game.WaterStrokes.Points[game.StrokeCount], 0)
            << "the first free entry stays empty";
    }
}

TEST_F(StrokeTable, UnhandledPairsWriteNothing) {
    std::set<std::pair<std::int32_t, std::int32_t>> handled;
    for (const Pair& pair : HandledPairs()) handled.insert({pair.code, Number(pair.motion)});
    for (std::int32_t code :
         {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 98, 99, 100}) {
        for (std::int32_t motion = -1; motion <= 6; ++motion) {
            if (handled.contains({code, motion})) continue;
            // Reset for each pair, so that one wrong append does not fail all the pairs after it.
            game.StrokeCount = 5;
            game.AppendStrokes(code, static_cast<EntryMotion>(motion));
            EXPECT_EQ(game.StrokeCount, 5) << "code " << code << " motion " << motion;
        }
    }
    // One check at the end is enough: nothing clears the table in between, so a stray write by any
    // pair would still show.
    EXPECT_TRUE(TableIsEmpty());
}

TEST_F(StrokeTable, ACrossingPassedTwiceGetsBothPassages) {
    game.StrokeCount = 2;
    game.AppendStrokes(7, EntryMotion::Rightward);
    EXPECT_EQ(game.StrokeCount, 5);
    game.AppendStrokes(7, EntryMotion::Downward);
    EXPECT_EQ(game.StrokeCount, 6);
    // The second passage starts at entry 5, right behind the three sideways strokes in 2 to 4: one
    // stroke of 40 ticks, moving one pixel down each time.
    EXPECT_EQ(Entry(5), (Stroke{40, 0, 1, 0, 1, 0, 1}));
}

// A cell's strokes go in whole or not at all, and never past entry 380.
TEST_F(StrokeTable, AFullTableTakesOnlyWhatFitsWhole) {
    constexpr EntryMotion R = EntryMotion::Rightward, D = EntryMotion::Downward;
    const struct {
        std::int32_t strokeCount, code;
        EntryMotion motion;
        std::int32_t after;
    } cases[] = {
        {380, 1, R, 381}, {381, 1, R, 381}, {380, 4, R, 380}, {379, 4, R, 381},   {379, 7, R, 379},
        {378, 7, R, 381}, {0, 1, R, 0},     {-5, 7, R, -5},   {1000, 2, D, 1000},
    };
    for (const auto& c : cases) {
        game.WaterStrokes = {};
        game.StrokeCount = c.strokeCount;
        game.AppendStrokes(c.code, c.motion);
        EXPECT_EQ(game.StrokeCount, c.after) << "from " << c.strokeCount << " with code " << c.code;
        const std::int32_t written = c.after - c.strokeCount;
        std::int32_t filled = 0;
        // Counts filled entries over the whole table, so a refused passage that wrote only its
        // first stroke would be noticed even with StrokeCount unchanged.
        for (std::int32_t k = 1; k <= 380; ++k) filled += game.WaterStrokes.Points[k] != 0;
        EXPECT_EQ(filled, written) << "from " << c.strokeCount << " with code " << c.code;
    }
}

}  // namespace
}  // namespace dromly
