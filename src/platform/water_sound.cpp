#include "platform/water_sound.h"

#include <algorithm>
#include <span>

#include <QCoreApplication>
#include <QFile>

#include "platform/regular_file.h"
#include "platform/sound_backend.h"

namespace dromly {

WaterSound::WaterSound(QString file, SoundModule& module)
    : file_(std::move(file)), module_(module) {}

// The loop's player goes while the toolkit is still there.
WaterSound::~WaterSound() {
    StopWaterSound();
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
    StopWaterSound();
    running_ = true;
    if (Audible()) OpenLoop();
}

// A silent start loads nothing: the module comes with the first sound.
void WaterSound::OpenLoop() {
    if (!image_) return;
    // The stream's name, which a mixer shows, in the language the game speaks.
    const QByteArray name = QCoreApplication::translate("dromly::WaterSound", "水").toUtf8();
    if (SoundBackend* backend = module_.Backend()) backend->StartLoop(*image_, name.constData());
}

// Nothing can play before the module is loaded, so a stop never loads it.
void WaterSound::StopWaterSound() {
    running_ = false;
    if (SoundBackend* backend = module_.LoadedBackend()) backend->StopLoop();
}

void WaterSound::SetPaused(bool paused) {
    paused_ = paused;
    FollowAudible();
}

void WaterSound::SetMuted(bool muted) {
    muted_ = muted;
    FollowAudible();
}

// A held loop keeps its place; one never opened (the loop began silent) is
// opened now, from the loop's start.
void WaterSound::FollowAudible() {
    SoundBackend* backend = module_.LoadedBackend();
    if (!Audible()) {
        if (backend) backend->SuspendLoop();
        return;
    }
    if (backend && backend->HasLoop())
        backend->ResumeLoop();
    else
        OpenLoop();
}

bool WaterSound::IsPlaying() const {
    const SoundBackend* backend = module_.LoadedBackend();
    return backend && backend->IsLooping();
}

}  // namespace dromly
