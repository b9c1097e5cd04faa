#pragma once
// Reading a data file the player could have replaced with anything: only a
// regular file is read, a pipe or a device is never opened in a way that
// could block, and never more than a given number of bytes is taken. Plain
// C++ on purpose, so the sound reader and the fuzzers can use it without
// the toolkit.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dromly {

enum class FileProblem {
    None,
    Missing,           // no such file, or a folder on the way is missing
    PermissionDenied,  // the file, or a folder on the way, may not be opened
    NotRegularFile,    // a folder, pipe, socket or device
    Unreadable,        // any other failure to open or read
};

struct FileBytes {
    std::vector<std::uint8_t> bytes;  // the first bytes of the file, at most the limit
    FileProblem problem = FileProblem::None;
};

// Reads at most `limit` bytes from the start of the file at `path`. Pass one
// more than the largest file that makes sense to tell a longer one apart.
FileBytes ReadRegularFile(const std::string& path, std::size_t limit);

// The same from a descriptor already open for reading, which stays open:
// the descriptor itself must be a regular file, whatever its name was when
// it was opened.
FileBytes ReadRegularFile(int descriptor, std::size_t limit);

// A file opened as ReadRegularFile opens it, for a reader that takes it a
// piece at a time instead of holding it whole.
class RegularFilePieces {
public:
    explicit RegularFilePieces(const std::string& path);
    ~RegularFilePieces();
    RegularFilePieces(const RegularFilePieces&) = delete;
    RegularFilePieces& operator=(const RegularFilePieces&) = delete;

    FileProblem problem() const { return problem_; }
    // Its size when it was opened.
    std::uint64_t size() const { return size_; }
    // Fills `to` as far as the file goes, and says how much it filled: less
    // only at the file's end, or on a failure, which problem() then names.
    std::size_t Read(std::span<std::uint8_t> to);

private:
    int descriptor_ = -1;
    FileProblem problem_ = FileProblem::None;
    std::uint64_t size_ = 0;
};

}  // namespace dromly
