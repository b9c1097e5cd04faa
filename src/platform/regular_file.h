#pragma once
// Reading a data file the player could have replaced with anything: only a
// regular file is read, a pipe or a device is never opened in a way that
// could block, and never more than a given number of bytes is taken. Plain
// C++ on purpose, so the sound reader and the fuzzers can use it without
// the toolkit.

#include <cstddef>
#include <cstdint>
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

}  // namespace dromly
