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
    ScoreRecord ofTheDay = Game(1934, "2027-01-04T09:15:00Z", kDefaults, 2);
    ofTheDay.Board = "2027-01-04";
    const std::vector<ScoreRecord> table = {
        Game(2014), Game(-120, "1999-12-31T23:59:60Z", kFastest, 3),
        Game(2147483647, "2025-01-01T00:00:00Z", kDefaults, 2), ofTheDay};
    const std::string text = FormatScoreTable(table);
    EXPECT_EQ(text,
              "dromly scores 1\n"
              "2014 1 2025-03-04T21:07:33Z 10000 110 2000\n"
              "-120 3 1999-12-31T23:59:60Z 5000 50 6000\n"
              "2147483647 2 2025-01-01T00:00:00Z 10000 110 2000\n"
              "1934 2 2027-01-04T09:15:00Z 10000 110 2000 2027-01-04\n");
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

// A line that is no game is skipped and named; the games around it are kept.
TEST(ScoreTable, AnUnreadableLineIsSkippedAndNamedAndTheOthersKept) {
    const std::string first = "2014 1 2025-03-04T21:07:33Z 10000 110 2000\n";
    const std::string last = "-60 3 1999-12-31T23:59:60Z 5000 50 6000\n";
    const std::vector<ScoreRecord> kept = {Game(2014),
                                           Game(-60, "1999-12-31T23:59:60Z", kFastest, 3)};
    struct Case {
        std::string line;
        std::string problem;
    };
    const Case cases[] = {
        {"2014 1 2025-03-04T21:07:33Z 10000 110\n", "not six or seven fields"},
        {"2014  1 2025-03-04T21:07:33Z 10000 110 2000\n", "no stage"},
        {"2014 1 2025-03-04T21:07:33Z 10000 110 2000 7\n", "the day of the board"},
        {"2014 1 2025-03-04T21:07:33Z 10000 110 2000 \n", "the day of the board"},
        {"2014 1 2025-03-04T21:07:33Z 10000 110 2000 2025-02-29\n", "the day of the board"},
        {"2014 1 2025-03-04T21:07:33Z 10000 110 2000 2025-03-04 1\n", "not six or seven"},
        {"2147483648 1 2025-03-04T21:07:33Z 10000 110 2000\n", "the score"},
        {"+14 1 2025-03-04T21:07:33Z 10000 110 2000\n", "the score"},
        {"14 4 2025-03-04T21:07:33Z 10000 110 2000\n", "no stage"},
        {"14 0x1 2025-03-04T21:07:33Z 10000 110 2000\n", "no stage"},
        {"14 1 2025-13-04T21:07:33Z 10000 110 2000\n", "the date"},
        {"14 1 2025-03-04 21:07:33 10000 110 2000\n", "the date"},
        {"14 1 2025-03-04T21:07:33+09 10000 110 2000\n", "the date"},
        {"14 1 2025-03-04T21:07:33Z 4000 110 2000\n", "the start delay"},
        {"14 1 2025-03-04T21:07:33Z 10000 210 2000\n", "the water"},
        {"14 1 2025-03-04T21:07:33Z 10000 110 6200\n", "the advance"},
        {"14 1 2025-03-04T21:07:33Z 10000 110 2000\r\r\n", "the advance"},
        {"dromly scores 1\n", "not six or seven"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScoreTableText read = ParseScoreTable("dromly scores 1\n" + first + c.line + last);
        EXPECT_TRUE(read.isTable);
        EXPECT_EQ(read.records, kept);
        EXPECT_EQ(read.skipped, 1u);
        const std::string named = "line 3: " + c.problem;
        EXPECT_EQ(read.problem.substr(0, named.size()), named);
    }
}

// CR LF line ends, blank lines and a later version's first line are no damage.
TEST(ScoreTable, LineEndsBlankLinesAndALaterVersionAreRead) {
    const std::vector<ScoreRecord> kept = {Game(2014),
                                           Game(-60, "1999-12-31T23:59:60Z", kFastest, 3)};
    for (const std::string text : {
             "dromly scores 1\r\n2014 1 2025-03-04T21:07:33Z 10000 110 2000\r\n"
             "-60 3 1999-12-31T23:59:60Z 5000 50 6000\r\n",
             "dromly scores 1\n\n2014 1 2025-03-04T21:07:33Z 10000 110 2000\n\n\r\n"
             "-60 3 1999-12-31T23:59:60Z 5000 50 6000\n\n",
             "dromly scores 2\n2014 1 2025-03-04T21:07:33Z 10000 110 2000\n"
             "-60 3 1999-12-31T23:59:60Z 5000 50 6000",
         }) {
        SCOPED_TRACE(text);
        const ScoreTableText read = ParseScoreTable(text);
        EXPECT_TRUE(read.isTable);
        EXPECT_EQ(read.records, kept);
        EXPECT_EQ(read.skipped, 0u);
        EXPECT_EQ(read.problem, "");
    }
}

TEST(ScoreTable, TextThatIsNoTableGivesNothing) {
    for (const std::string text : {"\xef\xbb\xbf"
                                   "dromly scores 1\n",
                                   "dromly scores\n", "dromly scores 0\n", "dromly scores 01\n",
                                   "# a shell file\nif true; then :; fi\n",
                                   "2014 1 2025-03-04T21:07:33Z 10000 110 2000\n"}) {
        SCOPED_TRACE(text);
        const ScoreTableText read = ParseScoreTable(text);
        EXPECT_FALSE(read.isTable);
        EXPECT_TRUE(read.records.empty());
        EXPECT_EQ(read.problem, "it does not begin with \"dromly scores 1\"");
    }
}

// Past the year 9999 the clock gives a date the table cannot hold: the last
// one it can, so that the game is still kept, and nothing is ever written
// that the reader would refuse.
TEST(ScoreTable, OnlyWhatTheReaderTakesIsWritten) {
    EXPECT_EQ(TableDate(10000, 1, 2, 3, 4, 5), "9999-12-31T23:59:59Z");
    EXPECT_EQ(TableDate(2025, 3, 4, 21, 7, 33), "2025-03-04T21:07:33Z");
    EXPECT_EQ(TableDate(-1, 3, 4, 21, 7, 33), "0000-01-01T00:00:00Z");
    const std::vector<ScoreRecord> refused = {Game(1, ""), Game(2, "+10000-01-01T00:00:00Z"),
                                              Game(3, "2025-03-04T21:07:33Z", kDefaults, 4),
                                              Game(4, "2025-03-04T21:07:33Z", {1, 110, 2000})};
    for (const ScoreRecord& r : refused) EXPECT_FALSE(IsWritable(r)) << r.Score;
    std::vector<ScoreRecord> table = refused;
    table.push_back(Game(5));
    const ScoreTableText read = ParseScoreTable(FormatScoreTable(table));
    EXPECT_EQ(read.records, std::vector<ScoreRecord>{Game(5)});
    EXPECT_EQ(read.skipped, 0u);
}

TEST(ScoreTable, EachDifficultyKeepsItsTenBestAndEqualScoresKeepTheEarlierGame) {
    std::vector<ScoreRecord> table;
    AddRecord(table, Game(500, "2025-01-01T00:00:00Z", kFastest));
    for (int i = 0; i < 12; ++i) AddRecord(table, Game(100 * i, "2025-02-01T00:00:00Z"));
    AddRecord(table, Game(700, "2025-01-15T00:00:00Z"));  // earlier than the other 700
    AddRecord(table, Game(700, "2025-03-01T00:00:00Z"));  // later than both

    const std::vector<ScoreRecord> best = BestOf(table, kDefaults);
    ASSERT_EQ(best.size(), kBestKept);
    std::vector<int> scores;
    for (const ScoreRecord& r : best) scores.push_back(r.Score);
    EXPECT_EQ(scores, (std::vector<int>{1100, 1000, 900, 800, 700, 700, 700, 600, 500, 400}));
    EXPECT_EQ(best[4].Date, "2025-01-15T00:00:00Z");
    EXPECT_EQ(best[6].Date, "2025-03-01T00:00:00Z");
    // Nothing beyond the ten is kept, and the other difficulty keeps its own.
    EXPECT_EQ(table.size(), kBestKept + 1);
    ASSERT_EQ(BestOf(table, kFastest).size(), 1u);
    EXPECT_EQ(BestOf(table, kFastest).front().Score, 500);
    // A game worse than all ten is not kept, nor one that ties the tenth,
    // even at the same second or when the clock was set back before it.
    for (const char* date :
         {"2025-03-04T21:07:33Z", "2025-02-01T00:00:00Z", "2024-01-01T00:00:00Z"})
        for (const int score : {-60, 400}) {
            AddRecord(table, Game(score, date));
            EXPECT_EQ(BestOf(table, kDefaults), best) << score << " " << date;
        }
}

// Each day's board keeps its own ten, whatever the difficulty they were
// played at, apart from the difficulties' lists.
TEST(ScoreTable, EachDaysBoardKeepsItsOwnTenBest) {
    const auto ofDay = [](int score, const char* board, Difficulty played = kDefaults) {
        ScoreRecord r = Game(score, "2027-01-04T09:15:00Z", played);
        r.Board = board;
        return r;
    };
    std::vector<ScoreRecord> table;
    AddRecord(table, Game(50));
    for (int i = 0; i < 12; ++i)
        AddRecord(table, ofDay(100 * i, "2027-01-04", i % 2 ? kFastest : kDefaults));
    AddRecord(table, ofDay(5000, "2027-01-05"));

    const std::vector<ScoreRecord> day = BestOfBoard(table, "2027-01-04");
    ASSERT_EQ(day.size(), kBestKept);
    EXPECT_EQ(day.front().Score, 1100);
    EXPECT_EQ(day.back().Score, 200);
    ASSERT_EQ(BestOfBoard(table, "2027-01-05").size(), 1u);
    EXPECT_EQ(BestOfList(table, ofDay(0, "2027-01-05")).front().Score, 5000);
    ASSERT_EQ(BestOf(table, kDefaults).size(), 1u) << "the days' games are not the difficulty's";
    EXPECT_EQ(BestOf(table, kDefaults).front().Score, 50);
    EXPECT_TRUE(BestOf(table, kFastest).empty());
    EXPECT_EQ(table.size(), kBestKept + 2);
}

}  // namespace
}  // namespace dromly
