// The sound module's entry point: the program loads this library at run time
// and asks it for its backend (see platform/sound_module.h).

#include "platform/sound_backend.h"
#include "sound/event_sounds.h"
#include "sound/lazy_water.h"

namespace dromly {
namespace {

class ModuleBackend final : public SoundBackend {
public:
    bool PlayEvent(const char* event_id) override { return events_.Play(event_id); }
    void StartLoop(const WaveImage& image) override { water_.Start(image); }
    void StopLoop() override { water_.Stop(); }
    void SuspendLoop() override { water_.Suspend(); }
    void ResumeLoop() override { water_.Resume(); }
    bool HasLoop() const override { return water_.HasSink(); }
    bool IsLooping() const override { return water_.IsPlaying(); }

private:
    EventSounds events_;
    LazyWater water_;
};

}  // namespace
}  // namespace dromly

extern "C" __attribute__((visibility("default"))) dromly::SoundBackend* dromly_create_sound_backend(
    int version) {
    if (version != dromly::kSoundBackendVersion) return nullptr;
    return new dromly::ModuleBackend;
}
