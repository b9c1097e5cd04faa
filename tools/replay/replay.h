#pragma once
// The rules run headless from a script, one command a line.

#include <iosfwd>
#include <optional>
#include <string_view>

#include "game/game.h"
#include "game/todays_board.h"
#include "replay_host.h"
#include "scripted_random.h"

namespace dromly::replay {

class Replay {
public:
    // The state the main window's creation leaves: defaults set, every
    // picture loaded, the water timer running for its start-up pass.
    Replay();

    // Carries out one line of a script (comments and blank lines do nothing).
    // Throws ScriptError for an unknown command, a malformed line or a value
    // out of range.
    void Perform(int lineNumber, std::string_view line, std::ostream& out);

    // From now on every Start deals the board `date` gives each stage, as
    // the game does with today's board on.
    void DealBoardsOf(const BoardDate& date) { boardDate_ = date; }

    const Game& game() const { return game_; }
    ReplayHost& host() { return host_; }

private:
    void Delay();
    void Tick();
    void Set(int lineNumber, std::string_view name, std::int32_t value);

    ReplayHost host_;
    ScriptedRandom random_;
    BoardDealer dealer_{random_};
    std::optional<BoardDate> boardDate_;
    Game game_{host_, dealer_};
};

// Runs a whole script; what it prints goes to `out`, a failure's message to
// `errors`. Returns the exit status: 0, or 1 when a line failed.
// With `boardDate`, every Start deals that date's board.
int RunScript(std::istream& script, std::ostream& out, std::ostream& errors,
              std::optional<BoardDate> boardDate = std::nullopt);

}  // namespace dromly::replay
