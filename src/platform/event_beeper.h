#pragma once
// The game's three event sounds, played through the desktop's event-sound
// service in the freedesktop sound theme (by the sound module). Beeps never
// wait for the sound and never cut the water's loop short, nor one another.

#include <chrono>
#include <functional>
#include <vector>

#include <QTimer>

#include "game/host.h"
#include "platform/sound_module.h"

namespace dromly {

// The theme's event id for each kind; each kind has its own.
const char* EventSoundId(BeepKind kind);

// How long after the last event sound the service's connection to the
// sound server is closed (asked again while a sound still plays): with it
// open, the service's thread wakes whenever any program on the server
// starts or ends a stream. The game's event sounds are all shorter.
inline constexpr std::chrono::milliseconds kEventsQuietAfter{5000};

class EventBeeper {
public:
    // `plainBeep` sounds instead where the event-sound service cannot play
    // (the window passes the toolkit's beep); it may be empty.
    explicit EventBeeper(std::function<void()> plainBeep = {},
                         SoundModule& module = SoundModule::Shared(),
                         std::chrono::milliseconds quietAfter = kEventsQuietAfter);

    // Sounds nothing at all while muted, not even the plain beep.
    void Beep(BeepKind kind);
    void SetMuted(bool muted) { muted_ = muted; }
    bool Muted() const { return muted_; }

    // Beeps while held wait, in order, for the release: the window holds
    // them until its first picture is on the screen, so that a beep of the
    // first water tick does not load the sound module in the picture's way.
    void Hold() { held_ = true; }
    void Release();

private:
    void CloseWhenSilent();

    bool muted_ = false;
    bool held_ = false;
    std::vector<BeepKind> waiting_;
    std::function<void()> plainBeep_;
    SoundModule& module_;
    QTimer quiet_;  // from an event sound to the close of its connection
};

}  // namespace dromly
