#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dromly {
namespace {

FileProblem FromErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return FileProblem::Missing;
        case EACCES:
        case EPERM: return FileProblem::PermissionDenied;
        default: return FileProblem::Unreadable;
    }
}

// The first read asks for the file's own size (and one byte more, to see its
// end), so a whole picture usually comes in one read into one allocation.
std::size_t FirstChunk(const struct stat& status, std::size_t limit) {
    const auto size = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0));
    return static_cast<std::size_t>(std::min<std::uint64_t>(limit, size + 1));
}

}  // namespace

FileBytes ReadRegularFile(int descriptor, std::size_t limit) {
    struct stat status{};
    if (::fstat(descriptor, &status) != 0) return {{}, FromErrno(errno)};
    if (!S_ISREG(status.st_mode)) return {{}, FileProblem::NotRegularFile};
    FileBytes result;
    std::size_t held = 0;
    result.bytes.resize(FirstChunk(status, limit));
    while (held < limit) {
        // The file may have grown since it was measured: go on up to the limit.
        if (held == result.bytes.size())
            result.bytes.resize(std::min(limit, std::max<std::size_t>(2 * held, 4096)));
        const ssize_t got =
            ::read(descriptor, result.bytes.data() + held, result.bytes.size() - held);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {{}, FromErrno(errno)};
        if (got == 0) break;
        held += static_cast<std::size_t>(got);
    }
    result.bytes.resize(held);
    return result;
}

FileBytes ReadRegularFile(const std::string& path, std::size_t limit) {
    // Looking first means a pipe or a device is never opened at all; the
    // descriptor is checked again, for a file swapped in between. Opening
    // without blocking keeps a pipe slipped in then from stopping the game.
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0) return {{}, FromErrno(errno)};
    if (!S_ISREG(status.st_mode)) return {{}, FileProblem::NotRegularFile};
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return {{}, FromErrno(errno)};
    FileBytes result = ReadRegularFile(descriptor, limit);
    ::close(descriptor);
    return result;
}

}  // namespace dromly
