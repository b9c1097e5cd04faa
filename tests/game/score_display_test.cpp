// The score row: six glyphs, the strip telling the sign, clamped to six
// digits; and the score itself, held at the ends of its range.
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "fake_host.h"
#include "game/game.h"
#include "game/scoring.h"
#include "test_random.h"

namespace dromly {
namespace {

using testing::BoardCopy;
using testing::FakeHost;
using testing::Line;
using testing::QueuedRandom;

struct Shown {
    std::string digits;
    bool negative;
};

// Reads the row back from the copies, checking each lands on its place.
Shown Draw(std::int32_t score) {
    FakeHost host;
    QueuedRandom random;
    Game game{host, random};
    game.DrawScore(score);
    EXPECT_EQ(host.copies.size(), 6u);
    EXPECT_TRUE(host.Faults().empty());
    Shown shown{"", false};
    for (std::size_t place = 0; place < host.copies.size(); ++place) {
        const BoardCopy& copy = host.copies[place];
        const std::int32_t left = 663 + 14 * static_cast<std::int32_t>(place);
        EXPECT_EQ(copy.dest, (Rect{left, 113, left + 12, 133})) << "place " << place + 1;
        const std::int32_t digit = copy.source.left / 12;
        EXPECT_EQ(copy.source, (Rect{12 * digit, 0, 12 * digit + 12, 20}));
        EXPECT_LE(digit, 9) << "the eleventh glyph is never drawn";
        EXPECT_TRUE(copy.picture == PictureId::ScoreDigits ||
                    copy.picture == PictureId::NegativeScoreDigits);
        EXPECT_EQ(copy.picture, host.copies[0].picture) << "one strip for the whole row";
        shown.digits += static_cast<char>('0' + digit);
        shown.negative = copy.picture == PictureId::NegativeScoreDigits;
    }
    return shown;
}

TEST(ScoreDisplay, DigitsAndStripForEachScore) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t score;
        const char* digits;
        bool negative;
    } cases[] = {
        {0, "000000", false},      {14, "000014", false},      {-60, "000060", true},
        {-2, "000002", true},      {-1, "000001", true},       {1, "000001", false},
        {2014, "002014", false},   {123456, "123456", false},  {-987654, "987654", true},
        {999999, "999999", false}, {1000000, "999999", false}, {most, "999999", false},
        {-999999, "999999", true}, {-1000000, "999999", true}, {least, "999999", true},
        {100000, "100000", false}, {909090, "909090", false},  {-100001, "100001", true},
    };
    for (const auto& c : cases) {
        const Shown shown = Draw(c.score);
        EXPECT_EQ(shown.digits, c.digits) << "score " << c.score;
        EXPECT_EQ(shown.negative, c.negative) << "score " << c.score;
    }
}

// Endless skipping or an endless run would carry the score past its 32-bit
// range: it stops at either end instead of wrapping round to the other.
TEST(Score, HoldsAtBothEndsOfItsRange) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    FakeHost host;
    QueuedRandom random;
    Game game{host, random};

    game.Score = least + kSkipCost - 1;
    for (int skip = 1; skip <= 2; ++skip) {
        game.BitBtn1Click();
        EXPECT_EQ(game.Score, least) << "skip " << skip;
    }

    game.Score = most - 1;
    game.WaterBrush.Points = kFixedBendWeight;
    game.WaterBrush.TicksLeft = 10;  // the stroke goes on: no end of the game
    for (int line = 1; line <= 2; ++line) {
        game.Timer2Timer();
        EXPECT_EQ(game.Score, most) << "line " << line;
    }
}

}  // namespace
}  // namespace dromly
