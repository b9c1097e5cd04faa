// Feeds arbitrary bytes to the reader of the list dromly-data keeps of the
// files it wrote. Whatever the list holds, every file it gives for removal
// is a file of the folder itself, as the system will be handed its path: no
// other folder, not the folder itself, not the list. And the names it gives
// are read back unchanged from the list written for them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "written_list.h"

namespace {

const std::string kFolder = "/data/dromly";

bool StaysInTheFolder(const std::string& name) {
    const std::string path = dromly::art::PathInFolder(kFolder, name);
    // The system reads a path up to its first NUL.
    const std::filesystem::path seen(std::string(path.c_str()));
    const std::filesystem::path file = seen.filename();
    return seen.lexically_normal() == seen && seen.parent_path() == kFolder && !file.empty() &&
           file != "." && file != ".." && file != dromly::art::kWrittenList;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto names = dromly::art::ReadWrittenList(text);
    for (const std::string& name : names)
        if (!StaysInTheFolder(name)) std::abort();
    if (dromly::art::ReadWrittenList(dromly::art::WrittenListText(names)) != names) std::abort();
    return 0;
}
