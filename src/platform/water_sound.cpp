#include "platform/water_sound.h"

#include <algorithm>
#include <span>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

#include "platform/looping_audio_device.h"
#include "platform/regular_file.h"

namespace dromly {
namespace {

// The sink format that plays `format` as it stands; the server resamples.
QAudioFormat ToAudioFormat(const WaveFormat& format) {
    QAudioFormat audio;
    audio.setSampleRate(format.sample_rate);
    audio.setChannelCount(format.channels);
    audio.setSampleFormat(format.kind == SampleKind::Unsigned8 ? QAudioFormat::UInt8
                                                               : QAudioFormat::Int16);
    return audio;
}

}  // namespace

WaterSound::WaterSound(QString file) : file_(std::move(file)) {}

WaterSound::~WaterSound() {
    ReleaseSink();
}

void WaterSound::LoadWaterSound() {
    if (loaded_) return;
    loaded_ = true;
    // Only a regular file, never blocking on a pipe or a device of that name.
    const FileBytes file = ReadRegularFile(QFile::encodeName(file_).toStdString(), buffer_.size());
    if (file.problem != FileProblem::None) return;
    std::copy(file.bytes.begin(), file.bytes.end(), buffer_.begin());
    // The sound is what the file held, not the buffer's zero tail after it.
    image_ = ReadWaveImage(std::span(buffer_).first(file.bytes.size()));
}

void WaterSound::StartWaterSound() {
    ReleaseSink();
    running_ = true;
    if (Audible()) OpenSink();
}

void WaterSound::OpenSink() {
    if (!image_) return;
    // With no sound server the default output is null, and the water runs silent.
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = ToAudioFormat(image_->format);
    if (output.isNull() || !output.isFormatSupported(format)) return;
    device_ = std::make_unique<LoopingAudioDevice>(image_->samples);
    device_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    sink_ = std::make_unique<QAudioSink>(output, format);
    sink_->start(device_.get());
    if (sink_->error() != QAudio::NoError) ReleaseSink();
}

void WaterSound::StopWaterSound() {
    running_ = false;
    ReleaseSink();
}

void WaterSound::SetPaused(bool paused) {
    paused_ = paused;
    FollowAudible();
}

void WaterSound::SetMuted(bool muted) {
    muted_ = muted;
    FollowAudible();
}

// A suspended sink keeps the loop's place; one never opened (the loop began
// silent) is opened now, from the loop's start.
void WaterSound::FollowAudible() {
    if (!Audible()) {
        if (sink_ && sink_->state() != QAudio::StoppedState) sink_->suspend();
        return;
    }
    if (!sink_)
        OpenSink();
    else if (sink_->state() == QAudio::SuspendedState)
        sink_->resume();
}

bool WaterSound::IsPlaying() const {
    // A server that went away leaves the sink stopped with a fatal error.
    return sink_ && sink_->error() == QAudio::NoError && sink_->state() != QAudio::StoppedState &&
           sink_->state() != QAudio::SuspendedState;
}

void WaterSound::ReleaseSink() {
    if (sink_) sink_->stop();
    sink_.reset();
    device_.reset();
}

}  // namespace dromly
