#include "platform/event_beeper.h"

#include <canberra.h>

namespace dromly {

const char* EventSoundId(BeepKind kind) {
    switch (kind) {
        case BeepKind::Ok: return "dialog-information";
        case BeepKind::Bell: return "bell";
        case BeepKind::Warning: return "dialog-warning";
    }
    return "bell";
}

EventBeeper::EventBeeper(std::function<void()> plain_beep) : plain_beep_(std::move(plain_beep)) {
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Dromly",
                            CA_PROP_CANBERRA_XDG_THEME_NAME, "freedesktop", nullptr);
    // The connection to the sound server is made by the first play, so a
    // server that starts later is still found.
}

EventBeeper::~EventBeeper() {
    if (context_) ca_context_destroy(context_);
}

void EventBeeper::Beep(BeepKind kind) {
    if (muted_) return;
    // Id 0 for every event: nothing here ever cancels a sound, so one beep
    // never cuts another short, and the water plays through its own stream.
    if (context_ &&
        ca_context_play(context_, 0, CA_PROP_EVENT_ID, EventSoundId(kind), nullptr) == CA_SUCCESS)
        return;
    if (plain_beep_) plain_beep_();
}

}  // namespace dromly
