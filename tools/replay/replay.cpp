/*
 * Plays a script against the game's rules, taking the window's part. RunScript reads and numbers
 * the lines and hands each to Perform, which splits it into words, checks them and calls the
 * handlers that clicks and timers would call. One Replay serves the whole script, so the game, the
 * host and the random source carry their state from line to line. A line that cannot be carried
 * out throws ScriptError, which ends the script there.
 */
#include "replay.h"

#include <charconv>
#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "dump.h"
#include "game/setting_ranges.h"
#include "script_error.h"
#include "snapshot.h"

namespace dromly::replay {

namespace {

// Bounds the run command, so that a water timer that stays on cannot hold the script for ever. At
// the bound the command ends without an error.
constexpr long kMostTicksOfRun = 1'000'000;

// "StartDelay, WaterInterval or AdvanceScore"
std::string SettingNames() {
    std::string names;
    for (std::size_t i = 0; i < std::size(kSettings); ++i) {
        // The last name gets " or ", the ones between a comma: with three names, i = 1 gives ", "
        // (2 < 3) and i = 2 gives " or ".
        if (i > 0) names += i + 1 < std::size(kSettings) ? ", " : " or ";
        names += kSettings[i].name;
    }
    return names;
}

// The words are views into the line, so they must not outlive its text. Counting '\r' as a space
// lets scripts with CRLF line ends through.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) break;
        // The last word has no space after it, and the search then gives npos; the minimum turns
        // that into the line's length. In "tick 5" the second word runs from 5 to 6.
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// The whole word must be the number: "12x" stops at the x and is refused, as are "+5", a value too
// large for T, and a minus sign when T is unsigned.
template <typename T>
T Number(int line, std::string_view word, std::string_view what) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size())
        throw ScriptError(line, std::string(what) + " '" + std::string(word) +
                                    "' is not a whole number in range");
    return value;
}

// Needs at least one word, the command itself; with none, the subtraction below would wrap round.
void ExpectArguments(int line, const std::vector<std::string_view>& words, std::size_t least,
                     std::size_t most) {
    const std::size_t given = words.size() - 1;
    if (given >= least && given <= most) return;
    std::string expected = least == most ? std::to_string(least)
                                         : std::to_string(least) + " to " + std::to_string(most);
    // The largest size_t stands for "no upper limit" and must not appear as a number in the
    // message.
    if (most == std::numeric_limits<std::size_t>::max())
        expected = std::to_string(least) + " or more";
    throw ScriptError(line, "'" + std::string(words[0]) + "' takes " + expected +
                                " argument(s), not " + std::to_string(given));
}

}  // namespace

Replay::Replay() {
    game_.SetDefaultAppearance();
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        host_.LoadPicture(id, game_.PictureFile(id));
    }
    game_.SetDefaults();
}

// Like the window, a control or timer that is off takes nothing.
void Replay::Delay() {
    if (host_.Timer(TimerId::Timer1).enabled) game_.Timer1Timer();
}

// Checked for each tick, so the ticks left over in "tick 5" do nothing once the water timer is
// off.
void Replay::Tick() {
    if (host_.Timer(TimerId::Timer2).enabled) game_.Timer2Timer();
}

// The table row gives both the range and the member to write. The range is checked first, so a
// refused value leaves the setting as it was.
void Replay::Set(int line, std::string_view name, std::int32_t value) {
    for (const SettingEntry& setting : kSettings) {
        if (setting.name != name) continue;
        const SettingRange& range = setting.range;
        if (!InRange(value, range))
            throw ScriptError(
                line, std::string(name) + " must lie in " + std::to_string(range.lowest) + ".." +
                          std::to_string(range.highest) + ", not " + std::to_string(value));
        (game_.GameSettings.*setting.field).Current = value;
        return;
    }
    throw ScriptError(line, "unknown setting '" + std::string(name) + "' (" + SettingNames() + ")");
}

