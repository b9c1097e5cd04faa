#include "platform/sound_module.h"

#include <cstdio>

#include <QCoreApplication>
#include <QLibrary>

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

SoundModule::~SoundModule() = default;

SoundBackend* SoundModule::Backend() {
    if (!tried_) Load();
    return backend_.get();
}

void SoundModule::Load() {
    tried_ = true;
    if (file_.isEmpty()) file_ = DefaultFile();
    QLibrary library(file_);
    // Every symbol bound now, so that a module missing one fails here and
    // not in the middle of a game; never unloaded, as the toolkit's
    // multimedia part keeps state of its own until the program's end.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    if (!library.load()) {
        SayWhySilent(file_, QStringLiteral("cannot be loaded: ") + library.errorString());
        return;
    }
    const auto create =
        reinterpret_cast<SoundBackendFactory>(library.resolve(kSoundBackendFactoryName));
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
