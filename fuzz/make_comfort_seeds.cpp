// Writes the seed corpus of the reader of the file of choices into a
// folder: files as the game writes them, and the same bent in the ways
// files go wrong, among them files that are someone else's.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_comfort_seeds FOLDER\n");
        return 2;
    }
    const std::vector<std::string> seeds = {
        "",
        "[comforts]\nmute=true\n",
        "[comforts]\nadvance-score=false\nbest-score=true\ndelay-left=false\nleak=true\n"
        "mute=false\n",
        "\r\n[comforts]\r\n mute = true \r\n\r\nlater-choice=7\r\n",
        "[comforts\nmute=true\n",
        "mute=true\n",
        "[comforts]\nmute=banana\nmute=true\n",
        "# the player's own\nif [ -d ~/bin ]; then PATH=$PATH:~/bin; fi\n",
        "[comforts]\nmute=true\n\n[core]\neditor=vi\n",
        "[comforts]\nremember-settings=true\nkept-StartDelay=12000\nkept-WaterInterval=60\n"
        "kept-AdvanceScore=4000\nkept-Background=Grape\nkept-PipeSet=Rail\n",
        "[comforts]\nkept-StartDelay=10500\nkept-WaterInterval=-0\nkept-Background=bord-1.bmp\n",
    };
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream out(folder / ("seed-" + std::to_string(i) + ".txt"), std::ios::binary);
        out << seeds[i];
        if (!out) return 1;
    }
    return 0;
}
