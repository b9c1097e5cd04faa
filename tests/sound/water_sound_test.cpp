#include "platform/water_sound.h"

#include <algorithm>
#include <functional>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/sound_backend.h"
#include "wave_builder.h"

namespace dromly {
namespace {

using test::ByteVector;

constexpr std::size_t kHeaderSize = 44;  // RIFF header, format chunk, data chunk header

// The mono 16-bit image of `frames` frames of a tone.
ByteVector ToneWave(int frames) {
    const test::FormatFields fields;
    return test::SimpleWave(fields, test::SineSamples(fields, frames, 440, 0.5));
}

class WaterSoundFile : public ::testing::Test {
protected:
    QString Put(const ByteVector& bytes, const QString& name = QStringLiteral("mizu2.wav")) {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }

    static bool AllZero(auto begin, auto end) {
        return std::all_of(begin, end, [](std::uint8_t b) { return b == 0; });
    }

    QTemporaryDir dir_;
};

TEST_F(WaterSoundFile, KeepsOnlyTheFirst40000BytesOfALongFile) {
    const ByteVector file = ToneWave(50000);  // 100,044 bytes, its header announcing all
    ASSERT_GT(file.size(), kWaterSoundBytes);
    WaterSound sound(Put(file));
    sound.LoadWaterSound();
    EXPECT_TRUE(std::equal(sound.Buffer().begin(), sound.Buffer().end(), file.begin()));
    ASSERT_TRUE(sound.Image());
    EXPECT_EQ(sound.Image()->samples,
              ByteVector(file.begin() + kHeaderSize, file.begin() + kWaterSoundBytes));
}

TEST_F(WaterSoundFile, PlaysAShortFileWhole) {
    const ByteVector file = ToneWave(5000);
    WaterSound sound(Put(file));
    sound.LoadWaterSound();
    EXPECT_TRUE(std::equal(file.begin(), file.end(), sound.Buffer().begin()));
    EXPECT_TRUE(AllZero(sound.Buffer().begin() + file.size(), sound.Buffer().end()));
    ASSERT_TRUE(sound.Image());
    EXPECT_EQ(sound.Image()->samples, ByteVector(file.begin() + kHeaderSize, file.end()));
}

// A file cut short of what its header announces plays the samples it holds,
// no further: not the buffer's zero tail, which would loop as silence.
TEST_F(WaterSoundFile, AHeaderAnnouncingMoreThanTheFileHoldsPlaysOnlyWhatWasRead) {
    const test::FormatFields fields;
    const ByteVector samples = test::SineSamples(fields, 500, 440, 0.5);
    const ByteVector file = test::WaveBuilder().Format(fields).Data(samples, 1000000).Bytes();
    ASSERT_LT(file.size(), kWaterSoundBytes);
    WaterSound sound(Put(file));
    sound.LoadWaterSound();
    EXPECT_TRUE(std::equal(file.begin(), file.end(), sound.Buffer().begin()));
    ASSERT_TRUE(sound.Image());
    EXPECT_EQ(sound.Image()->samples, samples);
}

TEST_F(WaterSoundFile, ReadsOnceOnly) {
    const ByteVector first = ToneWave(100);
    const QString path = Put(first);
    WaterSound sound(path);
    sound.LoadWaterSound();
    Put(ToneWave(3000));
    sound.LoadWaterSound();
    ASSERT_TRUE(sound.Image());
    EXPECT_EQ(sound.Image()->samples, ByteVector(first.begin() + kHeaderSize, first.end()));
}

TEST_F(WaterSoundFile, ReadsMizu2FromTheWorkingDirectory) {
    const ByteVector file = ToneWave(100);
    Put(file);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    WaterSound sound;
    sound.LoadWaterSound();
    QDir::setCurrent(before);
    EXPECT_TRUE(std::equal(file.begin(), file.end(), sound.Buffer().begin()));
    EXPECT_TRUE(sound.Image());
}

// No file, or none to read, is no sound and no trouble: the buffer stays zero.
TEST_F(WaterSoundFile, MissingOrUnreadableFilesLeaveTheBufferEmpty) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("a-folder.wav")));
    // Opening a pipe with no writer would block the game: it must not be opened.
    ASSERT_EQ(::mkfifo(Path(QStringLiteral("a-pipe.wav")).toLocal8Bit().constData(), 0600), 0);
    Put({}, QStringLiteral("empty.wav"));
    // Read without end, an endless device would fill the buffer with zeros.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path(QStringLiteral("a-device.wav"))));
    Put(ByteVector(30, 0xAB), QStringLiteral("noise.wav"));
    for (const char* name :
         {"missing.wav", "a-folder.wav", "a-pipe.wav", "a-device.wav", "empty.wav", "noise.wav"}) {
        WaterSound sound(Path(QString::fromLatin1(name)));
        sound.LoadWaterSound();
        EXPECT_FALSE(sound.Image()) << name;
        if (std::string_view(name) != "noise.wav") {
            EXPECT_TRUE(AllZero(sound.Buffer().begin(), sound.Buffer().end())) << name;
        }
        sound.StartWaterSound();
        EXPECT_FALSE(sound.IsPlaying()) << name;
        sound.StopWaterSound();
    }
}

