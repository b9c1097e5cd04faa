/*
 * Plays a beep as a desktop event sound, falling back to the plain beep, and keeps a single-shot
 * timer that closes the sound connection after a quiet spell.
 */
#include "platform/event_beeper.h"

#include "platform/sound_backend.h"

namespace dromly {

const char* EventSoundId(BeepKind kind) {
    switch (kind) {
        case BeepKind::Ok: return "dialog-information";
        case BeepKind::Bell: return "bell";
        case BeepKind::Warning: return "dialog-warning";
    }
    return "bell";
}

EventBeeper::EventBeeper(std::function<void()> plainBeep, SoundModule& module,
                         std::chrono::milliseconds quietAfter)
    : plainBeep_(std::move(plainBeep)), module_(module) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(quietAfter);
    QObject::connect(&quiet_, &QTimer::timeout, [this] { CloseWhenSilent(); });
}

void EventBeeper::Beep(BeepKind kind) {
    if (muted_) return;
    if (held_) {
        waiting_.push_back(kind);
        return;
    }
    SoundBackend* backend = module_.Backend();
    if (backend && backend->PlayEvent(EventSoundId(kind))) {
        // Starting a running timer restarts it, so with the default 5000 ms, beeps at 0 and 3000
        // ms put the first close attempt at 8000 ms.
        quiet_.start();
        return;
    }
    if (plainBeep_) plainBeep_();
}

void EventBeeper::CloseWhenSilent() {
    SoundBackend* backend = module_.LoadedBackend();
    if (backend && !backend->CloseEventsWhenSilent()) quiet_.start();
}

// A mute set while the beeps waited silences them.
void EventBeeper::Release() {
    // Cleared before the replay, or Beep would queue each kind again instead of sounding it.
    held_ = false;
    const std::vector<BeepKind> waiting = std::move(waiting_);
    waiting_.clear();
    for (const BeepKind kind : waiting) Beep(kind);
}

}  // namespace dromly
