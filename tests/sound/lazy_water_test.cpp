// The water's library, loaded by the sound module at the first water.
#include "sound/lazy_water.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace dromly {
namespace {

WaveImage Tone() {
    WaveImage image;
    image.format = {SampleKind::Signed16, 1, 22050};
    image.samples.assign(2000, 0x10);
    return image;
}

// Missing, or not the water's: the water stays silent, said once, however
// often it starts; nothing is loaded before the first start.
TEST(LazyWater, AnUnusableLibraryIsOneLineAtTheFirstWater) {
    const std::string files[] = {"/nonexistent/dromly-water.so", DROMLY_STAND_IN_WITHOUT_ENTRY};
    for (const std::string& file : files) {
        LazyWater water(file);
        testing::internal::CaptureStderr();
        water.Stop();
        water.Suspend();
        water.Resume();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "before the first water: " << file;
        testing::internal::CaptureStderr();
        water.Start(Tone());
        water.Start(Tone());
        EXPECT_FALSE(water.HasSink());
        EXPECT_FALSE(water.IsPlaying());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("dromly: no water sound: " + file), std::string::npos) << said;
    }
}

// The built library, with no sound server (see the test main): it loads
// without a word of ours, and the start finds no server at once.
TEST(LazyWater, TheBuiltLibraryLoadsAtTheFirstWater) {
    LazyWater water(DROMLY_WATER_MODULE_FILE);
    testing::internal::CaptureStderr();
    water.Start(Tone());
    EXPECT_FALSE(water.IsPlaying());
    water.Stop();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("dromly:"), std::string::npos) << said;
}

}  // namespace
}  // namespace dromly
