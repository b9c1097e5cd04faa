#pragma once
// The notes "遊び方" offers to show over the board, each only while its
// choice is on: the seconds left of the start delay, the score a game must
// pass, the best score kept for the difficulty, and after a game the splash
// where its water stopped, until the next Start.

#include <array>
#include <functional>
#include <optional>

#include <QTimer>

#include "comfort_overlays.h"
#include "game/water_stop.h"
#include "main_window_parts.h"
#include "saved/comfort_choices.h"

namespace dromly {

class PauseAndHurry;

struct BestNow {
    std::optional<int> score;  // none while the list is empty
    bool ofToday = false;      // the list is today's board's, not the difficulty's
};

class ComfortNotes {
public:
    // `bestScore` tells the best score of the list the next game joins (or
    // the running game's), or none; it is asked only while that note is shown.
    ComfortNotes(const MainWindowParts& window, const PauseAndHurry& pace,
                 std::function<BestNow()> bestScore);

    // In the order they are painted, under the cursor and the pause's cover.
    std::array<const BoardOverlay*, 4> Overlays() const;

    // Before the window's first picture: the best score waits for it, so
    // that its file is not read on the way there.
    void ShowAtStart(const ComfortChoices& choices);
    // The notes as the choices and the game's phase have them now.
    void Follow(const ComfortChoices& choices);
    // The splash as the choice has it: shown at once for the game just
    // finished, if there is one.
    void FollowLeak(const ComfortChoices& choices);
    // The difficulty window changed the advance score.
    void SettingsChanged() { advanceNote_.Refresh(); }
    void GameBegan();
    void GameEnded(const ComfortChoices& choices);
    // Where the last game's water stopped, while the splash shows it.
    std::optional<WaterStop> LeakShown() const;
    // The splash's place on the board, while it is shown.
    std::optional<QRect> LeakArea() const;

private:
    void ScheduleCountdown();

    const MainWindowParts& window_;
    const PauseAndHurry& pace_;
    std::function<BestNow()> bestScore_;
    std::optional<WaterStop> stop_;
    QTimer countdownTick_;
    AdvanceScoreNote advanceNote_;
    BestScoreNote bestNote_;
    DelayCountdown countdown_;
    LeakSplash leak_;
};

}  // namespace dromly
