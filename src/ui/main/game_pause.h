#pragma once
// Holding a running game still: the start delay keeps what it had left to
// the millisecond, the water stops between two ticks and its sound keeps its
// place. Resuming goes on from there: the delay runs out after what it had
// left, the water takes its next tick a full interval later.

#include <optional>

class QTimer;

namespace dromly {

class WaterSound;

class GamePause {
public:
    GamePause(QTimer& delay, QTimer& water, WaterSound& sound)
        : delay_(delay), water_(water), sound_(sound) {}

    bool Paused() const { return paused_; }
    // Only while a game runs: in its start delay or while the water runs.
    void Pause();
    void Resume();
    // The delay's timer fired: it takes its own interval back, since a delay
    // that went on from a pause was started with what was left.
    void DelayRanOut();
    // The milliseconds the start delay has left, or -1 when it is not running.
    int DelayLeft() const;

private:
    QTimer& delay_;
    QTimer& water_;
    WaterSound& sound_;
    bool paused_ = false;
    int delayLeft_ = -1;  // while paused; -1 when the delay was not running
    bool waterWasRunning_ = false;
    std::optional<int> delayInterval_;  // the delay's own, while it runs on from a pause
};

}  // namespace dromly
