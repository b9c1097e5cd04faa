/*
 * Plays each beep through the sound module's backend, falling back on the plain beep, if one was
 * given, when there is no backend or it does not play the event. Held beeps queue up and go
 * through the same path on release.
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

EventBeeper::EventBeeper(std::function<void()> plainBeep, SoundModule& module)
    : plainBeep_(std::move(plainBeep)), module_(module) {}

void EventBeeper::Beep(BeepKind kind) {
    if (muted_) return;
    if (held_) {
        waiting_.push_back(kind);
        return;
    }
    SoundBackend* backend = module_.Backend();
    if (backend && backend->PlayEvent(EventSoundId(kind))) return;
    if (plainBeep_) plainBeep_();
}

// A mute set while the beeps waited silences them.
void EventBeeper::Release() {
    // Cleared before the replay, or Beep would queue every waiting beep again.
    held_ = false;
    const std::vector<BeepKind> waiting = std::move(waiting_);
    waiting_.clear();
    for (const BeepKind kind : waiting) Beep(kind);
}

}  // namespace dromly
