// The clown and dog frames pasted into the celebration backdrop.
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

// Each test calls the timer handlers itself and reads the results from host.pastes. The game is
// built from host and random, so both must stay declared before it: members are initialised in
// declaration order.
class Celebration : public ::testing::Test {
protected:
    FakeHost host;
    QueuedRandom random;
    Game game{host, random};

    void SetUp() override { game.SetDefaults(); }
    // The frame each paste took, from its source rectangle.
    std::vector<std::int32_t> Frames(std::int32_t width) const {
        std::vector<std::int32_t> frames;
        // The division turns a left edge into a frame number: 90 / 45 is frame 2. It rounds down,
        // so 91 would also give 2.
        for (const BoardCopy& paste : host.pastes) frames.push_back(paste.source.left / width);
        return frames;
    }
};

TEST_F(Celebration, TheClownCyclesSevenFramesAndTheDogThree) {
    // Eight ticks are one more than the strip's seven frames, so the last shows the return to
    // frame 0.
    for (int i = 0; i < 8; ++i) game.Timer3Timer();
    EXPECT_EQ(Frames(45), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 0}));
    for (const BoardCopy& paste : host.pastes) {
        EXPECT_EQ(paste.picture, PictureId::ClownStrip);
        EXPECT_EQ(paste.dest, (Rect{130, 115, 175, 202}));
        EXPECT_EQ(paste.source.width(), 45);
        EXPECT_EQ(paste.source.height(), 87);
        // Catches a source that starts inside a frame, which the rounding in Frames would hide.
        EXPECT_EQ(paste.source.left % 45, 0);
    }
    EXPECT_EQ(host.backdropShows, 8);

    // Without this, Frames(64) would also divide the clown's eight pastes by the dog's width.
    host.pastes.clear();
    for (int i = 0; i < 4; ++i) game.Timer4Timer();
    EXPECT_EQ(Frames(64), (std::vector<std::int32_t>{0, 1, 2, 0}));
    for (const BoardCopy& paste : host.pastes) {
        EXPECT_EQ(paste.picture, PictureId::DogStrip);
        EXPECT_EQ(paste.dest, (Rect{260, 225, 324, 295}));
        EXPECT_EQ(paste.source.width(), 64);
        EXPECT_EQ(paste.source.height(), 70);
    }
    EXPECT_TRUE(host.Faults().empty());
}

// Counters are never reset: a later celebration goes on where the last stopped.
TEST_F(Celebration, ALaterCelebrationContinuesTheFrames) {
    for (int i = 0; i < 3; ++i) game.Timer3Timer();  // frames 0, 1, 2
    game.Timer4Timer();                              // frame 0
    game.Button1Click();                             // Start closes the window
    EXPECT_FALSE(host.Running(TimerId::Timer3));
    EXPECT_FALSE(host.Running(TimerId::Timer4));
    EXPECT_FALSE(host.Shown(WindowId::Form4));
    // Leaves only the two pastes below, so index 0 is the clown's and index 1 the dog's.
    host.pastes.clear();
    game.Timer3Timer();
    game.Timer4Timer();
    ASSERT_EQ(host.pastes.size(), 2u);
    EXPECT_EQ(host.pastes[0].source.left, 45 * 3);
    EXPECT_EQ(host.pastes[1].source.left, 64 * 1);
}

}  // namespace
}  // namespace dromly
