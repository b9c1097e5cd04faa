#pragma once
// The list dromly-data keeps, in the folder it writes, of the files it wrote
// there: the files a later run may remove once it no longer writes them.
// Anything may have been put in that file since, so reading it gives only
// plain names of files in the folder itself.

#include <string>
#include <string_view>
#include <vector>

namespace dromly::art {

// Hidden, so that it is never taken for one of the game's files.
inline constexpr char kWrittenList[] = ".dromly-data-files";

// The list's text: the names, one a line.
std::string WrittenListText(const std::vector<std::string>& names);

// The names the list's text holds, in its order. A line that is empty, holds
// a slash or a NUL, is "." or "..", or names the list itself is passed over.
std::vector<std::string> ReadWrittenList(std::string_view text);

// Where a name the list gave stands in the folder `dir`.
std::string PathInFolder(const std::string& dir, const std::string& name);

}  // namespace dromly::art
