/*
 * Turns the best scores into text and back, and keeps each list of games short and in order.
 * ParseScoreTable cuts the text into lines, checks the first as the header and gives every later
 * line that is not blank to ReadRecord, which checks it field by field. FormatScoreTable goes the
 * other way and writes only what IsWritable has read back unchanged. In memory the games of all
 * lists lie together in one vector; SameList tells which belong together, and AddRecord and the
 * BestOf functions build on it.
 */
#include "score_table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

#include "game/setting_ranges.h"
#include "game/stages.h"
#include "game/todays_board.h"
#include "text_lines.h"

namespace dromly {
namespace {

constexpr std::string_view kHeader = "dromly scores 1";
constexpr std::string_view kHeaderName = "dromly scores ";
constexpr std::size_t kFields = 6;
constexpr std::size_t kMostFields = kFields + 1;  // a day's board

std::string FormatRecord(const ScoreRecord& r) {
    std::string line;
    for (const std::int32_t n : {r.Score, r.Stage}) line += std::to_string(n) + ' ';
    line += r.Date;
    for (const std::int32_t n :
         {r.Played.StartDelay, r.Played.WaterInterval, r.Played.AdvanceScore})
        line += ' ' + std::to_string(n);
    if (!r.Board.empty()) line += ' ' + r.Board;
    return line + '\n';
}

// A game of a day's board is in that day's list, any other in its difficulty's.
bool SameList(const ScoreRecord& a, const ScoreRecord& b) {
    // For a day's board the difficulty does not count: two games of one board share a list even
    // when their settings differ.
    return a.Board.empty() ? b.Board.empty() && a.Played == b.Played : a.Board == b.Board;
}

// Dates of one fixed width, largest unit first, compare as text in order of time, so the earlier
// of two equal scores comes first.
bool Better(const ScoreRecord& a, const ScoreRecord& b) {
    if (a.Score != b.Score) return a.Score > b.Score;
    return a.Date < b.Date;
}

// A whole field as a decimal number within [lowest, highest].
bool ReadNumber(std::string_view field, std::int64_t lowest, std::int64_t highest,
                std::int32_t& out) {
    // Read as 64 bits, so that a number too large for 32 is refused by the range, not cut short;
    // the caller's range must itself fit in 32 bits.
    std::int64_t value = 0;
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    // from_chars stops at the first character it cannot use: in "12x" it stops before the end, so
    // the field is refused. `out` is left as it was on failure.
    if (field.empty() || error != std::errc() || stop != end) return false;
    if (value < lowest || value > highest) return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

bool ReadSetting(std::string_view field, SettingRange range, std::int32_t& out) {
    return ReadNumber(field, range.lowest, range.highest, out);
}

// Splits at single spaces; the count, or 0 when there are more than kMostFields.
std::size_t Split(std::string_view line, std::string_view (&fields)[kMostFields]) {
    std::size_t count = 0;
    while (true) {
        const std::size_t space = line.find(' ');
        // Checked before storing, so the array is not overrun: an eighth field, even an empty one
        // after a last space, gives 0, which ReadRecord refuses.
        if (count == kMostFields) return 0;
        fields[count++] = line.substr(0, space);
        if (space == std::string_view::npos) break;
        line.remove_prefix(space + 1);
    }
    return count;
}

// What is wrong with `line`, or empty when it is a sound record.
std::string ReadRecord(std::string_view line, ScoreRecord& record) {
    // The fields only point into `line`, so the date and the board are copied below. After a
    // failure the record may be half filled and must be thrown away.
    std::string_view f[kMostFields];
    const std::size_t count = Split(line, f);
    if (count != kFields && count != kMostFields)
        return "not six or seven fields separated by single spaces";
    constexpr auto kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto kHighest = std::numeric_limits<std::int32_t>::max();
    if (!ReadNumber(f[0], kLowest, kHighest, record.Score)) return "the score is no number";
    if (!ReadNumber(f[1], kFirstStage, kLastStage, record.Stage)) return "no stage 1 to 3";
    if (!IsTableDate(f[2])) return "the date is not written as 2025-03-04T21:07:33Z";
    record.Date = std::string(f[2]);
    if (!ReadSetting(f[3], kStartDelayRange, record.Played.StartDelay))
        return "the start delay is out of its range";
    if (!ReadSetting(f[4], kWaterIntervalRange, record.Played.WaterInterval))
        return "the water interval is out of its range";
    if (!ReadSetting(f[5], kAdvanceScoreRange, record.Played.AdvanceScore))
        return "the advance score is out of its range";
    if (count == kMostFields) {
        if (!ParseBoardDate(f[6])) return "the day of the board is not written as 2025-03-04";
        record.Board = std::string(f[6]);
    }
    return {};
}

// "dromly scores N", N a version from 1 on: this one's, or a later one's.
bool IsHeader(std::string_view line) {
    if (!line.starts_with(kHeaderName)) return false;
    const std::string_view version = line.substr(kHeaderName.size());
    std::int32_t number = 0;
    // ReadNumber goes first because it refuses an empty version, on which front() must not be
    // called. It would read "01" as 1, so a leading zero is refused here.
    return ReadNumber(version, 1, std::numeric_limits<std::int32_t>::max(), number) &&
           version.front() != '0';
}

// The caller must know that `at + count` lies within the text; IsTableDate checks the length first
// for this.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int lowest, int highest) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return value >= lowest && value <= highest;
}

}  // namespace

bool IsTableDate(std::string_view d) {
    if (d.size() != 20) return false;
    if (d[4] != '-' || d[7] != '-' || d[10] != 'T' || d[13] != ':' || d[16] != ':' || d[19] != 'Z')
        return false;
    // A second of 60 is a leap second.
    return Digits(d, 0, 4, 0, 9999) && Digits(d, 5, 2, 1, 12) && Digits(d, 8, 2, 1, 31) &&
           Digits(d, 11, 2, 0, 23) && Digits(d, 14, 2, 0, 59) && Digits(d, 17, 2, 0, 60);
}

ScoreTableText ParseScoreTable(std::string_view text) {
    ScoreTableText result;
    if (text.empty()) return result;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        // Blank lines count too, so the number given in a problem is the line's true place in the
        // text.
        ++lineNumber;
        const std::string_view line = TakeLine(text);
        if (lineNumber == 1) {
            if (!IsHeader(line)) {
                result.isTable = false;
                result.problem = "it does not begin with \"dromly scores 1\"";
                return result;
            }
            continue;
        }
        if (line.empty()) continue;
        ScoreRecord record;
        const std::string problem = ReadRecord(line, record);
        if (problem.empty()) {
            result.records.push_back(std::move(record));
            continue;
        }
        if (result.skipped++ == 0)
            result.problem = "line " + std::to_string(lineNumber) + ": " + problem;
    }
    return result;
}

