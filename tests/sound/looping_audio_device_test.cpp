#include "sound/looping_audio_device.h"

#include <gtest/gtest.h>

namespace dromly {
namespace {

// What a sink pulling `total` bytes in reads of `readSize` gets.
std::vector<std::uint8_t> Pull(LoopingAudioDevice& device, std::size_t total, qint64 readSize) {
    std::vector<std::uint8_t> got;
    while (got.size() < total) {
        const QByteArray part = device.read(readSize);
        if (part.isEmpty()) break;
        got.insert(got.end(), part.begin(), part.end());
    }
    return got;
}

TEST(LoopingAudioDevice, RepeatsTheSamplesFromTheFirstWithNoGap) {
    const std::vector<std::uint8_t> samples = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Reads smaller than, equal to and larger than the loop, so that seams
    // fall inside and between reads.
    for (const qint64 readSize : {qint64{3}, qint64{10}, qint64{7}, qint64{25}, qint64{4096}}) {
        LoopingAudioDevice device(samples);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        const std::vector<std::uint8_t> got = Pull(device, 200, readSize);
        ASSERT_GE(got.size(), 200u) << "reads of " << readSize;
        for (std::size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], samples[i % samples.size()])
                << "byte " << i << ", reads of " << readSize;
        EXPECT_GT(device.bytesAvailable(), 0) << "a loop never runs dry";
    }
}

TEST(LoopingAudioDevice, WithNoSamplesGivesNothingAndTakesNothing) {
    LoopingAudioDevice device({});
    ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    EXPECT_TRUE(device.read(64).isEmpty());
    EXPECT_EQ(device.bytesAvailable(), 0);
}

}  // namespace
}  // namespace dromly
