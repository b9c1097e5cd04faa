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

EventBeeper::EventBeeper(std::function<void()> plain_beep, SoundModule& module)
    : plain_beep_(std::move(plain_beep)), module_(module) {}

void EventBeeper::Beep(BeepKind kind) {
    if (muted_) return;
    SoundBackend* backend = module_.Backend();
    if (backend && backend->PlayEvent(EventSoundId(kind))) return;
    if (plain_beep_) plain_beep_();
}

}  // namespace dromly
