#include "written_list.h"

namespace dromly::art {

namespace {

bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find_first_of(std::string_view("/\0", 2)) == name.npos &&
           name != "." && name != ".." && name != kWrittenList;
}

}  // namespace

std::string WrittenListText(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += name + '\n';
    return text;
}

std::vector<std::string> ReadWrittenList(std::string_view text) {
    std::vector<std::string> names;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (IsPlainName(line)) names.emplace_back(line);
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
    }
    return names;
}

// Joined by hand: the toolkit's own joining takes a name beginning with a
// colon for one of its resources, outside the folder.
std::string PathInFolder(const std::string& dir, const std::string& name) {
    return dir + '/' + name;
}

}  // namespace dromly::art
