// The best scores' text: what it reads back, what it refuses, and how the
// table keeps the best games of each difficulty.
#include "saved/score_table.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace dromly {
namespace {

// Tests the score table as plain text and vectors, with no file involved. FormatScoreTable and
// ParseScoreTable are held to be each other's inverse on good records, and ParseScoreTable to give
// a problem and no records at all on bad text. AddRecord then fills a table game by game, and
// BestOf picks out one difficulty's games in order. The two difficulties here differ in all three
// values, so their games must never share a list.
constexpr Difficulty kDefaults{10000, 110, 2000};
constexpr Difficulty kFastest{5000, 50, 6000};

// The arguments stand in another order than the record's fields, with those the tests vary most
// first. The defaults make a valid record, so a test names just what matters to it.
ScoreRecord Game(int score, const char* date = "2025-03-04T21:07:33Z",
                 Difficulty played = kDefaults, int stage = 1) {
    return {score, stage, date, played};
}

TEST(ScoreTable, WhatIsWrittenIsReadBack) {
    // The values sit at edges that must be accepted: a negative score, the largest int, a leap
    // second's 60, and stages 1 to 3. The scores are out of order on purpose for the check: the
    // text and the records read back keep the order of the vector.
    const std::vector<ScoreRecord> table = {Game(2014),
                                            Game(-120, "1999-12-31T23:59:60Z", kFastest, 3),
                                            Game(2147483647, "2025-01-01T00:00:00Z", kDefaults, 2)};
    const std::string text = FormatScoreTable(table);
    EXPECT_EQ(text,
              "dromly scores 1\n"
              "2014 1 2025-03-04T21:07:33Z 10000 110 2000\n"
              "-120 3 1999-12-31T23:59:60Z 5000 50 6000\n"
              "2147483647 2 2025-01-01T00:00:00Z 10000 110 2000\n");
    const ScoreTableText read = ParseScoreTable(text);
    EXPECT_EQ(read.problem, "");
    EXPECT_EQ(read.records, table);
    // Empty text, or the first line alone, without its line end, is an empty table.
    for (const char* empty : {"", "dromly scores 1", "dromly scores 1\n"}) {
        const ScoreTableText none = ParseScoreTable(empty);
        EXPECT_EQ(none.problem, "") << empty;
        EXPECT_TRUE(none.records.empty()) << empty;
    }
}

TEST(ScoreTable, ADamagedTableGivesNoRecordsAndNamesTheLine) {
    const std::string good = "2014 1 2025-03-04T21:07:33Z 10000 110 2000\n";
    struct Case {
        std::string text;
        std::string problem;
    };
    // Each text breaks one rule. 2147483648 is one more than the largest int; a space between date
    // and time makes seven fields; a carriage return stays in the last field, so the advance is
    // blamed and not the field count. The byte order mark is a literal of its own because the d of
    // dromly would otherwise be read as a further hex digit of \xbf.
    const Case cases[] = {
        {"dromly scores 2\n" + good, "line 1: it does not begin with \"dromly scores 1\""},
        {"\xef\xbb\xbf"
         "dromly scores 1\n",
         "line 1: it does not begin with \"dromly scores 1\""},
        {"dromly scores 1\n" + good + "\n", "line 3: not six fields separated by single spaces"},
        {"dromly scores 1\n2014 1 2025-03-04T21:07:33Z 10000 110\n", "line 2: not six fields"},
        {"dromly scores 1\n2014  1 2025-03-04T21:07:33Z 10000 110 2000\n",
         "line 2: not six fields"},
        {"dromly scores 1\n2014 1 2025-03-04T21:07:33Z 10000 110 2000 7\n", "line 2: not six"},
        {"dromly scores 1\n2014 1 2025-03-04T21:07:33Z 10000 110 2000\r\n", "line 2: the advance"},
        {"dromly scores 1\n2147483648 1 2025-03-04T21:07:33Z 10000 110 2000\n",
         "line 2: the score"},
        {"dromly scores 1\n+14 1 2025-03-04T21:07:33Z 10000 110 2000\n", "line 2: the score"},
        {"dromly scores 1\n14 4 2025-03-04T21:07:33Z 10000 110 2000\n", "line 2: no stage"},
        {"dromly scores 1\n14 0x1 2025-03-04T21:07:33Z 10000 110 2000\n", "line 2: no stage"},
        {"dromly scores 1\n14 1 2025-13-04T21:07:33Z 10000 110 2000\n", "line 2: the date"},
        {"dromly scores 1\n14 1 2025-03-04 21:07:33 10000 110 2000\n", "line 2: not six"},
        {"dromly scores 1\n14 1 2025-03-04T21:07:33+09 10000 110 2000\n", "line 2: the date"},
        {"dromly scores 1\n" + good + "14 1 2025-03-04T21:07:33Z 4000 110 2000\n",
         "line 3: the start delay"},
        {"dromly scores 1\n14 1 2025-03-04T21:07:33Z 10000 210 2000\n", "line 2: the water"},
        {"dromly scores 1\n14 1 2025-03-04T21:07:33Z 10000 110 6200\n", "line 2: the advance"},
    };
    for (const Case& c : cases) {
        const ScoreTableText read = ParseScoreTable(c.text);
        // This holds even where a good line comes before the bad one.
        EXPECT_TRUE(read.records.empty()) << c.text;
        // Just the beginning is compared, so a case may give as much of the message as it needs.
        EXPECT_EQ(read.problem.substr(0, c.problem.size()), c.problem) << c.text;
    }
}

TEST(ScoreTable, EachDifficultyKeepsItsTenBestAndEqualScoresKeepTheEarlierGame) {
    std::vector<ScoreRecord> table;
    AddRecord(table, Game(500, "2025-01-01T00:00:00Z", kFastest));
    // Twelve games scoring 0 to 1100 go in, so 0 and 100 have dropped out after the loop. The two
    // further 700s then push out 200 and 300, leaving 400 as the lowest.
    for (int i = 0; i < 12; ++i) AddRecord(table, Game(100 * i, "2025-02-01T00:00:00Z"));
    AddRecord(table, Game(700, "2025-01-15T00:00:00Z"));  // earlier than the other 700
    AddRecord(table, Game(700, "2025-03-01T00:00:00Z"));  // later than both

    const std::vector<ScoreRecord> best = BestOf(table, kDefaults);
    // The test must stop here on a short list, as best[4] and best[6] are read below.
    ASSERT_EQ(best.size(), kBestKept);
    std::vector<int> scores;
    for (const ScoreRecord& r : best) scores.push_back(r.Score);
    // The extra parentheses keep the macro from taking the commas in the braces as its own.
    EXPECT_EQ(scores, (std::vector<int>{1100, 1000, 900, 800, 700, 700, 700, 600, 500, 400}));
    // The 700s take places 4 to 6 by date. This one was added after the February game yet stands
    // before it, so the date decides and not the order of adding.
    EXPECT_EQ(best[4].Date, "2025-01-15T00:00:00Z");
    EXPECT_EQ(best[6].Date, "2025-03-01T00:00:00Z");
    // Nothing beyond the ten is kept, and the other difficulty keeps its own.
    EXPECT_EQ(table.size(), kBestKept + 1);
    ASSERT_EQ(BestOf(table, kFastest).size(), 1u);
    EXPECT_EQ(BestOf(table, kFastest).front().Score, 500);
    // A game worse than all ten is not kept.
    AddRecord(table, Game(-60));
    EXPECT_EQ(BestOf(table, kDefaults), best);
}

}  // namespace
}  // namespace dromly
