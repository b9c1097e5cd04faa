#pragma once
// The boundary between the program and its sound module. The module plays;
// the program decides what and when. The program is started without the
// module's libraries (the event-sound service, the sound server's client
// library) and loads them only when a sound is near (see sound_module.h).

#include "platform/wave_image.h"

namespace dromly {

// Raised whenever this interface changes, so that a module left over from
// another build refuses to serve rather than being called wrongly.
inline constexpr int kSoundBackendVersion = 3;

class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    // Plays the desktop theme's event sound `eventId` without waiting for
    // it; false when it cannot be played (no service, no server, no such sound).
    virtual bool PlayEvent(const char* eventId) = 0;
    // Lets go of the event sounds' connection to the sound server (and the
    // thread that serves it) unless one of them still plays; true when
    // nothing is held any more. The next event sound connects anew. While
    // connected, the event-sound service is told of every stream any program
    // opens or closes on the server, and wakes for each.
    virtual bool CloseEventsWhenSilent() = 0;
    // Loops `image`'s samples from their first frame, replacing any loop,
    // under `name` (UTF-8), which a sound server's mixer shows beside the
    // game's. Returns at once; with no sound server nothing plays.
    virtual void StartLoop(const WaveImage& image, const char* name) = 0;
    // Silences the loop; harmless when nothing plays.
    virtual void StopLoop() = 0;
    // Holds the loop where it stands, and lets it sound on from there;
    // both harmless when there is no loop to hold or to let go.
    virtual void SuspendLoop() = 0;
    virtual void ResumeLoop() = 0;
    // True from a start that found a sound server to the next stop, held or not.
    virtual bool HasLoop() const = 0;
    // True while a loop sounds (not held) on a live sound server.
    virtual bool IsLooping() const = 0;
};

// The module's one entry point: a new backend, or null when `version` is
// not the one the module was built for. The caller owns the backend.
using SoundBackendFactory = SoundBackend* (*)(int version);
inline constexpr char kSoundBackendFactoryName[] = "dromly_create_sound_backend";

}  // namespace dromly
