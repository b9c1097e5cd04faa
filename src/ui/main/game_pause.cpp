/*
 * Stops and restarts two timers and a sound together, with paused_ making a repeated Pause or
 * Resume do nothing.
 */
#include "game_pause.h"

#include <QTimer>

#include "platform/water_sound.h"

namespace dromly {

void GamePause::Pause() {
    if (paused_) return;
    paused_ = true;
    delayLeft_ = delay_.isActive() ? delay_.remainingTime() : -1;
    delay_.stop();
    waterWasRunning_ = water_.isActive();
    water_.stop();
    sound_.SetPaused(true);
}

void GamePause::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (delayLeft_ >= 0) {
        // start(int) also replaces the timer's interval, so the first resume saves the old one;
        // with 3000 ms cut to 1200, a second pause still finds 3000 kept.
        if (!delayInterval_) delayInterval_ = delay_.interval();
        delay_.start(delayLeft_);
    }
    delayLeft_ = -1;
    if (waterWasRunning_) water_.start();
    waterWasRunning_ = false;
    sound_.SetPaused(false);
}

void GamePause::DelayRanOut() {
    if (delayInterval_ && !delay_.isActive()) delay_.setInterval(*delayInterval_);
    delayInterval_.reset();
}

int GamePause::DelayLeft() const {
    if (paused_) return delayLeft_;
    return delay_.isActive() ? delay_.remainingTime() : -1;
}

}  // namespace dromly
