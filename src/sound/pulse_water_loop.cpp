/*
 * Plays one piece of sound over and over on a PulseAudio server, from a thread the library runs.
 * The game's calls and the library's callbacks work alike: they tell policy_ what happened and
 * hand the steps it returns to Apply, which carries them out. Both threads use the context, the
 * stream, the cursor and the policy, so the game's calls take the mainloop's lock, while callbacks
 * run with it held; the helpers from Apply on expect it held. Start makes the thread, and until
 * then the other calls return at once. Once a stream is open, Feed answers its requests from
 * cursor_.
 */
#include "sound/pulse_water_loop.h"

#include <algorithm>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

namespace dromly {
namespace {

pa_sample_spec SampleSpec(const WaveFormat& format) {
    pa_sample_spec sampleSpec{};
    sampleSpec.format = format.kind == SampleKind::Unsigned8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    sampleSpec.channels = static_cast<std::uint8_t>(format.channels);
    sampleSpec.rate = static_cast<std::uint32_t>(format.sampleRate);
    return sampleSpec;
}

// Whole frames only: 100 ms of 16-bit mono at 44100 Hz is 4410 frames, so 8820 bytes.
std::uint32_t BytesFor(std::chrono::milliseconds time, const pa_sample_spec& sampleSpec) {
    const auto usec = std::chrono::duration_cast<std::chrono::microseconds>(time).count();
    return static_cast<std::uint32_t>(pa_usec_to_bytes(static_cast<pa_usec_t>(usec), &sampleSpec));
}

// Who is playing, for the server's mixer and its policy on games.
pa_proplist* Properties() {
    // The caller frees the list; a context or stream made with it keeps its own copy.
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Dromly");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "org.dromly.Dromly");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "org.dromly.Dromly");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    return properties;
}

}  // namespace

// The library's callbacks, on the sound thread with its lock held.
struct PulseWaterLoop::Callbacks {
    static PulseWaterLoop& Self(void* data) { return *static_cast<PulseWaterLoop*>(data); }

    static void ContextState(pa_context* context, void* data) {
        PulseWaterLoop& self = Self(data);
        // A late report from a context already replaced must not be taken for news of the present
        // one.
        if (context != self.context_) return;
        switch (pa_context_get_state(context)) {
            case PA_CONTEXT_READY: self.Apply(self.policy_.ConnectionReady()); break;
            case PA_CONTEXT_FAILED:
            case PA_CONTEXT_TERMINATED: self.Apply(self.policy_.ConnectionLost()); break;
            default: break;
        }
    }

    static void StreamState(pa_stream* stream, void* data) {
        PulseWaterLoop& self = Self(data);
        if (stream != self.stream_) return;
        switch (pa_stream_get_state(stream)) {
            case PA_STREAM_READY: self.Apply(self.policy_.StreamReady()); break;
            // The server dropped the stream (its sink went, or the server
            // itself): a new one after a pause, on this server or the next.
            case PA_STREAM_FAILED:
            case PA_STREAM_TERMINATED: self.Apply(self.policy_.StreamLost()); break;
            default: break;
        }
    }

    static void Write(pa_stream* stream, std::size_t bytes, void* data) {
        PulseWaterLoop& self = Self(data);
        if (stream == self.stream_) self.Feed(stream, bytes);
    }

    static void Retry(pa_mainloop_api* api, pa_time_event* event, const timeval*, void* data) {
        PulseWaterLoop& self = Self(data);
        // Freed and forgotten before Apply, whose steps may cancel the retry or set a new one: a
        // pointer left here would be freed twice.
        api->time_free(event);
        self.retry_ = nullptr;
        self.Apply(self.policy_.RetryDue());
    }