void Replay::Perform(int line, std::string_view text, std::ostream& out) {
    const std::vector<std::string_view> words = Words(text);
    // The empty test must come first, as a blank line has no words[0]. A '#' may be indented, but
    // after a command it is an ordinary argument.
    if (words.empty() || words[0].starts_with('#')) return;
    const std::string_view command = words[0];
    constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

    if (command == "seed") {
        ExpectArguments(line, words, 1, 1);
        random_.Seed(Number<std::uint64_t>(line, words[1], "seed"));
    } else if (command == "draws") {
        ExpectArguments(line, words, 1, kAny);
        for (std::size_t i = 1; i < words.size(); ++i) {
            const auto value = Number<std::int64_t>(line, words[i], "draw value");
            if (value < 0)
                throw ScriptError(line, "draw value " + std::string(words[i]) + " is below 0");
            random_.Queue(value, line);
        }
    } else if (command == "start") {
        ExpectArguments(line, words, 0, 0);
        // Returning before the deal keeps a start that the button would not take from touching the
        // dealer.
        if (!host_.Enabled(ControlId::Button1)) return;
        // The board must be dealt before the click that starts the game, and for the stage the
        // game stands at now.
        if (boardDate_) dealer_.DealTodaysBoard(*boardDate_, game_.Stage);
        game_.Button1Click();
    } else if (command == "skip") {
        ExpectArguments(line, words, 0, 0);
        if (host_.Enabled(ControlId::BitBtn1)) game_.BitBtn1Click();
    } else if (command == "press") {
        ExpectArguments(line, words, 2, 2);
        // Both numbers are read even when the board takes no press, so a malformed line is an
        // error in either case.
        const auto x = Number<std::int32_t>(line, words[1], "x");
        const auto y = Number<std::int32_t>(line, words[2], "y");
        if (host_.Enabled(ControlId::PaintBox1)) game_.PaintBox1MouseDown(x, y);
    } else if (command == "delay") {
        ExpectArguments(line, words, 0, 0);
        Delay();
    } else if (command == "tick") {
        ExpectArguments(line, words, 0, 1);
        const long count = words.size() > 1 ? Number<long>(line, words[1], "tick count") : 1;
        if (count < 0)
            throw ScriptError(line, "tick count " + std::to_string(count) + " is below 0");
        for (long i = 0; i < count; ++i) Tick();
    } else if (command == "run") {
        ExpectArguments(line, words, 0, 0);
        Delay();
        // The timer is looked at again before each tick, because a tick may switch it off. If it
        // is off after the delay, no tick is made.
        for (long i = 0; i < kMostTicksOfRun && host_.Timer(TimerId::Timer2).enabled; ++i) Tick();
    } else if (command == "set") {
        ExpectArguments(line, words, 2, 2);
        Set(line, words[1], Number<std::int32_t>(line, words[2], "value"));
    } else if (command == "dump") {
        ExpectArguments(line, words, 0, 0);
        WriteDump(out, game_, host_);
    } else if (command == "snapshot") {
        ExpectArguments(line, words, 1, 1);
        WriteSnapshot(host_.Files(), host_.DrawSteps(), std::string(words[1]), line);
    } else {
        throw ScriptError(line, "unknown command '" + std::string(command) + "'");
    }
}

int RunScript(std::istream& script, std::ostream& out, std::ostream& errors,
              std::optional<BoardDate> boardDate) {
    Replay replay;
    if (boardDate) replay.DealBoardsOf(*boardDate);
    std::string text;
    int line = 0;
    while (std::getline(script, text)) {
        // Blank and '#' lines count too, so the number matches the line in the script file.
        ++line;
        try {
            replay.Perform(line, text, out);
        } catch (const ScriptError& error) {
            // Dumps already made go out before the message, which keeps them in order when both
            // streams share a terminal.
            out.flush();
            errors << "dromly-replay: " << error.what() << '\n';
            return 1;
        }
    }
    out.flush();
    return 0;
}

}  // namespace dromly::replay
