#pragma once
// Loops a WAVE image's samples through the toolkit's audio sink, pulled from
// memory with no gap at the seam. With no sound server the default output is
// null and nothing plays.

#include <memory>

#include "platform/wave_image.h"

class QAudioSink;

namespace dromly {

class LoopingAudioDevice;

class WaterPlayer {
public:
    WaterPlayer();
    ~WaterPlayer();
    WaterPlayer(const WaterPlayer&) = delete;
    WaterPlayer& operator=(const WaterPlayer&) = delete;

    void Start(const WaveImage& image);
    void Stop();
    // A suspended sink keeps the loop's place.
    void Suspend();
    void Resume();
    bool HasSink() const { return sink_ != nullptr; }
    // Sounding: neither stopped nor suspended, on a live server.
    bool IsPlaying() const;

private:
    // The device outlives the sink that pulls from it: both go in Stop.
    std::unique_ptr<LoopingAudioDevice> device_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace dromly
