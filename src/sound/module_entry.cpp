// The sound module's entry point: the program loads this library at run time
// and asks it for its backend (see platform/sound_module.h).

#include "platform/sound_backend.h"
#include "sound/event_sounds.h"
#include "sound/pulse_water_loop.h"

namespace dromly {
namespace {

class ModuleBackend final : public SoundBackend {
public:
    bool PlayEvent(const char* eventId) override { return events_.Play(eventId); }
    bool CloseEventsWhenSilent() override { return events_.CloseWhenSilent(); }
    void StartLoop(const WaveImage& image, const char* name) override { water_.Start(image, name); }
    void StopLoop() override { water_.Stop(); }
    void SuspendLoop() override { water_.Hold(); }
    void ResumeLoop() override { water_.Release(); }
    bool HasLoop() const override { return water_.HasLoop(); }
    bool IsLooping() const override { return water_.IsPlaying(); }

private:
    EventSounds events_;
    PulseWaterLoop water_;  // its thread and connection come with the first water
};

}  // namespace
}  // namespace dromly

extern "C" __attribute__((visibility("default"))) dromly::SoundBackend* dromly_create_sound_backend(
    int version) {
    if (version != dromly::kSoundBackendVersion) return nullptr;
    return new dromly::ModuleBackend;
}
