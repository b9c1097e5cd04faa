#pragma once
// The best scores, kept between runs: every finished game's score, the stage
// it was played at, when it ended and the three difficulty settings it was
// played with. Only the best few of each difficulty are kept, and of each
// day's board (a game of today's board is in that day's list alone). Plain
// C++ so that the fuzzer reads the file as the game does.
//
// The file is text: a first line "dromly scores 1", then one game a line,
//   SCORE STAGE DATE START-DELAY WATER-INTERVAL ADVANCE-SCORE [BOARD]
// separated by single spaces, DATE in UTC as 2025-03-04T21:07:33Z; BOARD,
// only for a game of today's board, is the day it was dealt for, 2025-03-04
// (a version of the game from before today's board passes such lines over).

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dromly {

struct Difficulty {
    std::int32_t StartDelay = 0;
    std::int32_t WaterInterval = 0;
    std::int32_t AdvanceScore = 0;
    friend constexpr bool operator==(const Difficulty&, const Difficulty&) = default;
};

struct ScoreRecord {
    std::int32_t Score = 0;
    std::int32_t Stage = 0;
    std::string Date;  // UTC, "YYYY-MM-DDTHH:MM:SSZ"
    Difficulty Played;
    std::string Board = {};  // the day of today's board it was dealt, "YYYY-MM-DD"; else empty
    friend bool operator==(const ScoreRecord&, const ScoreRecord&) = default;
};

// How many games of one difficulty the table keeps.
inline constexpr std::size_t kBestKept = 10;

// The largest file worth reading: every difficulty the settings allow, each
// with its full list, fits well inside.
inline constexpr std::size_t kLargestScoreFile = 4 * 1024 * 1024;

struct ScoreTableText {
    // False when the text is no table of scores at all (it does not begin
    // with "dromly scores N"): then there are no records, and a file holding
    // it is not the game's to rewrite.
    bool isTable = true;
    std::vector<ScoreRecord> records;  // every line that reads as a game
    std::size_t skipped = 0;           // the lines that do not
    // Why the text is no table, or the first line skipped and why; empty when
    // every line was read.
    std::string problem;
};

// Reads a whole file's text. Line ends may be CR LF, and blank lines are
// passed over; a line that is no game is skipped, the rest still read. A
// table of a later version ("dromly scores 2") gives the lines that read as
// games of this one. Empty text is an empty table.
ScoreTableText ParseScoreTable(std::string_view text);

// The text ParseScoreTable reads back as `records`, leaving out any record
// it would refuse.
std::string FormatScoreTable(const std::vector<ScoreRecord>& records);

// Whether ParseScoreTable reads `record` back as it is.
bool IsWritable(const ScoreRecord& record);

// Whether `date` is written as the table writes dates.
bool IsTableDate(std::string_view date);

// The table's date of a moment given as UTC fields; past the last date the
// table can hold (the year 9999) the last, before the first the first.
std::string TableDate(long long year, int month, int day, int hour, int minute, int second);

// Adds `record` to `table` and keeps only the best kBestKept of its list:
// its day's board, or its difficulty. Within one list the higher score comes
// first and, of two equal scores, the earlier game; a game that only ties
// the last one kept is not kept, whatever the clock said when it ended.
void AddRecord(std::vector<ScoreRecord>& table, const ScoreRecord& record);

// The games of `played` not dealt as a day's board, best first; at most kBestKept.
std::vector<ScoreRecord> BestOf(const std::vector<ScoreRecord>& table, const Difficulty& played);
// The games of the board of the day `board` ("YYYY-MM-DD"), best first; at most kBestKept.
std::vector<ScoreRecord> BestOfBoard(const std::vector<ScoreRecord>& table, std::string_view board);
// The games of `record`'s own list, as the two above give them.
std::vector<ScoreRecord> BestOfList(const std::vector<ScoreRecord>& table,
                                    const ScoreRecord& record);

}  // namespace dromly
