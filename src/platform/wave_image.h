#pragma once
// Our reader of a RIFF WAVE image held in memory. Plain C++ on purpose: the
// fuzzer builds it on its own, without the toolkit.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dromly {

enum class SampleKind { Unsigned8, Signed16 };

struct WaveFormat {
    SampleKind kind = SampleKind::Signed16;
    int channels = 0;    // 1 or 2
    int sampleRate = 0;  // frames per second, kMinSampleRate..kMaxSampleRate
    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;

    int BytesPerFrame() const { return channels * (kind == SampleKind::Unsigned8 ? 1 : 2); }
};

inline constexpr int kMinSampleRate = 1000;
inline constexpr int kMaxSampleRate = 192000;

struct WaveImage {
    WaveFormat format;
    // Interleaved PCM exactly as in the image (8-bit unsigned, or 16-bit
    // little-endian signed); never empty, always whole frames.
    std::vector<std::uint8_t> samples;
};

// Reads a PCM WAVE image from `bytes` and never looks beyond them. A data
// chunk that announces more than `bytes` holds keeps only what is there.
// Anything else unusable (not RIFF/WAVE, no format or data chunk, a format we
// do not play, a truncated format chunk, no whole frame of samples) gives
// nothing.
std::optional<WaveImage> ReadWaveImage(std::span<const std::uint8_t> bytes);

}  // namespace dromly
