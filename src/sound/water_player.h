#pragma once
// Loops a WAVE image's samples through the toolkit's audio sink, pulled from
// memory with no gap at the seam. With no sound server the default output is
// null and nothing plays.

#include <memory>

#include "platform/wave_image.h"
#include "sound/water_loop.h"

class QAudioSink;

namespace dromly {

class LoopingAudioDevice;

class WaterPlayer final : public WaterLoop {
public:
    WaterPlayer();
    ~WaterPlayer() override;
    WaterPlayer(const WaterPlayer&) = delete;
    WaterPlayer& operator=(const WaterPlayer&) = delete;

    void Start(const WaveImage& image) override;
    void Stop() override;
    // A suspended sink keeps the loop's place.
    void Suspend() override;
    void Resume() override;
    bool HasSink() const override { return sink_ != nullptr; }
    // Sounding: neither stopped nor suspended, on a live server.
    bool IsPlaying() const override;

private:
    // The device outlives the sink that pulls from it: both go in Stop.
    std::unique_ptr<LoopingAudioDevice> device_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace dromly
