#pragma once
// "mizu2.wav": a flowing-water loop that the game plays over and over.

#include <cstdint>
#include <vector>

#include <QByteArray>

namespace dromly::art {

inline constexpr int kWaterRate = 16000;     // samples per second, mono
inline constexpr int kWaterSamples = 19200;  // 1.2 s: 38,444 bytes as a file

// One period of the loop, 16-bit samples; the sample after the last is the first.
std::vector<std::int16_t> WaterLoop();

// A RIFF WAVE image (PCM, mono, 16-bit) of the samples.
QByteArray WaveFile(const std::vector<std::int16_t>& samples, int rate);

}  // namespace dromly::art
