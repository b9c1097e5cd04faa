#pragma once
// The water's loop on the sound server, through the server's own client
// library: one playback stream at a time, fed from memory by the library's
// thread. The stream holds two seconds of sound, so that thread wakes about
// once a second while the water plays, and not at all when it does not.
//
// Every call returns at once: nothing here waits for the server. When to try
// a server that is not there or went away again, and whether a new stream
// starts corked, is ReconnectPolicy's to say.

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/wave_image.h"
#include "sound/loop_cursor.h"
#include "sound/reconnect_policy.h"

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;

namespace dromly {

// How much sound the server holds for the stream, and how much it asks for
// at a time: a wake-up of the sound thread is one such request.
inline constexpr std::chrono::milliseconds kStreamBuffer{2000};
inline constexpr std::chrono::milliseconds kStreamRequest{1000};

class PulseWaterLoop {
public:
    PulseWaterLoop() = default;
    ~PulseWaterLoop();
    PulseWaterLoop(const PulseWaterLoop&) = delete;
    PulseWaterLoop& operator=(const PulseWaterLoop&) = delete;

    // Loops `image` from its first frame under `name`, replacing any loop.
    // The first start sets up the sound thread and the connection.
    void Start(const WaveImage& image, const std::string& name);
    // Silences the loop; harmless when nothing plays.
    void Stop();
    // Holds the loop where it stands (the server keeps what it holds), and
    // lets it sound on from there; both harmless with no loop.
    void Hold();
    void Release();
    // From a start to the next stop, held or not, heard or not.
    bool HasLoop() const;
    // Sounding (not held) through a live stream on a live server.
    bool IsPlaying() const;

private:
    struct Callbacks;
    friend struct Callbacks;

    // All of these run with the sound thread's lock held.
    void Apply(const ReconnectSteps& steps);
    void Connect();
    void ConnectSoon();  // from the game's thread: on the sound thread, at once
    void OpenStream(bool corked);
    void Cork(bool corked);
    void DropStream();
    void DropContext();
    void ScheduleRetry(std::chrono::milliseconds pause);
    void CancelRetry();
    void Feed(pa_stream* stream, std::size_t bytes);
    bool ContextReady() const;

    pa_threaded_mainloop* mainloop_ = nullptr;  // from the first start on
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_time_event* retry_ = nullptr;
    pa_time_event* connectSoon_ = nullptr;
    ReconnectPolicy policy_;
    WaveFormat format_;
    LoopCursor cursor_;
    std::string name_;  // the stream's, as a mixer shows it
};

}  // namespace dromly
