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

namespace {

// Looking first means a pipe or a device is never opened at all; the
// descriptor is checked again by the reader, for a file swapped in between.
// Opening without blocking keeps a pipe slipped in then from stopping the
// game. -1, and `problem` set, when it cannot be opened.
int OpenRegularFile(const std::string& path, FileProblem* problem) {
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0) {
        *problem = FromErrno(errno);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        *problem = FileProblem::NotRegularFile;
        return -1;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) *problem = FromErrno(errno);
    return descriptor;
}

}  // namespace

FileBytes ReadRegularFile(const std::string& path, std::size_t limit) {
    FileProblem problem = FileProblem::None;
    const int descriptor = OpenRegularFile(path, &problem);
    if (descriptor < 0) return {{}, problem};
    FileBytes result = ReadRegularFile(descriptor, limit);
    ::close(descriptor);
    return result;
}

RegularFilePieces::RegularFilePieces(const std::string& path) {
    descriptor_ = OpenRegularFile(path, &problem_);
    if (descriptor_ < 0) return;
    struct stat status{};
    if (::fstat(descriptor_, &status) != 0)
        problem_ = FromErrno(errno);
    else if (!S_ISREG(status.st_mode))
        problem_ = FileProblem::NotRegularFile;
    else
        size_ = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0));
}

RegularFilePieces::~RegularFilePieces() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::size_t RegularFilePieces::Read(std::span<std::uint8_t> to) {
    std::size_t held = 0;
    while (problem_ == FileProblem::None && held < to.size()) {
        const ssize_t got = ::read(descriptor_, to.data() + held, to.size() - held);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) problem_ = FromErrno(errno);
        if (got <= 0) break;
        held += static_cast<std::size_t>(got);
    }
    return held;
}

}  // namespace dromly
