#pragma once
// The game's three event sounds, played through the desktop's event-sound
// service in the freedesktop sound theme (by the sound module). Beeps never
// wait for the sound and never cut the water's loop short, nor one another.

#include <functional>

#include "game/host.h"
#include "platform/sound_module.h"

namespace dromly {

// The theme's event id for each kind; each kind has its own.
const char* EventSoundId(BeepKind kind);

class EventBeeper {
public:
    // `plainBeep` sounds instead where the event-sound service cannot play
    // (the window passes the toolkit's beep); it may be empty.
    explicit EventBeeper(std::function<void()> plainBeep = {},
                         SoundModule& module = SoundModule::Shared());

    // Sounds nothing at all while muted, not even the plain beep.
    void Beep(BeepKind kind);
    void SetMuted(bool muted) { muted_ = muted; }
    bool Muted() const { return muted_; }

private:
    bool muted_ = false;
    std::function<void()> plainBeep_;
    SoundModule& module_;
};

}  // namespace dromly
