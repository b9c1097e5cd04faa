#include "file_writing.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace dromly::art {

namespace {

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // A file directly under the root needs its own case, since cutting at the slash would leave an
    // empty name: "/a" gives "/", "d/a" gives "d".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The first folder on the way to `path` that is something else, or empty.
std::string FileOnTheWay(const std::string& path) {
    std::string prefix;
    for (const auto& part : std::filesystem::path(path)) {
        prefix = (std::filesystem::path(prefix) / part).string();
        struct stat st{};
        if (::stat(prefix.c_str(), &st) != 0) return {};
        if (!S_ISDIR(st.st_mode)) return prefix;
    }
    return {};
}

std::string Failure(const std::string& path, const std::string& cause) {
    return "cannot write " + path + ": " + cause;
}

}  // namespace

std::string Cause(int error) {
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
    }
    // The system's own description, which is never translated.
    std::string text = ::strerrordesc_np(error) ? ::strerrordesc_np(error) : "unknown error";
    // The text follows a colon in the callers' messages, hence the small first letter.
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(text[0]));
    return text + " (error " + std::to_string(error) + ")";
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal interrupted the call before it wrote anything, so the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            return errno;
        }
        // A write may take only part: if 60 of 100 bytes went out, the loop goes on with the last
        // 40.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

bool MakeFolder(const std::string& dir, std::string& error) {
    std::error_code failed;
    std::filesystem::create_directories(dir, failed);
    // An existing folder is no error, so the error code is tested and not the call's return value.
    if (!failed) return true;
    if (const std::string file = FileOnTheWay(dir); !file.empty()) {
        error = "cannot make the folder " + dir + ": " + file + " is a file, not a folder";
        return false;
    }
    error = "cannot make the folder " + dir + ": " + Cause(failed.value());
    return false;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            error = Failure(path, Cause(EISDIR));
            return false;
        }
        if (S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0) {
            error = Failure(path, "the file is marked read-only");
            return false;
        }
    }
    const std::string folder = Folder(path);
    std::string temporary = folder + "/." + BaseName(path) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        const int cause = errno;
        if (const std::string file = FileOnTheWay(folder); !file.empty())
            error = Failure(path, file + " is a file, not a folder");
        else if (cause == EACCES || cause == EPERM)
            error = Failure(path, "its folder " + folder + " is not writable");
        else
            error = Failure(path, Cause(cause));
        return false;
    }
    // The mode a file made the ordinary way would have; mkstemp makes it private.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int cause = WriteAll(fd, bytes);
    if (cause == 0 && ::fchmod(fd, 0666 & ~mask) != 0) cause = errno;
    if (::close(fd) != 0 && cause == 0) cause = errno;
    if (cause == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) cause = errno;
    if (cause != 0) {
        ::unlink(temporary.c_str());
        error = Failure(path, Cause(cause));
        return false;
    }
    return true;
}

bool RemoveFile(const std::string& path, std::string& error) {
    if (::unlink(path.c_str()) == 0) return true;
    error = "cannot remove " + path + ": " + Cause(errno);
    return false;
}

}  // namespace dromly::art
