#pragma once
// The lines of a file of the game's own, read one at a time: a line ends at
// '\n', and a '\r' before it (a file written on another system) is dropped.

#include <string_view>

namespace dromly {

// The first line of `text`, which is left holding what follows it.
inline std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

}  // namespace dromly
