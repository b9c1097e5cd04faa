// Unreadable pictures: a Start without its background stays idle; a game end
// without its result picture still ends the game.
#include <gtest/gtest.h>

#include "fake_host.h"
#include "game/game.h"
#include "test_random.h"

namespace dromly {
namespace {

using testing::FakeHost;
using testing::QueuedRandom;

class Unreadable : public ::testing::Test {
protected:
    FakeHost host;
    QueuedRandom random;
    Game game{host, random};

    void SetUp() override {
        // This must come before the start-up pass: it enables the two buttons and sets Timer2
        // running, as in a freshly created window.
        testing::CreateWindowState(host);
        game.SetDefaultAppearance();
        game.SetDefaults();
        game.Timer2Timer();  // the start-up pass
        // Drops beeps from the set-up, so the check for an empty list sees only what Start does.
        host.beeps.clear();
    }
};

TEST_F(Unreadable, AStartWithoutItsBackgroundLeavesTheGameIdle) {
    host.unreadable = {"bord-5.bmp"};
    game.Button1Click();
    // The fake notes a file before refusing it, so a failed request is listed too. The exact match
    // shows that Start asks for nothing else after the failure.
    EXPECT_EQ(host.loads, (std::vector<std::string>{"bord-5.bmp"}));
    EXPECT_TRUE(host.Enabled(ControlId::Button1));
    EXPECT_TRUE(host.Enabled(ControlId::Button2));
    EXPECT_FALSE(host.Enabled(ControlId::BitBtn1));
    EXPECT_FALSE(host.Enabled(ControlId::PaintBox1));
    EXPECT_FALSE(host.Running(TimerId::Timer1));
    EXPECT_FALSE(host.Running(TimerId::Timer2));
    EXPECT_TRUE(host.Visible(ControlId::Image1));
    EXPECT_TRUE(host.beeps.empty());
    EXPECT_TRUE(random.ranges.empty()) << "nothing was dealt";
    EXPECT_EQ(game.FlowCount, 0);

    // Once the file is back, Start works as usual.
    host.unreadable.clear();
    game.Button1Click();
    EXPECT_FALSE(host.Enabled(ControlId::Button1));
    EXPECT_TRUE(host.Running(TimerId::Timer1));
    // FlowCount is the index of the next free path entry: 2 means that entry 1 is filled.
    EXPECT_EQ(game.FlowCount, 2);
}

TEST_F(Unreadable, AGameEndWithoutItsResultPictureStillEnds) {
    for (const char* file : {"ome.bmp", "go.bmp"}) {
        SCOPED_TRACE(file);
        host.unreadable = {file};
        // From stage 2 both outcomes show: a win moves to 3, a loss falls back to 1.
        game.Stage = 2;
        game.Button1Click();
        // The stage is cleared when the score exceeds the target. A target of -100 is passed even
        // by a short run, while 100 stays out of its reach.
        game.TargetScore = std::string(file) == "ome.bmp" ? -100 : 100;
        game.Timer1Timer();
        // The limit of ten ticks makes a game that does not end fail the next check instead of
        // hanging the test.
        for (int i = 0; i < 10 && host.Running(TimerId::Timer2); ++i) game.Timer2Timer();
        EXPECT_FALSE(host.Running(TimerId::Timer2)) << "the source's seven lines ended the game";
        EXPECT_EQ(host.resultLoads.back(), file);
        EXPECT_EQ(game.Stage, std::string(file) == "ome.bmp" ? 3 : 1);
        EXPECT_TRUE(host.Visible(ControlId::Image1));
        EXPECT_TRUE(host.Enabled(ControlId::Button1));
        EXPECT_TRUE(host.Enabled(ControlId::Button2));
        EXPECT_FALSE(host.Enabled(ControlId::BitBtn1));
        EXPECT_FALSE(host.Enabled(ControlId::PaintBox1));
        EXPECT_FALSE(host.waterPlaying);
        EXPECT_EQ(host.beeps.back(), BeepKind::Warning);
    }
}

}  // namespace
}  // namespace dromly
