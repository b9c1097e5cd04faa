// The game's own tally of a finished game, the numbers its summary shows,
// against what the replay's dump of the same game says: the cells of the
// path by their codes, and the score.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/scoring.h"
#include "replay.h"
#include "replay_harness.h"

namespace dromly::testing {
namespace {

struct FromDump {
    int ownCells = 0, fixedStraights = 0, fixedBends = 0;
    int score = 0;
};

// The path's cells after the source, classed by the code the board holds there.
FromDump ReadDump(const Dump& dump) {
    FromDump read;
    int board[193] = {};
    for (int row = 1; row <= 12; ++row) {
        std::istringstream line(dump.Line("row " + std::to_string(row)));
        std::string word;
        line >> word >> word;  // "row R"
        for (int column = 1; column <= 16; ++column) line >> board[16 * (row - 1) + column];
    }
    std::istringstream flow(dump.Line("flow"));
    std::string word;
    int count = 0;
    flow >> word >> count;
    for (int k = 1; k < count; ++k) {
        flow >> word;
        if (k == 1) continue;  // the source
        const int code = board[std::stoi(word.substr(0, word.find(':')))];
        if (code >= 1 && code <= 7) ++read.ownCells;
        if (code == 8 || code == 9) ++read.fixedStraights;
        if (code >= 10 && code <= 13) ++read.fixedBends;
    }
    std::istringstream score(dump.Line("score"));
    score >> word >> read.score;
    return read;
}

TEST(GameTally, MatchesTheDumpOfTheSameGame) {
    Layout bends;  // source at 100 facing right
    bends.fixedPipes = {{102, 8}, {104, 11}, {155, 8}};
    const struct {
        const char* what;
        Layout layout;
        std::vector<Lay> lays;
        int skips;
    } kGames[] = {
        {"the source alone", {}, {}, 0},
        {"the source alone, two skips", {}, {}, 2},
        // 101 own, 102 fixed straight, 103 a crossing passed sideways, 104 a
        // fixed bend down, 120 own, then the water runs out.
        {"own and fixed pipes, a skip", bends, {{101, 1}, {103, 7}, {120, 2}}, 1},
    };
    for (const auto& g : kGames) {
        SCOPED_TRACE(g.what);
        std::string script = StartAndLay(g.layout, g.lays);
        for (int i = 0; i < g.skips; ++i) script += "skip\n";
        script += "run\ndump\n";

        replay::Replay replay;
        std::istringstream lines(script);
        std::ostringstream out;
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) replay.Perform(n, line, out);
        const Replayed played = Play(script);
        ASSERT_EQ(played.dumps.size(), 1u) << played.errors;
        ASSERT_EQ(out.str(), played.out) << "the same game";
        const FromDump dump = ReadDump(played.dumps[0]);

        const GameTallyT& t = replay.game().Tally;
        EXPECT_EQ(t.SourcePoints, 14);
        EXPECT_EQ(CellsOfLines(t.OwnPipeLines), dump.ownCells);
        EXPECT_EQ(CellsOfLines(t.FixedPipeLines), dump.fixedStraights + dump.fixedBends);
        EXPECT_EQ(t.OwnPipeLines % kCellSize + t.FixedPipeLines % kCellSize, 0) << "whole cells";
        EXPECT_EQ(t.OwnPipePoints, dump.ownCells * CellPoints(kOwnPipeWeight));
        EXPECT_EQ(t.FixedPipePoints, dump.fixedStraights * CellPoints(kFixedStraightWeight) +
                                         dump.fixedBends * CellPoints(kFixedBendWeight));
        EXPECT_EQ(t.Skips, g.skips);
        EXPECT_EQ(t.SourcePoints + t.OwnPipePoints + t.FixedPipePoints - t.Skips * kSkipCost,
                  dump.score);
    }
    // The third game's own figures, written out: 3 own cells, a straight and a bend.
    replay::Replay replay;
    std::istringstream lines(StartAndLay(bends, {{101, 1}, {103, 7}, {120, 2}}) + "skip\nrun\n");
    std::ostringstream out;
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) replay.Perform(n, line, out);
    EXPECT_EQ(replay.game().Tally.OwnPipePoints, 240);
    EXPECT_EQ(replay.game().Tally.FixedPipePoints, 400);
    EXPECT_EQ(replay.game().Score, 14 + 240 + 400 - 60);
}

// A new Start clears the tally of the game before.
TEST(GameTally, StartsAfreshWithEachGame) {
    replay::Replay replay;
    std::istringstream lines(StartAndLay({}, {{101, 1}}) + "skip\nrun\nstart\n");
    std::ostringstream out;
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) replay.Perform(n, line, out);
    const GameTallyT& t = replay.game().Tally;
    EXPECT_EQ(t.SourcePoints + t.OwnPipeLines + t.OwnPipePoints + t.FixedPipeLines +
                  t.FixedPipePoints + t.Skips,
              0);
}

}  // namespace
}  // namespace dromly::testing
