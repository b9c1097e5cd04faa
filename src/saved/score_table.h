#pragma once
// The best scores, kept between runs: every finished game's score, the stage
// it was played at, when it ended and the three difficulty settings it was
// played with. Only the best few of each difficulty are kept. Plain C++ so
// that the fuzzer reads the file as the game does.
//
// The file is text: a first line "dromly scores 1", then one game a line,
//   SCORE STAGE DATE START-DELAY WATER-INTERVAL ADVANCE-SCORE
// separated by single spaces, DATE in UTC as 2025-03-04T21:07:33Z.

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
    friend bool operator==(const ScoreRecord&, const ScoreRecord&) = default;
};

// How many games of one difficulty the table keeps.
inline constexpr std::size_t kBestKept = 10;

// The largest file worth reading: every difficulty the settings allow, each
// with its full list, fits well inside.
inline constexpr std::size_t kLargestScoreFile = 4 * 1024 * 1024;

struct ScoreTableText {
    std::vector<ScoreRecord> records;
    std::string problem;  // empty when the text was a sound table
};

// Reads a whole file's text. A table with any line out of place is damaged:
// no records, and the problem names the line and what is wrong with it.
// Empty text is an empty table.
ScoreTableText ParseScoreTable(std::string_view text);

// The text ParseScoreTable reads back as `records`.
std::string FormatScoreTable(const std::vector<ScoreRecord>& records);

// Whether `date` is written as the table writes dates.
bool IsTableDate(std::string_view date);

// Adds `record` to `table` and keeps only the best kBestKept of its
// difficulty. Within one difficulty the higher score comes first and, of two
// equal scores, the earlier game.
void AddRecord(std::vector<ScoreRecord>& table, const ScoreRecord& record);

// The games of `played`, best first; at most kBestKept.
std::vector<ScoreRecord> BestOf(const std::vector<ScoreRecord>& table, const Difficulty& played);

}  // namespace dromly
