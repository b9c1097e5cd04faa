#include "sound/event_sounds.h"

#include <canberra.h>

namespace dromly {

EventSounds::EventSounds() = default;

EventSounds::~EventSounds() {
    if (context_) ca_context_destroy(context_);
}

bool EventSounds::Open() {
    if (context_) return true;
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return false;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Dromly",
                            CA_PROP_CANBERRA_XDG_THEME_NAME, "freedesktop", nullptr);
    return true;
}

// Id 0 for every event: nothing here ever cancels a sound, so one beep never
// cuts another short, and the water plays through its own stream.
bool EventSounds::Play(const char* eventId) {
    return Open() && ca_context_play(context_, 0, CA_PROP_EVENT_ID, eventId, nullptr) == CA_SUCCESS;
}

bool EventSounds::CloseWhenSilent() {
    if (!context_) return true;
    int playing = 0;
    if (ca_context_playing(context_, 0, &playing) == CA_SUCCESS && playing) return false;
    ca_context_destroy(context_);
    context_ = nullptr;
    return true;
}

}  // namespace dromly
