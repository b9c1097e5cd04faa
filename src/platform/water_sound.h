#pragma once
// The water's looping sound: the first 40,000 bytes of its WAVE file, read
// once, then looped from memory while the water runs. Every call returns at
// once; with no sound server, no sound module or a bad file, the calls do
// nothing audible. The player itself lives in the sound module.

#include <array>
#include <cstdint>
#include <optional>

#include <QString>

#include "platform/sound_module.h"
#include "platform/wave_image.h"

namespace dromly {

inline constexpr std::size_t kWaterSoundBytes = 40000;

class WaterSound {
public:
    // `file` is looked up in the working directory unless it is absolute.
    explicit WaterSound(QString file = QStringLiteral("mizu2.wav"),
                        SoundModule& module = SoundModule::Shared());
    ~WaterSound();
    WaterSound(const WaterSound&) = delete;
    WaterSound& operator=(const WaterSound&) = delete;

    // Reads the file's first kWaterSoundBytes bytes once; later calls keep
    // what the first one read. A missing or unreadable file, or anything but
    // a regular file, leaves the buffer all zero, which holds no sound. The
    // sound is made of the bytes read only.
    void LoadWaterSound();
    // Loops the sound from its beginning, replacing whatever plays.
    void StartWaterSound();
    // Silences the loop; harmless when nothing plays.
    void StopWaterSound();

    // A paused or muted loop is silent but keeps its place: it sounds on from
    // there once neither holds, if it has not been stopped meanwhile. A loop
    // started while muted or paused starts silent.
    void SetPaused(bool paused);
    void SetMuted(bool muted);
    bool Muted() const { return muted_; }
    bool Paused() const { return paused_; }

    // True while the loop sounds, audibly, on a live sound server.
    bool IsPlaying() const;
    // The buffer exactly as loaded, its tail zero where the file ended.
    const std::array<std::uint8_t, kWaterSoundBytes>& Buffer() const { return buffer_; }
    // What the buffer holds as sound, if anything.
    const std::optional<WaveImage>& Image() const { return image_; }

private:
    bool Audible() const { return running_ && !paused_ && !muted_; }
    void OpenLoop();
    void FollowAudible();

    QString file_;
    SoundModule& module_;
    bool loaded_ = false;
    bool running_ = false;  // from a start to the next stop
    bool paused_ = false;
    bool muted_ = false;
    std::array<std::uint8_t, kWaterSoundBytes> buffer_{};
    std::optional<WaveImage> image_;
};

}  // namespace dromly
