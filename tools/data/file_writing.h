#pragma once
// Writing the generator's files so that no reader ever finds half of one,
// and telling in plain words why a write failed: a full disk, a read-only
// file, a folder that cannot be written, a folder in the file's place, a
// file in a folder's.

#include <string>
#include <string_view>

namespace dromly::art {

// Makes `dir` and the folders above it. On failure `error` names the folder
// and why.
bool MakeFolder(const std::string& dir, std::string& error);

// Writes `bytes` as the file `path`, whole or not at all: into a new
// temporary file beside it, which then takes its name. A file already there
// that is marked read-only, and a folder in its place, are left alone. On
// failure nothing new is left behind and `error` names the file and why.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error);

// Removes the file `path`. On failure `error` names the file and why.
bool RemoveFile(const std::string& path, std::string& error);

// Writes all of `bytes` to the open file `fd`; 0, or the error number of the
// write that failed.
int WriteAll(int fd, std::string_view bytes);

// What a failed file call's error number means, in plain words:
// "no space is left on the device".
std::string Cause(int error);

}  // namespace dromly::art
