#pragma once
// The water's player as the sound module sees it. It lives in a library of
// its own, dromly-water.so beside the sound module, which the module loads
// at the first water: the toolkit's multimedia part and the network and
// Kerberos libraries it brings are needed by nothing else, and a game that
// never lets the water run never maps them.

#include "platform/wave_image.h"

namespace dromly {

// Raised whenever this interface changes (see kSoundBackendVersion).
inline constexpr int kWaterLoopVersion = 1;

class WaterLoop {
public:
    virtual ~WaterLoop() = default;
    // As SoundBackend's StartLoop, StopLoop, SuspendLoop, ResumeLoop,
    // HasLoop and IsLooping.
    virtual void Start(const WaveImage& image) = 0;
    virtual void Stop() = 0;
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
    virtual bool HasSink() const = 0;
    virtual bool IsPlaying() const = 0;
};

using WaterLoopFactory = WaterLoop* (*)(int version);
inline constexpr char kWaterLoopFactoryName[] = "dromly_create_water_loop";

}  // namespace dromly
