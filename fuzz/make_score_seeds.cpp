// Writes the best scores' reader's seed corpus into a folder: tables as the
// game writes them, and the same bent in the ways files go wrong.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Builds twelve small texts around one header and one well-formed game line and writes each, byte
// for byte, to its own numbered file, giving up with 1 at the first file that fails.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_score_seeds FOLDER\n");
        return 2;
    }
    const std::string header = "dromly scores 1\n";
    const std::string game = "2014 1 2025-03-04T21:07:33Z 10000 110 2000\n";
    // A text's place here is its file's number, so inserting one renames those after it. The cut
    // at 20 characters ends inside the time: "2014 1 2025-03-04T21".
    const std::vector<std::string> seeds = {
        header,
        header + game,
        header + game + "-60 3 1999-12-31T23:59:60Z 5000 50 6000\n" + game,
        header + "2147483647 2 2025-01-01T00:00:00Z 15000 200 600\n",
        header + game.substr(0, 20),
        header + "2014 1 2025-03-04T21:07:33Z 10000 110 2000\r\n",
        "dromly scores 2\n" + game,
        "dromly scores 1\r\n\r\n2014 1 2025-03-04T21:07:33Z 10000 110 2000\r\n\n",
        header + game + "2014 1 yesterday 10000 110 2000\n" + game,
        "# no table\nif true; then :; fi\n",
        header + game + "1934 2 2027-01-04T09:15:00Z 10000 110 2000 2027-01-04\n",
        header + "14 1 2027-01-04T09:15:00Z 10000 110 2000 2027-02-30\n",
    };
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        // Binary mode keeps the line ends as spelled above; a text stream on Windows would turn
        // each \n into \r\n.
        std::ofstream out(folder / ("seed-" + std::to_string(i) + ".txt"), std::ios::binary);
        out << seeds[i];
        if (!out) return 1;
    }
    return 0;
}
