/*
 * Replaces small files so that readers need no lock, using a temporary file and a rename. A writer
 * first finds the real file with LinkedFile, then holds a FolderLock on that file's folder while
 * it clears stale temporaries, reads the old text and calls ReplaceWhole. The lock is advisory: it
 * holds back just those writers that take it too. Failures travel as errno values, which FileCause
 * puts into words.
 */
#include "replaced_file.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dromly {
namespace {

// Our own temporaries: ".NAME.new-" and six characters of mkstemp's.
std::string TemporaryPrefix(const std::string& name) {
    return "." + name + ".new-";
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The toolkit's writers of earlier versions left "NAME." and six letters or
// digits; one of those may still be writing its file, so only an old one goes.
bool IsEarlierTemporary(const std::string& entry, const std::string& name) {
    // The 7 is the dot and six characters: "scores.Ab12Cd" has 13, as 6 + 7. KeepAside's
    // "scores.bak-10" is just as long, but its hyphen fails the loop below.
    if (entry.size() != name.size() + 7 || !entry.starts_with(name + ".")) return false;
    for (std::size_t i = name.size() + 1; i < entry.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
    return true;
}

constexpr std::time_t kEarlierWriterGone = 60;  // seconds
constexpr off_t kLargestEarlierTemporary = 8 * 1024 * 1024;

std::string Contents(const std::string& file) {
    std::string text;
    // O_NOFOLLOW refuses a link, and O_NONBLOCK keeps the open from hanging on a pipe, should
    // either have taken the name since the caller's lstat.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return text;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(fd);
    return text;
}

// One write may take fewer bytes than asked, so the loop goes on with the rest. An interrupted
// call is tried again; any other error ends it, with part of the bytes perhaps written.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

std::string FileCause(int error) {
    switch (error) {
        case ENOSPC: return "no space is left on the device";
        case EDQUOT: return "the disk quota is used up";
        case EROFS: return "the file system is mounted read-only";
        case EACCES:
        case EPERM: return "permission denied";
        case EISDIR: return "a folder stands in its place";
        case ENOTDIR: return "part of its path is a file, not a folder";
        case ENOENT: return "its folder does not exist";
        case EFBIG: return "the file would be larger than this process may write";
        case EIO: return "the device reported an input/output error";
        case ENAMETOOLONG: return "the name is too long";
        case EMFILE:
        case ENFILE: return "too many files are open";
    }
    // The system's own description, which is never translated.
    const char* system = ::strerrordesc_np(error);
    std::string text = system ? system : "unknown error";
    // Lower case, because callers put the text in the middle of a sentence.
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(text[0]));
    return text + " (error " + std::to_string(error) + ")";
}

// "/a/scores" gives "/a", "/scores" gives "/", and a bare "scores" gives ".", so the result can
// always be opened as a folder name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows one link a turn until readlink fails, which it does on an ordinary file and on a missing
// one. A link to a file not yet made therefore gives that file's name, and a writer can create it
// there.
std::string LinkedFile(const std::string& path) {
    std::string file = path;
    for (int depth = 0; depth < 40; ++depth) {
        char target[4096];
        const ssize_t size = ::readlink(file.c_str(), target, sizeof target - 1);
        if (size < 0) return file;
        // readlink writes no closing zero; the one byte held back above leaves room for it.
        target[size] = '\0';
        // A relative target counts from the link's own folder: /a/b linked to ../c becomes
        // /a/../c.
        file = target[0] == '/' ? std::string(target) : FolderOf(file) + "/" + target;
    }
    return path;
}

FolderLock::FolderLock(const std::string& folder) {
    // The lock belongs to this open descriptor, which must stay open as long as the lock is
    // needed. O_CLOEXEC keeps a program started meanwhile from holding on to it.
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    error_ = errno;
    // EWOULDBLOCK means that the lock is held elsewhere; any other error is taken as a folder that
    // cannot be locked, and the caller may write all the same.
    state_ = error_ == EWOULDBLOCK ? State::Busy : State::Unsupported;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // lets go of the lock
}

int ReplaceWhole(const std::string& path, std::string_view bytes) {
    // The temporary lies in the same folder because rename works only within one file system.
    // Since rename would replace a link rather than its target, `path` should already have been
    // through LinkedFile.
    std::string temporary = FolderOf(path) + "/" + TemporaryPrefix(BaseName(path)) + "XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return errno;
    // The old file's mode, else the one a file made the ordinary way has.
    mode_t mode = 0;
    struct stat old{};
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        // The mask can be read only by setting it, so it is put back at once; for that instant it
        // is 0 for the whole process. With a mask of 022 the mode becomes 0666 & ~022, which is
        // 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int cause = WriteAll(fd, bytes);
    // mkstemp makes the file with mode 0600. The mode is set before the rename, so the file never
    // bears its final name with the wrong one.
    if (cause == 0 && ::fchmod(fd, mode) != 0) cause = errno;
    // A delayed write error may show up first at close, so it too prevents the rename. An earlier
    // cause is kept.
    if (::close(fd) != 0 && cause == 0) cause = errno;
    if (cause == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) cause = errno;
    if (cause != 0) ::unlink(temporary.c_str());
    return cause;
}

std::string KeepAside(const std::string& path, std::string_view bytes) {
    for (int number = 1; number < 1000; ++number) {
        const std::string aside =
            path + ".bak" + (number == 1 ? std::string() : "-" + std::to_string(number));
        // O_EXCL makes the test for a free name and the creation one step, so an existing file is
        // never opened.
        const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        const int cause = WriteAll(fd, bytes);
        if (::close(fd) != 0 || cause != 0) {
            ::unlink(aside.c_str());
            return {};
        }
        return aside;
    }
    return {};
}

void RemoveStaleTemporaries(const std::string& path, bool (*isOurs)(std::string_view text)) {
    const std::string folder = FolderOf(path);
    const std::string name = BaseName(path);
    const std::string ours = TemporaryPrefix(name);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string entryName = entry->d_name;
        const std::string file = folder + "/" + entryName;
        struct stat st{};
        // lstat looks at the entry itself, so links are passed over, as are folders and pipes.
        if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // The game's own pattern needs no test of age: under the folder's lock, no other writer
        // that takes it can be using such a file.
        if (entryName.starts_with(ours) && entryName.size() == ours.size() + 6)
            ::unlink(file.c_str());
        else if (IsEarlierTemporary(entryName, name) && now - st.st_mtime > kEarlierWriterGone &&
                 st.st_size <= kLargestEarlierTemporary && isOurs(Contents(file)))
            ::unlink(file.c_str());
    }
    ::closedir(dir);
}

}  // namespace dromly
