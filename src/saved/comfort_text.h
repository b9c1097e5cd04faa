#pragma once
// The text of the file of choices, in plain C++ (but for the toolkit's marks
// on the choices' captions) so that the fuzzer reads it as the game does.
// It is the settings' usual form, as earlier versions of the game wrote it
// through the toolkit:
//   [comforts]
//   mute=true
//   leak=false
// Only sections of the game's own rows are the game's; a file with any
// other line (a comment, another section, a line without "=") is someone
// else's, and is never written. Line ends may be CR LF, blank lines and
// spaces around "=" are passed over, and keys of the game's sections that
// this version does not know (a later version's) are kept as they are.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dromly {

// "section/key" and the value as the file writes it.
using ComfortEntry = std::pair<std::string, std::string>;

struct ComfortText {
    bool ours = true;
    std::vector<ComfortEntry> entries;  // in the file's order; none when not ours
    std::string problem;                // why it is not ours: the line and what is wrong with it
};

// The largest file worth reading: far more than the game ever writes.
inline constexpr std::size_t kLargestComfortFile = 64 * 1024;

ComfortText ParseComfortText(std::string_view text);

// The text ParseComfortText reads back as `entries`, each section once in
// the order its first key comes, given entries of the game's own sections
// with keys and values of a single line each.
std::string FormatComfortText(const std::vector<ComfortEntry>& entries);

// Sets the value of `key`, adding it after the others of its section when
// it is not there yet.
void SetEntry(std::vector<ComfortEntry>& entries, const std::string& key, std::string value);

// The value of `key`, or null.
const std::string* FindEntry(const std::vector<ComfortEntry>& entries, std::string_view key);

}  // namespace dromly
