#include "sound/water_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "sound/looping_audio_device.h"

namespace dromly {
namespace {

// The sink format that plays `format` as it stands; the server resamples.
QAudioFormat ToAudioFormat(const WaveFormat& format) {
    QAudioFormat audio;
    audio.setSampleRate(format.sampleRate);
    audio.setChannelCount(format.channels);
    audio.setSampleFormat(format.kind == SampleKind::Unsigned8 ? QAudioFormat::UInt8
                                                               : QAudioFormat::Int16);
    return audio;
}

}  // namespace

WaterPlayer::WaterPlayer() = default;

WaterPlayer::~WaterPlayer() {
    Stop();
}

void WaterPlayer::Start(const WaveImage& image) {
    Stop();
    // With no sound server the default output is null, and the water runs silent.
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = ToAudioFormat(image.format);
    if (output.isNull() || !output.isFormatSupported(format)) return;
    device_ = std::make_unique<LoopingAudioDevice>(image.samples);
    device_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    sink_ = std::make_unique<QAudioSink>(output, format);
    sink_->start(device_.get());
    if (sink_->error() != QAudio::NoError) Stop();
}

void WaterPlayer::Stop() {
    if (sink_) sink_->stop();
    sink_.reset();
    device_.reset();
}

void WaterPlayer::Suspend() {
    if (sink_ && sink_->state() != QAudio::StoppedState) sink_->suspend();
}

void WaterPlayer::Resume() {
    if (sink_ && sink_->state() == QAudio::SuspendedState) sink_->resume();
}

bool WaterPlayer::IsPlaying() const {
    // A server that went away leaves the sink stopped with a fatal error.
    return sink_ && sink_->error() == QAudio::NoError && sink_->state() != QAudio::StoppedState &&
           sink_->state() != QAudio::SuspendedState;
}

}  // namespace dromly