std::string FormatScoreTable(const std::vector<ScoreRecord>& records) {
    std::string text(kHeader);
    text += '\n';
    for (const ScoreRecord& r : records)
        if (IsWritable(r)) text += FormatRecord(r);
    return text;
}

bool IsWritable(const ScoreRecord& record) {
    std::string line = FormatRecord(record);
    line.pop_back();
    ScoreRecord read;
    return ReadRecord(line, read).empty() && read == record;
}

std::string TableDate(long long year, int month, int day, int hour, int minute, int second) {
    // The year has four digits and IsTableDate wants exactly 20 characters; the year 10000 would
    // make 21.
    if (year > 9999) return "9999-12-31T23:59:59Z";
    if (year < 0) return "0000-01-01T00:00:00Z";
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ", year, month, day, hour,
                  minute, second);
    return text;
}

void AddRecord(std::vector<ScoreRecord>& table, const ScoreRecord& record) {
    // A copy, best first: the search below needs that order, and the originals can then be erased.
    std::vector<ScoreRecord> same = BestOfList(table, record);
    // After every kept game of the same score: the kept one is the earlier.
    const auto after = std::upper_bound(
        same.begin(), same.end(), record,
        [](const ScoreRecord& a, const ScoreRecord& b) { return a.Score > b.Score; });
    // Among 50, 40, 40, 30 a new 40 goes in just before the 30. When ten are kept and it ties the
    // last, it lands eleventh and the cut below drops it.
    same.insert(after, record);
    if (same.size() > kBestKept) same.resize(kBestKept);
    // The list's old games must go before the new list is appended, or they would be there twice.
    // `record` is read while elements move, so it must not be one of the table's own.
    std::erase_if(table, [&](const ScoreRecord& r) { return SameList(r, record); });
    table.insert(table.end(), same.begin(), same.end());
}

std::vector<ScoreRecord> BestOfList(const std::vector<ScoreRecord>& table,
                                    const ScoreRecord& record) {
    std::vector<ScoreRecord> same;
    for (const ScoreRecord& r : table)
        if (SameList(r, record)) same.push_back(r);
    std::stable_sort(same.begin(), same.end(), Better);
    if (same.size() > kBestKept) same.resize(kBestKept);
    return same;
}

std::vector<ScoreRecord> BestOf(const std::vector<ScoreRecord>& table, const Difficulty& played) {
    // With the board left empty, SameList goes by difficulty and passes over the games of day's
    // boards.
    ScoreRecord ofList;
    ofList.Played = played;
    return BestOfList(table, ofList);
}

std::vector<ScoreRecord> BestOfBoard(const std::vector<ScoreRecord>& table,
                                     std::string_view board) {
    // Here the settings do not count, unless `board` is empty: that would match games of no board
    // whose three settings are all 0.
    ScoreRecord ofList;
    ofList.Board = board;
    return BestOfList(table, ofList);
}

}  // namespace dromly
