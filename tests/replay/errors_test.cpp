// Script lines the replay refuses: each stops it with a message naming the
// line and a failing status, after carrying out the lines before it.
#include <gtest/gtest.h>

#include "replay_harness.h"

namespace dromly::testing {
namespace {

// Feeds the replay scripts that are wrong in one place and checks the status, the message and how
// far the script got. Further tests cover layout that must be tolerated, such as blank lines and
// carriage returns, and the order in which random values are taken: scripted draws first, then the
// seeded generator. All of them work on the output of whole runs.
struct BadLine {
    const char* line;
    const char* message;  // part of the message after "line 3: "
};

// Range limits are tried one step outside each end, as 4999 and 15001 for 5000..15000. A negative
// tick count is read as a number and then refused as below 0, while a negative seed is not
// accepted as a number at all.
const BadLine kBadLines[] = {
    {"jump", "unknown command 'jump'"},
    {"Start", "unknown command 'Start'"},
    {"start now", "'start' takes 0 argument(s), not 1"},
    {"press 10", "'press' takes 2 argument(s), not 1"},
    {"press 10 ten", "y 'ten' is not a whole number"},
    {"press 10 99999999999", "y '99999999999' is not a whole number"},
    {"tick -1", "tick count -1 is below 0"},
    {"tick 2x", "tick count '2x'"},
    {"seed -1", "seed '-1' is not a whole number"},
    {"seed", "'seed' takes 1 argument(s), not 0"},
    {"draws", "'draws' takes 1 or more argument(s), not 0"},
    {"draws 1 -2", "draw value -2 is below 0"},
    {"draws 1.5", "draw value '1.5' is not a whole number"},
    {"set Speed 100", "unknown setting 'Speed'"},
    {"set StartDelay 4999", "StartDelay must lie in 5000..15000, not 4999"},
    {"set StartDelay 15001", "StartDelay must lie in 5000..15000, not 15001"},
    {"set WaterInterval 49", "WaterInterval must lie in 50..200, not 49"},
    {"set WaterInterval 201", "WaterInterval must lie in 50..200, not 201"},
    {"set AdvanceScore 599", "AdvanceScore must lie in 600..6000, not 599"},
    {"set AdvanceScore 6001", "AdvanceScore must lie in 600..6000, not 6001"},
    {"set AdvanceScore", "'set' takes 2 argument(s), not 1"},
    {"dump all", "'dump' takes 0 argument(s), not 1"},
    {"snapshot", "'snapshot' takes 1 argument(s), not 0"},
    {"run 5", "'run' takes 0 argument(s), not 1"},
};

TEST(ScriptErrors, EachBadLineIsNamed) {
    for (const BadLine& bad : kBadLines) {
        const Replayed run = Play("# a comment\ndump\n" + std::string(bad.line) + "\ndump\n");
        EXPECT_EQ(run.status, 1) << bad.line;
        EXPECT_EQ(run.dumps.size(), 1u) << "the lines before it were carried out: " << bad.line;
        EXPECT_NE(run.errors.find("line 3: " + std::string(bad.message)), std::string::npos)
            << bad.line << " gave: " << run.errors;
    }
}

// A scripted draw that does not fit the draw it meets names its own line.
TEST(ScriptErrors, ADrawOutOfItsRangeNamesTheDrawsLine) {
    const Replayed run = Play("tick\ndraws 0 1 2 7\n\nstart\ndump\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("line 2: draw value 7 is not below 7"), std::string::npos)
        << run.errors;
    EXPECT_TRUE(run.dumps.empty());
}

TEST(ScriptErrors, CommentsBlankLinesAndSpacingAreAccepted) {
    // The carriage return after "tick   2 " must not become part of an argument or count as one.
    const Replayed run = Play("  # indented comment\n\n\t tick   2 \r\n   \ndump\r\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1u);
    EXPECT_EQ(run.dumps[0].Line("image"), "image go");
}

// Without scripted draws the seed decides everything, and the same seed
// replays the same game.
TEST(Seeds, TheSameSeedPlaysTheSameGame) {
    const std::string game = "tick\nstart\nskip\npress 300 300\npress 100 200\nrun\ndump\n";
    const Replayed fixed1 = Play(game), fixed2 = Play(game);
    const Replayed seeded1 = Play("seed 12345\n" + game), seeded2 = Play("seed 12345\n" + game);
    // Without a differing seed the equal outputs would prove little, since a replay that ignored
    // its seed would pass too.
    const Replayed other = Play("seed 54321\n" + game);
    ASSERT_EQ(fixed1.dumps.size(), 1u);
    EXPECT_EQ(fixed1.out, fixed2.out);
    EXPECT_EQ(seeded1.out, seeded2.out);
    EXPECT_NE(seeded1.out, other.out);
    EXPECT_NE(fixed1.out, seeded1.out);
}

TEST(Seeds, ScriptedDrawsComeBeforeTheGenerator) {
    // Each draw of 6 deals code 7; the rest of the queue comes from the generator, so only the
    // first two codes are compared.
    const Replayed run = Play("tick\nseed 3\ndraws 6 6\nstart\ndump\n");
    ASSERT_EQ(run.dumps.size(), 1u) << run.errors;
    EXPECT_EQ(run.dumps[0].Line("next").substr(0, 9), "next 7 7 ");
}

}  // namespace
}  // namespace dromly::testing
