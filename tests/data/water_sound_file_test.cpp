// "mizu2.wav": a PCM RIFF WAVE image that fits the game's 40,000-byte buffer
// and loops without a click.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "generated_data.h"

namespace dromly::test {
namespace {

std::vector<int> Samples(const QByteArray& wave) {
    std::vector<int> samples;
    for (int at = 44; at + 1 < wave.size(); at += 2) {
        samples.push_back(static_cast<qint16>(U16(wave, at)));
    }
    return samples;
}

double Rms(const std::vector<int>& s, std::size_t first, std::size_t count) {
    double sum = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    return std::sqrt(sum / static_cast<double>(count));
}

TEST(WaterSoundFile, IsAPlainPcmWaveThatFitsTheGamesBuffer) {
    const QByteArray wave = ReadData("mizu2.wav");
    ASSERT_GE(wave.size(), 44);
    EXPECT_LE(wave.size(), 40000);
    EXPECT_EQ(wave.left(4), "RIFF");
    EXPECT_EQ(U32(wave, 4), static_cast<quint32>(wave.size() - 8));
    EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(wave, 16), 16u);
    EXPECT_EQ(U16(wave, 20), 1);  // PCM
    const int channels = U16(wave, 22);
    const quint32 rate = U32(wave, 24);
    const int bits = U16(wave, 34);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(bits, 16);
    EXPECT_GE(rate, 11025u);
    EXPECT_EQ(U32(wave, 28), rate * channels * bits / 8);
    EXPECT_EQ(U16(wave, 32), channels * bits / 8);
    EXPECT_EQ(wave.mid(36, 4), "data");
    EXPECT_EQ(U32(wave, 40), static_cast<quint32>(wave.size() - 44));
    // Long enough that the loop does not drone.
    EXPECT_GE((wave.size() - 44) / 2.0 / rate, 1.0);
}

TEST(WaterSoundFile, LoopsWithoutAClickAtTheSeam) {
    const std::vector<int> s = Samples(ReadData("mizu2.wav"));
    ASSERT_GT(s.size(), 2000u);
    std::vector<int> steps;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        steps.push_back(std::abs(s[i + 1] - s[i]));
    }
    std::sort(steps.begin(), steps.end());
    const int seam = std::abs(s.front() - s.back());
    // The jump from the last sample to the first is an ordinary step.
    EXPECT_LE(seam, steps[steps.size() * 9 / 10]);
    // No fade at either end, which would pulse at every repeat.
    const std::size_t tenth = s.size() / 10;
    const double whole = Rms(s, 0, s.size());
    EXPECT_GT(whole, 1000);  // clearly audible
    EXPECT_GT(Rms(s, 0, tenth), 0.6 * whole);
    EXPECT_GT(Rms(s, s.size() - tenth, tenth), 0.6 * whole);
    EXPECT_LT(*std::max_element(steps.begin(), steps.end()), 32767);  // no clipping jumps
}

}  // namespace
}  // namespace dromly::test
