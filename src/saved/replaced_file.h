#pragma once
// The game's own files, each replaced whole: a reader always finds the old
// file or the new one, never half of either, and needs no lock. Writers take
// a lock on the file's folder without ever waiting for it, so that two runs
// never write at once and a run that dies lets go of it at once. Plain
// POSIX; every failure comes back as its error number, told in plain words
// by FileCause.

#include <string>
#include <string_view>

namespace dromly {

// What a failed file call's error number means: "no space is left on the device".
std::string FileCause(int error);

// The file `path` names once its symbolic links are followed (the player
// may keep the file elsewhere and link it here); `path` itself when it is no
// link, or when the links go round in a circle.
std::string LinkedFile(const std::string& path);

std::string FolderOf(const std::string& path);

// An exclusive lock on a folder, tried once without waiting, and let go when
// this goes or the process ends.
class FolderLock {
public:
    enum class State {
        Held,
        Busy,         // another run holds it
        Unsupported,  // the file system keeps no such locks: written without
        Failed,       // the folder cannot be opened; error() tells why
    };
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    int error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Failed;
    int error_ = 0;
};

// Replaces the file `path` whole with `bytes`: written into a new temporary
// file beside it, which then takes its name with the mode the old file had.
// 0, or the error number of the call that failed; then nothing new is left.
int ReplaceWhole(const std::string& path, std::string_view bytes);

// `bytes` as a new file beside `path`, never over an earlier one:
// NAME.bak, else NAME.bak-2, NAME.bak-3 … the first free. The name written,
// or empty when none could be.
std::string KeepAside(const std::string& path, std::string_view bytes);

// Removes the temporary files of `path` that a writer which died before its
// rename left in its folder. Only with the folder's lock held. Earlier
// versions of the game named theirs "NAME." and six letters or digits, as a
// player's own file may be named too: such a file goes only when it is a
// minute old and `isOurs` finds its text one of the game's.
void RemoveStaleTemporaries(const std::string& path, bool (*isOurs)(std::string_view text));

}  // namespace dromly