// These tests run with no sound server to reach (see the test main): every
// call must come back at once and change nothing.
TEST_F(WaterSoundFile, StartAndStopWithNoSoundServerAreQuietNoOps) {
    WaterSound sound(Put(ToneWave(5000)));
    QElapsedTimer clock;
    clock.start();
    sound.StopWaterSound();  // the start-up pass: nothing plays yet
    sound.LoadWaterSound();
    ASSERT_TRUE(sound.Image());
    for (int game = 0; game < 2; ++game) {
        sound.StartWaterSound();
        EXPECT_FALSE(sound.IsPlaying());
        sound.StartWaterSound();
        sound.StopWaterSound();
        sound.StopWaterSound();
        EXPECT_FALSE(sound.IsPlaying());
    }
    EXPECT_LT(clock.elapsed(), 2000) << "the game must never wait on its sound";
}

// Pausing and muting, in any order and also with nothing playing, come back
// at once; what they hold is told back.
TEST_F(WaterSoundFile, PauseAndMuteWithNoSoundServerAreQuietNoOps) {
    WaterSound sound(Put(ToneWave(5000)));
    sound.LoadWaterSound();
    QElapsedTimer clock;
    clock.start();
    sound.SetMuted(true);
    sound.StartWaterSound();
    sound.SetPaused(true);
    sound.SetMuted(false);
    EXPECT_TRUE(sound.Paused());
    EXPECT_FALSE(sound.Muted());
    sound.SetPaused(false);
    EXPECT_FALSE(sound.IsPlaying());
    sound.StopWaterSound();
    sound.SetPaused(true);
    sound.SetPaused(false);
    EXPECT_LT(clock.elapsed(), 2000) << "the game must never wait on its sound";
}

// Plays nothing, but keeps a loop's place as a player does: a start goes
// back to the first byte, playing moves the place on only while the loop
// sounds, and a hold keeps it.
class PlaceKeepingBackend final : public SoundBackend {
public:
    bool PlayEvent(const char*) override { return true; }
    bool CloseEventsWhenSilent() override { return true; }
    void StartLoop(const WaveImage& image, const char*) override {
        looping_ = true;
        held_ = false;
        place_ = 0;
        size_ = image.samples.size();
    }
    void StopLoop() override { looping_ = held_ = false; }
    void SuspendLoop() override { held_ = true; }
    void ResumeLoop() override { held_ = false; }
    bool HasLoop() const override { return looping_; }
    bool IsLooping() const override { return looping_ && !held_; }

    void Play(std::size_t bytes) {
        if (IsLooping()) place_ = (place_ + bytes) % size_;
    }
    std::size_t Place() const { return place_; }

private:
    bool looping_ = false;
    bool held_ = false;
    std::size_t place_ = 0;
    std::size_t size_ = 1;
};

// A held loop sounds on from where it was held, whatever held it and in
// whichever order the holds let go; only a start goes back to the beginning,
// and one begun held begins when the hold lets go.
TEST_F(WaterSoundFile, AHeldLoopKeepsItsPlaceAndOnlyAStartRewindsIt) {
    auto owned = std::make_unique<PlaceKeepingBackend>();
    PlaceKeepingBackend& backend = *owned;
    SoundModule module(std::move(owned));
    WaterSound sound(Put(ToneWave(5000)), module);
    sound.LoadWaterSound();
    ASSERT_TRUE(sound.Image());
    struct Step {
        const char* what;
        std::function<void()> act;
        bool sounding;
        std::size_t place;  // after the step and 100 bytes of playing
    };
    const Step steps[] = {
        {"start", [&] { sound.StartWaterSound(); }, true, 100},
        {"pause", [&] { sound.SetPaused(true); }, false, 100},
        {"resume", [&] { sound.SetPaused(false); }, true, 200},
        {"mute", [&] { sound.SetMuted(true); }, false, 200},
        {"pause while muted", [&] { sound.SetPaused(true); }, false, 200},
        {"unmute while paused", [&] { sound.SetMuted(false); }, false, 200},
        {"resume", [&] { sound.SetPaused(false); }, true, 300},
        {"the next water", [&] { sound.StartWaterSound(); }, true, 100},
        {"play on", [] {}, true, 200},
        {"stop", [&] { sound.StopWaterSound(); }, false, 200},
        {"mute", [&] { sound.SetMuted(true); }, false, 200},
        {"start while muted", [&] { sound.StartWaterSound(); }, false, 200},
        {"play on", [] {}, false, 200},
        {"unmute", [&] { sound.SetMuted(false); }, true, 100},
    };
    for (const Step& step : steps) {
        step.act();
        backend.Play(100);
        EXPECT_EQ(sound.IsPlaying(), step.sounding) << step.what;
        EXPECT_EQ(backend.Place(), step.place) << step.what;
    }
}

TEST(WaterSound, NeverLoadedStaysSilent) {
    WaterSound sound(QStringLiteral("/nonexistent/mizu2.wav"));
    sound.StartWaterSound();
    sound.StopWaterSound();
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FALSE(sound.Image());
}

}  // namespace
}  // namespace dromly
