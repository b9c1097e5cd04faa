#include "platform/water_sound.h"

#include <algorithm>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST(WaterSound, NeverLoadedStaysSilent) {
    WaterSound sound(QStringLiteral("/nonexistent/mizu2.wav"));
    sound.StartWaterSound();
    sound.StopWaterSound();
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FALSE(sound.Image());
}

}  // namespace
}  // namespace dromly
