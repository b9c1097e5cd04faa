/*
 * Builds the text of a replay game and reads the printed result back for tests to query.
 * StartAndLay forces the board by scripted draws, which must stand in the order Start takes them,
 * then lays the pieces through PressCell. Play hands a script to RunScript and cuts the output
 * into Dumps, whose Line and Strokes pick lines by prefix. StrokesOf holds its own table of
 * expected strokes.
 */
#include "replay_harness.h"

#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "replay.h"

namespace dromly::testing {

std::string Dump::Line(std::string_view key) const {
    // The space keeps a key from matching a longer one: "row 1" must not find "row 10".
    const std::string prefix = std::string(key) + " ";
    for (const std::string& line : lines)
        if (line.starts_with(prefix) || line == key) return line;
    return "";
}

std::vector<std::string> Dump::Strokes() const {
    std::vector<std::string> strokes;
    for (const std::string& line : lines) {
        if (!line.starts_with("stroke ")) continue;
        // Position 7 is just past "stroke ", so this finds the space after K.
        const std::size_t after = line.find(' ', 7);
        strokes.push_back(line.substr(after + 1));
    }
    return strokes;
}

std::string Dump::Text() const {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

Replayed Play(const std::string& script, std::optional<BoardDate> boardDate) {
    std::istringstream in(script);
    std::ostringstream out, errors;
    Replayed result;
    result.status = replay::RunScript(in, out, errors, boardDate);
    result.out = out.str();
    result.errors = errors.str();

    std::istringstream lines(result.out);
    std::string line;
    Dump dump;
    while (std::getline(lines, line)) {
        dump.lines.push_back(line);
        // The end line stays in the dump it closes; output after the last one is in no dump.
        if (line == "end") {
            result.dumps.push_back(std::move(dump));
            dump = {};
        }
    }
    return result;
}

std::string PressCell(int cell) {
    // Cells count from 1, sixteen to a row, 40 pixels square: cell 102 is column 5, row 6 from
    // zero, so the press falls at 225, 266.
    const int x = ((cell - 1) % 16) * 40 + 5 + 20, y = ((cell - 1) / 16) * 40 + 6 + 20;
    return "press " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

namespace {

// Start picks interior cells as a row band 0..9 and a column offset 0..13.
std::string InteriorCellDraws(int cell) {
    // Cell 100 gives band 5 and offset 2. Cells 17 and 32, at the ends of row 2, give offsets -1
    // and 14 and fail the check.
    const int band = (cell - 18) / 16, offset = cell - 18 - 16 * band;
    EXPECT_TRUE(band >= 0 && band <= 9 && offset >= 0 && offset <= 13)
        << "cell " << cell << " is not interior";
    return " " + std::to_string(band) + " " + std::to_string(offset);
}

}  // namespace

std::string StartAndLay(const Layout& layout, const std::vector<Lay>& lays,
                        const std::vector<int>& queueAfter) {
    // One deal for each press and at least four more, so the first four exist even with no lays.
    std::vector<int> deals;
    for (const Lay& lay : lays) deals.push_back(lay.code);
    deals.insert(deals.end(), queueAfter.begin(), queueAfter.end());
    while (deals.size() < lays.size() + 4) deals.push_back(1);  // what the queue holds afterwards

    // Draws count from 0, so piece codes and the outlet go in less 1 and fixed pipes less 8. Four
    // queue pieces come before the board, the remaining deals after it.
    std::string draws = "draws";
    for (std::size_t i = 0; i < 4; ++i) draws += " " + std::to_string(deals[i] - 1);
    draws += " " + std::to_string(layout.outlet - 1) + InteriorCellDraws(layout.sourceCell);
    for (int cell : layout.obstacles) draws += InteriorCellDraws(cell);
    for (const auto& [cell, code] : layout.fixedPipes)
        draws += InteriorCellDraws(cell) + " " + std::to_string(code - 8);
    for (std::size_t i = 4; i < deals.size(); ++i) draws += " " + std::to_string(deals[i] - 1);

    std::string script = "tick\n" + draws + "\nstart\n";
    for (const Lay& lay : lays) script += PressCell(lay.cell);
    return script;
}

std::vector<std::string> StrokesOf(int code, int entryMotion) {
    // Written out from the table of strokes; the fixed pipes draw like the
    // piece of their shape with 2 or 3 points.
    static const std::map<std::pair<int, int>, std::vector<std::string>> kShapes = {
        {{1, 1}, {"40 1 0 1 0 1 0"}},
        {{1, 2}, {"40 -1 0 -1 0 -1 0"}},
        {{2, 3}, {"40 0 1 0 1 0 1"}},
        {{2, 4}, {"40 0 -1 0 -1 0 -1"}},
        {{3, 2}, {"23 -1 0 -1 0 -1 0", "17 0 6 6 0 0 1"}},
        {{3, 4}, {"23 0 -1 0 -1 0 -1", "17 6 0 0 6 1 0"}},
        {{4, 1}, {"23 1 0 1 0 1 0", "17 -5 6 1 0 0 1"}},
        {{4, 4}, {"23 0 -1 0 -1 0 -1", "17 -1 0 -7 6 -1 0"}},
        {{5, 2}, {"23 -1 0 -1 0 -1 0", "17 0 -1 6 -7 0 -1"}},
        {{5, 3}, {"23 0 1 0 1 0 1", "17 6 -5 0 1 1 0"}},
        {{6, 1}, {"23 1 0 1 0 1 0", "17 -5 -1 1 -7 0 -1"}},
        {{6, 3}, {"23 0 1 0 1 0 1", "17 -1 -5 -7 1 -1 0"}},
        {{7, 1}, {"13 1 0 1 0 1 0", "14 0 0 0 0 0 0", "13 15 0 15 0 1 0"}},
        {{7, 2}, {"13 -1 0 -1 0 -1 0", "14 0 0 0 0 0 0", "13 -15 0 -15 0 -1 0"}},
        {{7, 3}, {"40 0 1 0 1 0 1"}},
        {{7, 4}, {"40 0 -1 0 -1 0 -1"}},
    };
    // Codes 8 to 13 share the shapes of 1 to 6: code 11 entered with motion 1 gives the strokes of
    // piece 4, each ending in 3.
    const int shape = code >= 8 ? code - 7 : code;
    const int points = code <= 7 ? 1 : code <= 9 ? 2 : 3;
    const auto found = kShapes.find({shape, entryMotion});
    EXPECT_NE(found, kShapes.end()) << "no strokes for code " << code << " motion " << entryMotion;
    std::vector<std::string> strokes;
    // EXPECT_NE does not stop the function, so this return keeps end() from being dereferenced.
    if (found == kShapes.end()) return strokes;
    for (const std::string& s : found->second) strokes.push_back(s + " " + std::to_string(points));
    return strokes;
}

}  // namespace dromly::testing
