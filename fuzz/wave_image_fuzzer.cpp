// Feeds arbitrary bytes to the WAVE reader. Beyond the sanitizers' checks,
// whatever it accepts must be a usable sound made only of the bytes given.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/wave_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = dromly::ReadWaveImage({data, size});
    if (!image) return 0;
    const auto& format = image->format;
    const auto& samples = image->samples;
    const bool sane = (format.channels == 1 || format.channels == 2) &&
                      format.sampleRate >= dromly::kMinSampleRate &&
                      format.sampleRate <= dromly::kMaxSampleRate && !samples.empty() &&
                      samples.size() % static_cast<std::size_t>(format.BytesPerFrame()) == 0 &&
                      std::search(data, data + size, samples.begin(), samples.end()) != data + size;
    if (!sane) std::abort();
    return 0;
}
