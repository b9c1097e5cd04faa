#include "platform/sound_module.h"

#include <cstdio>
#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "platform/sound_backend.h"

namespace dromly {
namespace {

QString& DefaultFileSetting() {
    static QString file;
    return file;
}

void SayWhySilent(const QString& file, const QString& why) {
    std::fprintf(stderr, "dromly: no sound: the sound module %s %s\n", qPrintable(file),
                 qPrintable(why));
}

}  // namespace

SoundModule& SoundModule::Shared() {
    static SoundModule module;
    return module;
}

QString SoundModule::DefaultFile() {
    if (!DefaultFileSetting().isEmpty()) return DefaultFileSetting();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
           QStringLiteral(DROMLY_SOUND_MODULE_NAME);
}

void SoundModule::SetDefaultFile(const QString& file) {
    DefaultFileSetting() = file;
}

SoundModule::SoundModule(QString file) : file_(std::move(file)) {}

SoundModule::SoundModule(std::unique_ptr<SoundBackend> backend)
    : tried_(true), backend_(std::move(backend)) {}

SoundModule::~SoundModule() = default;

SoundBackend* SoundModule::Backend() {
    if (!tried_) Load();
    return backend_.get();
}

// The loader is given the one file and asked for no other: a name without a
// folder would send it searching the system's libraries, and its complaint
// would then name the last file it guessed.
void SoundModule::Load() {
    tried_ = true;
    if (file_.isEmpty()) file_ = DefaultFile();
    file_ = QFileInfo(file_).absoluteFilePath();
    // Every symbol bound now, so that a module missing one fails here and
    // not in the middle of a game; never unloaded, as the sound libraries
    // keep threads and state of their own until the program's end.
    void* library =
        dlopen(QFile::encodeName(file_).constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) {
        const char* error = dlerror();
        SayWhySilent(file_, QStringLiteral("cannot be loaded: ") +
                                QString::fromLocal8Bit(error ? error : "unknown error"));
        return;
    }
    const auto create =
        reinterpret_cast<SoundBackendFactory>(dlsym(library, kSoundBackendFactoryName));
    if (!create) {
        SayWhySilent(
            file_,
            QStringLiteral("has no entry point %1").arg(QLatin1String(kSoundBackendFactoryName)));
        return;
    }
    backend_.reset(create(kSoundBackendVersion));
    if (!backend_) SayWhySilent(file_, QStringLiteral("was built for another version of the game"));
}

}  // namespace dromly
