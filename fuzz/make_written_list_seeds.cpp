// Writes the seed corpus of the reader of dromly-data's list of written
// files into a folder: the list as the generator writes it, and the same
// with the lines a list can gain by hand or by damage mixed in (names of
// other folders, of the folder itself, of the list, a NUL, a colon, no
// newline at the end, Windows line ends).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/data_files.h"
#include "written_list.h"

namespace {

std::vector<std::string> Seeds() {
    const std::string list = dromly::art::WrittenListText(dromly::WrittenFileNames());
    const std::string hostile = std::string("../outside.bmp\n/etc/passwd\n.\n..\n\n") +
                                dromly::art::kWrittenList + "\nsub/p.bmp\n:p.bmp\n" +
                                std::string("p.bmp\0/../x\n", 12) + "p.bmp\r\n";
    return {
        list,
        hostile,
        hostile + list,
        list.substr(0, list.size() / 2),
        list.substr(0, list.size() - 1),
        "p.bmp\nps.bmp\r\npt.bmp",
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_written_list_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int n = 0;
    for (const std::string& seed : Seeds()) {
        std::ofstream out(folder / ("seed-" + std::to_string(n++) + ".txt"), std::ios::binary);
        out.write(seed.data(), static_cast<std::streamsize>(seed.size()));
        if (!out) return 1;
    }
    return 0;
}
