// Today's board as the replay plays it: a date's Starts deal the same board
// and the same pieces whatever was played before them, another day another
// board, and the tool's --date option.
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <utility>

#include <gtest/gtest.h>

#include "replay_harness.h"

namespace dromly::testing {
namespace {

constexpr BoardDate kDay{2027, 1, 4};

// The board, the queue and the source's path as Start left them.
std::string Dealt(const Dump& dump) {
    std::string dealt = dump.Line("next") + '\n' + dump.Line("flow") + '\n';
    for (int row = 1; row <= 12; ++row) dealt += dump.Line("row " + std::to_string(row)) + '\n';
    return dealt;
}

TEST(TodaysBoard, EveryStartOfADayDealsTheSameBoardWhateverCameBefore) {
    // Different seeds and draws before, different play between the Starts.
    const Replayed one = Play("seed 5\ntick\nstart\ndump\nskip\nskip\nrun\nstart\ndump\n", kDay);
    const Replayed two = Play(
        "tick\ndraws 3 3 3\nstart\ndump\n" + PressCell(20) + PressCell(90) + "run\nstart\ndump\n",
        kDay);
    ASSERT_EQ(one.status, 0) << one.errors;
    ASSERT_EQ(two.status, 0) << two.errors;
    ASSERT_EQ(one.dumps.size(), 2u);
    ASSERT_EQ(two.dumps.size(), 2u);
    EXPECT_EQ(Dealt(one.dumps[0]), Dealt(two.dumps[0]));
    EXPECT_EQ(Dealt(one.dumps[1]), Dealt(one.dumps[0])) << "the day's second game, stage 1 again";
    EXPECT_EQ(Dealt(two.dumps[1]), Dealt(one.dumps[0]));

    const Replayed ordinary = Play("seed 5\ntick\nstart\ndump\n");
    EXPECT_NE(Dealt(ordinary.dumps[0]), Dealt(one.dumps[0])) << "without a date, the seed deals";
    for (const BoardDate other : {BoardDate{2027, 1, 5}, BoardDate{2026, 1, 4}}) {
        const Replayed next = Play("tick\nstart\ndump\n", other);
        EXPECT_NE(Dealt(next.dumps[0]), Dealt(one.dumps[0])) << FormatBoardDate(other);
    }
}

// The pieces come in the same order however they are laid or skipped.
TEST(TodaysBoard, ThePiecesComeInTheSameOrderWhateverTheClicks) {
    const auto queueAfter = [](const std::string& play) {
        const Replayed r = Play("tick\nstart\n" + play + "dump\n", kDay);
        EXPECT_EQ(r.status, 0) << r.errors;
        return r.dumps.empty() ? std::string() : r.dumps.back().Line("next");
    };
    // Three pieces gone: laid in far-off cells, skipped, or both.
    const std::string laid = queueAfter(PressCell(18) + PressCell(45) + PressCell(190));
    EXPECT_EQ(queueAfter("skip\nskip\nskip\n"), laid);
    EXPECT_EQ(queueAfter("skip\n" + PressCell(60) + "skip\n"), laid);
    EXPECT_NE(queueAfter("skip\nskip\n"), laid);
}

TEST(TodaysBoard, TheToolTakesADateAndRefusesAnythingElse) {
    const std::string tool = DROMLY_REPLAY_BINARY;
    const auto run = [&](const std::string& args) {
        std::string out;
        FILE* pipe = popen(
            ("printf 'tick\\nstart\\ndump\\n' | '" + tool + "' " + args + " 2>&1").c_str(), "r");
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        const int status = pclose(pipe);
        return std::pair{WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
    };
    const auto [status, out] = run("--date 2027-01-04");
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out, Play("tick\nstart\ndump\n", kDay).out);
    for (const char* wrong : {"--date 2027-02-30", "--date", "--date tomorrow"}) {
        const auto [badStatus, badOut] = run(wrong);
        EXPECT_EQ(badStatus, 2) << wrong;
        EXPECT_NE(badOut.find("dromly-replay: "), std::string::npos) << badOut;
        EXPECT_NE(badOut.find("YYYY-MM-DD"), std::string::npos) << badOut;
    }
    const auto [helpStatus, help] = run("--help");
    EXPECT_EQ(helpStatus, 0);
    EXPECT_NE(help.find("--date YYYY-MM-DD"), std::string::npos);
}

}  // namespace
}  // namespace dromly::testing
