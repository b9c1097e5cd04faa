#pragma once
// The sound module: the water's loop and the event sounds, in a library of
// their own beside the program. Loading it maps the event-sound service and
// the sound server's client library (some 30 libraries with theirs), which
// the first paint of the main window does not need, so the window loads it
// once it has painted, or the first sound loads it if that comes earlier.
//
// A module that is missing or cannot be used leaves the game silent: one
// line on stderr says why, and every sound call does nothing.

#include <memory>

#include <QString>

namespace dromly {

class SoundBackend;

class SoundModule {
public:
    // The module the whole program shares.
    static SoundModule& Shared();
    // The file the shared module is loaded from: the program's own folder,
    // in the build tree and in an install alike, unless a test set another
    // before the first load.
    static QString DefaultFile();
    static void SetDefaultFile(const QString& file);

    explicit SoundModule(QString file = {});  // empty: DefaultFile() at the load
    // A module already loaded, serving `backend` (a test's stand-in).
    explicit SoundModule(std::unique_ptr<SoundBackend> backend);
    ~SoundModule();
    SoundModule(const SoundModule&) = delete;
    SoundModule& operator=(const SoundModule&) = delete;

    // Loads the module at the first call; null, then and ever after, when it
    // could not be loaded.
    SoundBackend* Backend();
    // The backend if the module is loaded already; never loads it.
    SoundBackend* LoadedBackend() const { return backend_.get(); }

private:
    void Load();

    QString file_;
    bool tried_ = false;
    std::unique_ptr<SoundBackend> backend_;
};

}  // namespace dromly