    static void ConnectNow(pa_mainloop_api* api, pa_time_event* event, const timeval*, void* data) {
        PulseWaterLoop& self = Self(data);
        api->time_free(event);
        self.connectSoon_ = nullptr;
        self.Connect();
    }
};

PulseWaterLoop::~PulseWaterLoop() {
    if (!mainloop_) return;
    pa_threaded_mainloop_lock(mainloop_);
    CancelRetry();
    if (connectSoon_) pa_threaded_mainloop_get_api(mainloop_)->time_free(connectSoon_);
    connectSoon_ = nullptr;
    DropStream();
    DropContext();
    // The lock must be given up first: stopping waits for the sound thread to end, and that thread
    // needs the lock to get there.
    pa_threaded_mainloop_unlock(mainloop_);
    pa_threaded_mainloop_stop(mainloop_);
    pa_threaded_mainloop_free(mainloop_);
}

void PulseWaterLoop::Start(const WaveImage& image, const std::string& name) {
    if (!mainloop_) {
        mainloop_ = pa_threaded_mainloop_new();
        if (!mainloop_) return;
        pa_threaded_mainloop_set_name(mainloop_, "dromly-water");
        if (pa_threaded_mainloop_start(mainloop_) < 0) {
            pa_threaded_mainloop_free(mainloop_);
            // Null again, so the other calls still return at once and the next Start tries afresh.
            mainloop_ = nullptr;
            return;
        }
    }
    pa_threaded_mainloop_lock(mainloop_);
    // The old stream goes before its format and samples are replaced, or Feed would give it the
    // new samples cut by the new format. The policy is told last, so a stream opened by its steps
    // finds the new ones.
    DropStream();
    format_ = image.format;
    cursor_ = LoopCursor(image.samples);
    name_ = name;
    Apply(policy_.Start());
    pa_threaded_mainloop_unlock(mainloop_);
}

void PulseWaterLoop::Stop() {
    if (!mainloop_) return;
    pa_threaded_mainloop_lock(mainloop_);
    Apply(policy_.Stop());
    pa_threaded_mainloop_unlock(mainloop_);
}

// Before the first Start the policy is not told of a hold at all.
void PulseWaterLoop::Hold() {
    if (!mainloop_) return;
    pa_threaded_mainloop_lock(mainloop_);
    Apply(policy_.Hold());
    pa_threaded_mainloop_unlock(mainloop_);
}

void PulseWaterLoop::Release() {
    if (!mainloop_) return;
    pa_threaded_mainloop_lock(mainloop_);
    Apply(policy_.Release());
    pa_threaded_mainloop_unlock(mainloop_);
}

// Tells what the policy wants, not what is heard; IsPlaying also asks for a ready, uncorked
// stream.
bool PulseWaterLoop::HasLoop() const {
    if (!mainloop_) return false;
    pa_threaded_mainloop_lock(mainloop_);
    const bool has = policy_.Wanted();
    pa_threaded_mainloop_unlock(mainloop_);
    return has;
}

bool PulseWaterLoop::IsPlaying() const {
    if (!mainloop_) return false;
    pa_threaded_mainloop_lock(mainloop_);
    const bool playing = policy_.Wanted() && !policy_.Corked() && stream_ && ContextReady() &&
                         pa_stream_get_state(stream_) == PA_STREAM_READY;
    pa_threaded_mainloop_unlock(mainloop_);
    return playing;
}

// The order matters: an old retry and stream go before new ones are made. Connect and OpenStream
// may fail and call Apply again from within, so those inner steps run before the rest of the outer
// ones.
void PulseWaterLoop::Apply(const ReconnectSteps& steps) {
    if (steps.cancelRetry) CancelRetry();
    if (steps.dropStream) DropStream();
    // Setting up a connection reads the library's configuration and more:
    // the game's thread leaves that to the sound thread.
    if (steps.connect) {
        if (pa_threaded_mainloop_in_thread(mainloop_))
            Connect();
        else
            ConnectSoon();
    }
    if (steps.openStream) OpenStream(steps.corked);
    if (steps.cork) Cork(steps.corked);
    if (steps.retryIn) ScheduleRetry(*steps.retryIn);
}

bool PulseWaterLoop::ContextReady() const {
    return context_ && pa_context_get_state(context_) == PA_CONTEXT_READY;
}

// Never starts a server of its own: the desktop's is the one to play on.
void PulseWaterLoop::Connect() {
    DropContext();
    pa_proplist* properties = Properties();
    context_ =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(mainloop_), "Dromly", properties);
    pa_proplist_free(properties);
    if (!context_) {
        Apply(policy_.ConnectionLost());
        return;
    }
    pa_context_set_state_callback(context_, &Callbacks::ContextState, this);
    // A server that is not there fails at once, through the state callback
    // or here (a second report of the same loss changes nothing).
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        Apply(policy_.ConnectionLost());
}

