#pragma once
// Event sounds through the desktop's event-sound service, from the
// freedesktop theme. The connection to the sound server is made by the first
// play after the start or after Close, so a server that starts later is
// still found.

struct ca_context;

namespace dromly {

class EventSounds {
public:
    EventSounds();
    ~EventSounds();
    EventSounds(const EventSounds&) = delete;
    EventSounds& operator=(const EventSounds&) = delete;

    // False when the sound cannot be played; never waits for it.
    bool Play(const char* eventId);
    // Closes the service's connection unless a sound still plays; true when
    // none is left open.
    bool CloseWhenSilent();

private:
    bool Open();

    ca_context* context_ = nullptr;  // null before the first play, after a close, or when
                                     // the service could not be set up
};

}  // namespace dromly
