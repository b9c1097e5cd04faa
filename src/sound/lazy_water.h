#pragma once
// The water's player, loaded from dromly-water.so beside the sound module at
// the first start of the water. A library that is missing or cannot be used
// leaves the water silent, said once on stderr; the beeps play on.

#include <memory>
#include <string>

#include "sound/water_loop.h"

namespace dromly {

class LazyWater {
public:
    // `file` empty: dromly-water.so in the sound module's own folder.
    explicit LazyWater(std::string file = {});
    ~LazyWater();

    void Start(const WaveImage& image);
    void Stop();
    void Suspend();
    void Resume();
    bool HasSink() const { return loop_ && loop_->HasSink(); }
    bool IsPlaying() const { return loop_ && loop_->IsPlaying(); }

private:
    void Load();

    std::string file_;
    bool tried_ = false;
    std::unique_ptr<WaterLoop> loop_;
};

}  // namespace dromly