void PulseWaterLoop::ConnectSoon() {
    // One waiting event is enough. It is due at once, but runs only when the caller has released
    // the lock.
    if (connectSoon_) return;
    timeval now{};
    pa_gettimeofday(&now);
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(mainloop_);
    connectSoon_ = api->time_new(api, &now, &Callbacks::ConnectNow, this);
}

// Needs a ready context and no stream left from before, as stream_ is simply overwritten.
void PulseWaterLoop::OpenStream(bool corked) {
    const pa_sample_spec sampleSpec = SampleSpec(format_);
    // No samples or an unusable format: the policy is not told of a loss, as another try with the
    // same data would end the same way.
    if (cursor_.Empty() || !pa_sample_spec_valid(&sampleSpec)) return;
    pa_proplist* properties = Properties();
    stream_ =
        pa_stream_new_with_proplist(context_, name_.c_str(), &sampleSpec, nullptr, properties);
    pa_proplist_free(properties);
    if (!stream_) {
        Apply(policy_.StreamLost());
        return;
    }
    pa_stream_set_state_callback(stream_, &Callbacks::StreamState, this);
    pa_stream_set_write_callback(stream_, &Callbacks::Write, this);
    pa_buffer_attr buffer{};
    // -1 leaves a size to the server. For prebuf that means the target length, so playing begins
    // once the buffer has been filled; fragsize matters only for recording.
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = BytesFor(kStreamBuffer, sampleSpec);
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = BytesFor(kStreamRequest, sampleSpec);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    // Corked from the outset, since corking after the connection could let a little sound out
    // first.
    const auto flags = corked ? PA_STREAM_START_CORKED : PA_STREAM_NOFLAGS;
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0) {
        // Dropped before the policy hears of it, so that its steps start with no stream.
        DropStream();
        Apply(policy_.StreamLost());
    }
}

void PulseWaterLoop::Cork(bool corked) {
    if (!stream_) return;
    // Nobody waits for the result, but the reference to the operation is ours to release.
    if (pa_operation* operation = pa_stream_cork(stream_, corked ? 1 : 0, nullptr, nullptr))
        pa_operation_unref(operation);
}
void PulseWaterLoop::Feed(pa_stream* stream, std::size_t bytes) {
    const pa_sample_spec sampleSpec = SampleSpec(format_);
    // Not 0 here, because OpenStream lets only a valid format through; a 0 would break the
    // division below.
    const std::size_t frame = pa_frame_size(&sampleSpec);
    while (bytes >= frame) {
        void* data = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream, &data, &size) < 0 || !data) return;
        // The library may offer a block of another size than asked, hence the loop. Only whole
        // frames are written: with 4-byte frames, 1026 bytes asked become 1024, and the 2 left
        // over end the loop.
        size = std::min(size, bytes) / frame * frame;
        if (size == 0) {
            // A block taken with begin_write has to be written or handed back.
            pa_stream_cancel_write(stream);
            return;
        }
        // Cannot come back without samples: OpenStream refuses an empty cursor, and Start drops
        // the stream before changing it.
        cursor_.Fill({static_cast<std::uint8_t*>(data), size});
        if (pa_stream_write(stream, data, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
        bytes -= size;
    }
}

// The callbacks go first, so that our own disconnecting is not reported as a loss and answered
// with a new stream. The cursor stays where it is: a stream opened later goes on from there,
// unless Start has set a new one.
void PulseWaterLoop::DropStream() {
    if (!stream_) return;
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream_))) pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
}

void PulseWaterLoop::DropContext() {
    // The stream belongs to the context, so it is let go first.
    DropStream();
    if (!context_) return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    if (PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

void PulseWaterLoop::ScheduleRetry(std::chrono::milliseconds pause) {
    // At most one retry is pending; without this the earlier event would be lost from retry_ and
    // still fire.
    CancelRetry();
    const auto usec = std::chrono::duration_cast<std::chrono::microseconds>(pause).count();
    timeval when{};
    pa_gettimeofday(&when);
    // The timer takes a moment, not a length of time: at 10.9 s a pause of 250 ms gives 11.15 s.
    pa_timeval_add(&when, static_cast<pa_usec_t>(usec));
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(mainloop_);
    retry_ = api->time_new(api, &when, &Callbacks::Retry, this);
}

void PulseWaterLoop::CancelRetry() {
    if (!retry_) return;
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(mainloop_);
    api->time_free(retry_);
    retry_ = nullptr;
}

}  // namespace dromly
