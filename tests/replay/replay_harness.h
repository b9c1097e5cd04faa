#pragma once
// Runs replay scripts in-process and reads their dumps back; builds the
// scripts of laid-out games from cells and piece codes.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/todays_board.h"

namespace dromly::testing {

struct Dump {
    std::vector<std::string> lines;
    // The line that is `key` or begins with it and a space; "" when there is none.
    std::string Line(std::string_view key) const;
    // Every "stroke K ..." line without "stroke K ".
    std::vector<std::string> Strokes() const;
    std::string Text() const;
};

struct Replayed {
    int status = 0;
    std::string out, errors;
    std::vector<Dump> dumps;
};

// With `boardDate`, as `dromly-replay --date` plays it.
Replayed Play(const std::string& script, std::optional<BoardDate> boardDate = std::nullopt);

// A press in the middle of a cell.
std::string PressCell(int cell);

struct Lay {
    int cell, code;
};

// A stage-1 Start laid out by scripted draws: the source, three obstacles and
// three fixed pipes (cell, code) where the test wants them, away from the
// cells it lays pieces on.
struct Layout {
    int sourceCell = 100;
    int outlet = 1;  // 1 right, 2 down, 3 left, 4 up
    std::vector<int> obstacles = {27, 59, 91};
    std::vector<std::pair<int, int>> fixedPipes = {{155, 8}, {157, 11}, {125, 13}};
};

// The start-up pass, then a Start laid out as `layout` whose queue deals
// `lays`' codes in order and then `queueAfter` (pieces of code 1 for the
// rest), then a press for each of `lays`.
std::string StartAndLay(const Layout& layout, const std::vector<Lay>& lays,
                        const std::vector<int>& queueAfter = {});

// The strokes a piece of `code` entered with `entryMotion` appends, as the
// dump prints them (Ticks, offsets, step, Points).
std::vector<std::string> StrokesOf(int code, int entryMotion);

}  // namespace dromly::testing
