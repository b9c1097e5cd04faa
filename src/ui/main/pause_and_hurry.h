#pragma once
// The pace of a running game, as the player sets it: the pause, which holds
// the game still under a cover until it is resumed, and the hurry, which
// skips what is left of the start delay and runs the water fast to the
// game's end. The water's ticks are the same at any pace, so the score and
// the board come out as they would have; only the waiting goes.

#include "comfort_overlays.h"
#include "game_pause.h"
#include "main_window_parts.h"

namespace dromly {

class PauseAndHurry {
public:
    // The water's interval while hurried, in milliseconds.
    static constexpr int kHurriedInterval = 10;

    explicit PauseAndHurry(const MainWindowParts& window);

    // Painted over the notes, the splash and the cursor.
    const BoardOverlay& Cover() const { return cover_; }

    bool Paused() const { return pause_.Paused(); }
    bool Hurried() const { return hurried_; }
    // The milliseconds the start delay has left, or -1 when it is not running.
    int DelayLeft() const { return pause_.DelayLeft(); }

    // Pauses a running game, or resumes it; between games nothing.
    void TogglePause();
    // Only for a running game that is not paused: the rest of the start
    // delay is skipped, and the water runs at kHurriedInterval until this
    // game ends.
    void Hurry();
    void DelayRanOut() { pause_.DelayRanOut(); }
    void GameBegan() { hurried_ = false; }
    // The water takes its own interval back for the next game.
    void GameEnded();

private:
    const MainWindowParts& window_;
    GamePause pause_;
    PauseCover cover_;
    bool hurried_ = false;
};

}  // namespace dromly
