// Writes the WAVE reader's seed corpus into a folder: valid images of every
// layout the game plays, and the same cut short or bent in the ways files
// go wrong.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "wave_builder.h"

namespace {

using dromly::test::ByteVector;
using dromly::test::FormatFields;
using dromly::test::WaveBuilder;

// Builds the corpus in a fixed order: four plain layouts, seven files with unusual or false
// chunks, then seven truncations of one of them. The position in the vector becomes the file's
// number, seed-0 to seed-17.
std::vector<ByteVector> Seeds() {
    std::vector<ByteVector> seeds;
    const FormatFields layouts[] = {
        {.channels = 1, .rate = 8000, .bits = 8},
        {.channels = 2, .rate = 11025, .bits = 8},
        {.channels = 1, .rate = 22050, .bits = 16},
        {.channels = 2, .rate = 44100, .bits = 16},
    };
    for (const FormatFields& fields : layouts)
        seeds.push_back(
            dromly::test::SimpleWave(fields, dromly::test::SineSamples(fields, 64, 440, 0.5)));

    const FormatFields mono;
    const ByteVector tone = dromly::test::SineSamples(mono, 200, 440, 0.5);
    // Three bytes, because RIFF pads a chunk of odd length to an even one and a reader must skip
    // that extra byte to find the next chunk.
    const ByteVector odd(3, 0x41);
    seeds.push_back(WaveBuilder()
                        .Chunk("LIST", odd)
                        .Format(mono)
                        .Chunk("fact", ByteVector(4, 0))
                        .Data(tone)
                        .Bytes());
    seeds.push_back(WaveBuilder().Data(tone).Format(mono).Bytes());
    seeds.push_back(WaveBuilder().Format(mono).Data(tone, 1000000).Bytes());
    seeds.push_back(WaveBuilder().Format(mono).Data(ByteVector(3, 1), 0xFFFFFFFF).Bytes());
    // A size close to the 32-bit limit: for a body starting at byte 20, 20 + 0xFFFFFFF0 wraps to 4
    // in 32-bit arithmetic, which would send a reader backwards.
    seeds.push_back(
        WaveBuilder().Chunk("LIST", ByteVector(8, 0), 0xFFFFFFF0).Format(mono).Data(tone).Bytes());
    seeds.push_back(WaveBuilder().Format({.tag = 3, .bits = 32}).Data(tone).Bytes());
    seeds.push_back(WaveBuilder().Format({.channels = 2, .blockAlign = 2}).Data(tone).Bytes());

    // Index 4 is the LIST seed, the first after the four layouts; adding a layout above shifts it.
    // It is copied because emplace_back may reallocate the vector while the cuts are being read.
    const ByteVector whole = seeds[4];
    for (const std::size_t cut : {std::size_t{4}, std::size_t{11}, std::size_t{20}, std::size_t{30},
                                  std::size_t{47}, std::size_t{60}, whole.size() - 1})
        seeds.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    return seeds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_wave_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int n = 0;
    for (const ByteVector& seed : Seeds()) {
        std::ofstream out(folder / ("seed-" + std::to_string(n++) + ".wav"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.data()),
                  static_cast<std::streamsize>(seed.size()));
        // A failed write ends the run with 1, leaving the seeds already written in place; wrong
        // usage returns 2.
        if (!out) return 1;
    }
    return 0;
}
