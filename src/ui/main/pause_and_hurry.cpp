/*
 * Changes the pace of a running game through its two timers: Timer1 runs the start delay, Timer2
 * the water. A hurry lasts until GameEnded gives Timer2 its set interval back.
 */
#include "pause_and_hurry.h"

#include <QTimer>

#include "board_surface.h"
#include "game/game.h"

namespace dromly {

PauseAndHurry::PauseAndHurry(const MainWindowParts& window)
    : window_(window),
      pause_(window.Timer1, window.Timer2, window.sound),
      cover_(window.PaintBox1) {}

void PauseAndHurry::TogglePause() {
    if (!window_.GameRuns()) return;
    if (pause_.Paused())
        pause_.Resume();
    else
        pause_.Pause();
    cover_.SetShown(pause_.Paused());
}

void PauseAndHurry::Hurry() {
    if (!window_.GameRuns() || pause_.Paused()) return;
    hurried_ = true;
    if (window_.Timer1.isActive()) {
        window_.Timer1.stop();
        window_.RunOutDelay();
    }
    // Asked again because RunOutDelay runs game code: the water is sped up only if the game still
    // runs afterwards.
    if (window_.GameRuns()) window_.Timer2.setInterval(kHurriedInterval);
}

// The settings cannot change while a game runs: its interval is the one it began with.
void PauseAndHurry::GameEnded() {
    if (hurried_) window_.Timer2.setInterval(window_.game.GameSettings.WaterInterval.Current);
    hurried_ = false;
}

}  // namespace dromly
