/*
 * Serves an endless loop of samples to a reader through QIODevice, with position_ going back to
 * the first sample whenever the end is reached.
 */
#include "sound/looping_audio_device.h"

#include <algorithm>
#include <cstring>

namespace dromly {

LoopingAudioDevice::LoopingAudioDevice(std::vector<std::uint8_t> samples, QObject* parent)
    : QIODevice(parent), samples_(std::move(samples)) {}

// A loop never runs dry; saying so keeps a pulling sink from going idle.
qint64 LoopingAudioDevice::bytesAvailable() const {
    return static_cast<qint64>(samples_.size()) + QIODevice::bytesAvailable();
}

qint64 LoopingAudioDevice::readData(char* data, qint64 max_size) {
    // Past this check the whole request is filled: with 10 bytes of samples and position 8, a
    // request for 5 copies 2, then 3, and leaves the position at 3.
    if (samples_.empty() || max_size <= 0) return 0;
    std::size_t wanted = static_cast<std::size_t>(max_size);
    while (wanted > 0) {
        const std::size_t run = std::min(wanted, samples_.size() - position_);
        std::memcpy(data, samples_.data() + position_, run);
        data += run;
        wanted -= run;
        position_ = (position_ + run) % samples_.size();
    }
    return max_size;
}

qint64 LoopingAudioDevice::writeData(const char*, qint64) {
    return -1;
}

}  // namespace dromly
