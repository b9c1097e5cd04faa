/*
 * Checks ReadWaveImage, which turns the bytes of a WAVE image into a format and samples, or into
 * nothing when the image cannot be played. The tests assemble images in memory with WaveBuilder
 * and compare the samples that come back byte for byte. They go from well-formed images, through
 * extra chunks and sizes that announce too much, to cuts at each length and headers that must be
 * refused. Nothing here opens a file or plays a sound, and the tests share no state.
 */
#include "platform/wave_image.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "wave_builder.h"

namespace dromly {
namespace {

using test::ByteVector;
using test::FormatFields;
using test::WaveBuilder;

// Steps by 7 modulo 256 from 1 (1, 8, 15, ...). As 7 is odd, no value repeats within 256 bytes, so
// samples taken from a wrong offset cannot pass for the right ones.
ByteVector Counting(std::size_t count) {
    ByteVector bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return bytes;
}

// The two rate limits are themselves playable; RejectsImagesWeCannotPlay tries the rates one
// beyond each. Samples must come back unconverted, so 8-bit ones stay unsigned.
TEST(WaveImage, ReadsEveryLayoutWePlay) {
    struct Case {
        std::uint16_t bits, channels;
        std::uint32_t rate;
        WaveFormat expected;
    };
    const Case cases[] = {
        {8, 1, 8000, {SampleKind::Unsigned8, 1, 8000}},
        {8, 2, 11025, {SampleKind::Unsigned8, 2, 11025}},
        {16, 1, 22050, {SampleKind::Signed16, 1, 22050}},
        {16, 2, 44100, {SampleKind::Signed16, 2, 44100}},
        {16, 2, kMinSampleRate, {SampleKind::Signed16, 2, kMinSampleRate}},
        {8, 1, kMaxSampleRate, {SampleKind::Unsigned8, 1, kMaxSampleRate}},
    };
    for (const Case& c : cases) {
        const FormatFields fields{.channels = c.channels, .rate = c.rate, .bits = c.bits};
        const ByteVector samples = test::SineSamples(fields, 300, 440, 0.5);
        const auto image = ReadWaveImage(test::SimpleWave(fields, samples));
        ASSERT_TRUE(image) << c.bits << " bits, " << c.channels << " channels, " << c.rate << " Hz";
        EXPECT_EQ(image->format, c.expected);
        EXPECT_EQ(image->samples, samples);
    }
}

// A reader that ignored the pad byte after an odd chunk would look for the next chunk's id one
// byte too early and miss the format or the data. The LIST after the data must not end up in the
// samples.
TEST(WaveImage, SkipsOtherChunksAndTheirPadBytes) {
    const ByteVector samples = Counting(40);
    const ByteVector bytes = WaveBuilder()
                                 .Chunk("LIST", Counting(3))  // odd: followed by a pad byte
                                 .Format()
                                 .Chunk("fact", Counting(4))
                                 .Chunk("junk", Counting(1))
                                 .Data(samples)
                                 .Chunk("LIST", Counting(9))
                                 .Bytes();
    const auto image = ReadWaveImage(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->samples, samples);
}

TEST(WaveImage, DataAnnouncingMoreThanHeldKeepsTheWholeFramesHeld) {
    struct Case {
        FormatFields fields;
        std::size_t held, kept;
    };
    // Kept is held rounded down to whole frames: 16-bit stereo takes 4 bytes a frame, so 1003
    // bytes hold 250 frames, or 1000 bytes.
    const Case cases[] = {
        {{.channels = 2, .bits = 16}, 1000, 1000},
        {{.channels = 2, .bits = 16}, 1003, 1000},  // a partial last frame is dropped
        {{.channels = 1, .bits = 16}, 7, 6},
        {{.channels = 1, .bits = 8}, 5, 5},
    };
    for (const Case& c : cases) {
        const ByteVector held = Counting(c.held);
        // The largest 32-bit size is tried too, because adding it to an offset in 32 bits would
        // wrap round to a small number and slip past a bounds check.
        for (const std::uint32_t announced : {std::uint32_t{100000}, std::uint32_t{0xFFFFFFFF}}) {
            const auto image =
                ReadWaveImage(WaveBuilder().Format(c.fields).Data(held, announced).Bytes());
            ASSERT_TRUE(image) << c.held << " bytes held, " << announced << " announced";
            EXPECT_EQ(image->samples, ByteVector(held.begin(), held.begin() + c.kept));
        }
    }
}

// A cut anywhere gives no sound or the whole frames before the cut, never
// anything beyond it.
TEST(WaveImage, EveryTruncationIsRejectedOrAPrefix) {
    const FormatFields fields{.channels = 2, .bits = 16};
    const ByteVector samples = Counting(64);
    const ByteVector whole =
        WaveBuilder().Chunk("LIST", Counting(5)).Format(fields).Data(samples).Bytes();
    // Holds only because the data chunk comes last and its 64 bytes need no pad byte; here the
    // samples begin at byte 58 of 122.
    const std::size_t samples_at = whole.size() - samples.size();
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        const auto image = ReadWaveImage(std::span(whole).first(length));
        const std::size_t held = length > samples_at ? length - samples_at : 0;
        // Four bytes make one 16-bit stereo frame. A cut at 61 leaves 3 sample bytes and is
        // refused, one at 62 gives the first frame, and one at 65 holds 7 bytes but still gives 4.
        if (held < 4) {
            EXPECT_FALSE(image) << "cut at " << length;
        } else {
            ASSERT_TRUE(image) << "cut at " << length;
            EXPECT_EQ(image->samples, ByteVector(samples.begin(), samples.begin() + held / 4 * 4));
        }
    }
}

TEST(WaveImage, RejectsImagesWeCannotPlay) {
    const ByteVector samples = Counting(32);
    // Unless a case sets blockAlign, it is worked out from the channels and bits, so three 16-bit
    // channels carry a matching 6 and the refusal cannot be put down to a disagreeing block align.
    const auto with = [&](FormatFields fields) { return test::SimpleWave(fields, samples); };
    struct Case {
        std::string what;
        ByteVector bytes;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"all zero, as a buffer of a missing file", ByteVector(40000, 0)},
        {"RIFF header only", WaveBuilder().Bytes()},
        {"not RIFF", WaveBuilder().Format().Data(samples).Bytes("RIFX")},
        {"not WAVE", WaveBuilder().Format().Data(samples).Bytes("RIFF", "AVI ")},
        {"no format chunk", WaveBuilder().Data(samples).Bytes()},
        {"no data chunk", WaveBuilder().Format().Bytes()},
        {"empty data", WaveBuilder().Format().Data({}).Bytes()},
        {"less than one frame", WaveBuilder().Format({.channels = 2}).Data(Counting(3)).Bytes()},
        {"format chunk too short", WaveBuilder().Chunk("fmt ", Counting(14)).Data(samples).Bytes()},
        {"format chunk announcing more than held",
         WaveBuilder().Chunk("fmt ", FormatFields{}.Body(), 0xFFFFFFF0).Data(samples).Bytes()},
        {"a chunk before the format running past the end",
         WaveBuilder().Chunk("LIST", Counting(8), 0xFFFFFFFF).Format().Data(samples).Bytes()},
        {"float samples", with({.tag = 3, .bits = 32})},
        {"extensible tag", with({.tag = 0xFFFE})},
        {"compressed tag", with({.tag = 2, .bits = 4})},
        {"no channels", with({.channels = 0})},
        {"three channels", with({.channels = 3})},
        {"12-bit samples", with({.bits = 12})},
        {"24-bit samples", with({.channels = 1, .bits = 24})},
        {"zero bits", with({.bits = 0})},
        {"rate 0", with({.rate = 0})},
        {"rate below the least we play", with({.rate = kMinSampleRate - 1})},
        {"rate above the most we play", with({.rate = kMaxSampleRate + 1})},
        {"absurd rate", with({.rate = 0xFFFFFFFF})},
        {"block align disagreeing", with({.channels = 2, .blockAlign = 2})},
        {"block align zero", with({.blockAlign = 0})},
    };
    for (const Case& c : cases) EXPECT_FALSE(ReadWaveImage(c.bytes)) << c.what;
}

}  // namespace
}  // namespace dromly
