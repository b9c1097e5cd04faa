/*
 * Decides when the notes over the board are shown and what they say, from the choices and the
 * game's phase. Follow brings the two score notes and the countdown up to date; the splash goes
 * its own way, through GameEnded, FollowLeak and GameBegan. The countdown then keeps itself going
 * with a single-shot timer, started afresh after each tick.
 */
#include "comfort_notes.h"

#include <algorithm>

#include <QLabel>

#include "game/game.h"
#include "pause_and_hurry.h"

namespace dromly {

// `window` and `pace` are held by reference, in the notes' lambdas too, so both must outlive this
// object.
ComfortNotes::ComfortNotes(const MainWindowParts& window, const PauseAndHurry& pace,
                           std::function<BestNow()> bestScore)
    : window_(window),
      pace_(pace),
      bestScore_(std::move(bestScore)),
      advanceNote_(window.PaintBox1,
                   [&game = window.game] { return game.GameSettings.AdvanceScore.Current; }),
      bestNote_(window.PaintBox1),
      countdown_(window.PaintBox1, window.Image1.geometry(),
                 [&pace] { return (std::max(pace.DelayLeft(), 0) + 999) / 1000; }),
      leak_(window.PaintBox1) {
    countdownTick_.setSingleShot(true);
    countdownTick_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&countdownTick_, &QTimer::timeout, &countdownTick_, [this] {
        countdown_.Refresh();
        ScheduleCountdown();
    });
}

std::array<const BoardOverlay*, 4> ComfortNotes::Overlays() const {
    return {&advanceNote_, &bestNote_, &countdown_, &leak_};
}

void ComfortNotes::ShowAtStart(const ComfortChoices& choices) {
    advanceNote_.SetShown(choices.ShowAdvanceScore);
}

void ComfortNotes::Follow(const ComfortChoices& choices) {
    advanceNote_.SetShown(choices.ShowAdvanceScore);
    advanceNote_.Refresh();
    if (choices.ShowBestScore) {
        const BestNow best = bestScore_();
        bestNote_.SetBest(best.score, best.ofToday);
    }
    bestNote_.SetShown(choices.ShowBestScore);
    countdown_.SetShown(choices.ShowDelayLeft && window_.GameRuns() && pace_.DelayLeft() >= 0);
    countdown_.Refresh();
    ScheduleCountdown();
}

void ComfortNotes::FollowLeak(const ComfortChoices& choices) {
    if (choices.ShowLeak && stop_ && !window_.GameRuns())
        leak_.ShowAt(stop_->cell, stop_->side);
    else
        leak_.SetShown(false);
}

void ComfortNotes::GameBegan() {
    stop_.reset();
    leak_.SetShown(false);
}

void ComfortNotes::GameEnded(const ComfortChoices& choices) {
    // Kept even while the choice is off, so that FollowLeak can still show the splash once it is
    // turned on.
    stop_ = WhereWaterStopped(window_.game);
    if (stop_ && choices.ShowLeak) leak_.ShowAt(stop_->cell, stop_->side);
}

std::optional<QRect> ComfortNotes::LeakArea() const {
    return leak_.Shown() ? std::optional(leak_.Area()) : std::nullopt;
}

std::optional<WaterStop> ComfortNotes::LeakShown() const {
    return leak_.Shown() && stop_ ? stop_ : std::nullopt;
}

// Wakes up just after the seconds shown change, and only while they count down.
void ComfortNotes::ScheduleCountdown() {
    // A pause stops the timer for good: Follow has to be called afterwards to set the countdown
    // going again.
    if (!countdown_.Shown() || pace_.Paused()) {
        countdownTick_.stop();
        return;
    }
    // The seconds shown are rounded up, so 2500 ms left reads 3; waking after 501 ms leaves 1999,
    // which reads 2.
    countdownTick_.start(pace_.DelayLeft() % 1000 + 1);
}

}  // namespace dromly
