// Writes the BMP reader's seed corpus into a folder: small pictures in every
// layout the toolkit reads (the game's own 24-bit one, palettes of 1, 4 and
// 8 bits, run-length coding, 16 and 32 bits with colour masks, the old
// 12-byte header), and the same cut short or bent in the ways files go wrong.
// Plain C++, byte by byte, so that any field can be set right or wrong.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

struct Layout {
    std::int32_t width = 8, height = 6;  // a negative height stores the rows top down
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;  // 0 none, 1 and 2 run-length, 3 colour masks
    bool oldHeader = false;         // the 12-byte header with 16-bit sizes
};

std::uint32_t PaletteEntries(const Layout& layout) {
    return layout.bits <= 8 ? 1u << layout.bits : 0;
}

// Rows of a small pattern, or run-length data that paints the same.
Bytes PixelData(const Layout& layout) {
    const std::int32_t height = layout.height < 0 ? -layout.height : layout.height;
    Bytes data;
    if (layout.compression == 1 || layout.compression == 2) {
        for (std::int32_t row = 0; row < height; ++row) {
            data.push_back(static_cast<std::uint8_t>(layout.width));  // one run a row
            data.push_back(static_cast<std::uint8_t>(row * 0x11));
            data.push_back(0);  // end of the row
            data.push_back(0);
        }
        data.push_back(0);  // end of the picture
        data.push_back(1);
        return data;
    }
    const std::size_t rowBytes =
        (static_cast<std::size_t>(layout.width) * layout.bits + 31) / 32 * 4;
    for (std::int32_t row = 0; row < height; ++row)
        for (std::size_t i = 0; i < rowBytes; ++i)
            data.push_back(static_cast<std::uint8_t>(row * 37 + i * 11 + 1));
    return data;
}

Bytes Bmp(const Layout& layout) {
    const std::uint32_t infoSize = layout.oldHeader ? 12 : 40;
    const std::uint32_t masks = layout.compression == 3 ? 12 : 0;
    const std::uint32_t paletteSize = PaletteEntries(layout) * (layout.oldHeader ? 3 : 4);
    const std::uint32_t pixelsAt = 14 + infoSize + masks + paletteSize;
    const Bytes pixels = PixelData(layout);
    Bytes out{'B', 'M'};
    Put32(out, pixelsAt + static_cast<std::uint32_t>(pixels.size()));
    Put32(out, 0);
    Put32(out, pixelsAt);
    Put32(out, infoSize);
    if (layout.oldHeader) {
        Put16(out, static_cast<std::uint32_t>(layout.width));
        Put16(out, static_cast<std::uint32_t>(layout.height));
        Put16(out, 1);
        Put16(out, layout.bits);
    } else {
        Put32(out, static_cast<std::uint32_t>(layout.width));
        Put32(out, static_cast<std::uint32_t>(layout.height));
        Put16(out, 1);
        Put16(out, layout.bits);
        Put32(out, layout.compression);
        Put32(out, static_cast<std::uint32_t>(pixels.size()));
        Put32(out, 2835);  // 72 dots an inch
        Put32(out, 2835);
        Put32(out, PaletteEntries(layout));
        Put32(out, 0);
    }
    if (masks != 0) {
        const bool wide = layout.bits == 32;
        Put32(out, wide ? 0x00FF0000 : 0xF800);
        Put32(out, wide ? 0x0000FF00 : 0x07E0);
        Put32(out, wide ? 0x000000FF : 0x001F);
    }
    for (std::uint32_t i = 0; i < PaletteEntries(layout); ++i) {
        out.push_back(static_cast<std::uint8_t>(i * 3));
        out.push_back(static_cast<std::uint8_t>(255 - i));
        out.push_back(static_cast<std::uint8_t>(i * 7));
        if (!layout.oldHeader) out.push_back(0);
    }
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

std::vector<Bytes> Seeds() {
    const Layout layouts[] = {
        {},
        {.width = 5, .height = -3},
        {.width = 40, .height = 40},
        {.width = 9, .height = 4, .bits = 1},
        {.width = 7, .height = 5, .bits = 4},
        {.width = 6, .height = 6, .bits = 8},
        {.width = 12, .height = 5, .bits = 8, .compression = 1},
        {.width = 10, .height = 4, .bits = 4, .compression = 2},
        {.width = 6, .height = 4, .bits = 16, .compression = 3},
        {.width = 6, .height = 4, .bits = 32, .compression = 3},
        {.width = 5, .height = 5, .bits = 32},
        {.width = 6, .height = 3, .bits = 24, .oldHeader = true},
        {.width = 4, .height = 4, .bits = 8, .oldHeader = true},
    };
    std::vector<Bytes> seeds;
    for (const Layout& layout : layouts) seeds.push_back(Bmp(layout));
    const Bytes whole = seeds[0];
    for (const std::size_t cut :
         {std::size_t{2}, std::size_t{14}, std::size_t{30}, std::size_t{54}, whole.size() - 1})
        seeds.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    // A header that promises far more rows than follow, and pixels placed past the end.
    Bytes tall = whole;
    tall[22] = 0xFF;
    tall[23] = 0x7F;
    seeds.push_back(tall);
    Bytes farPixels = whole;
    farPixels[13] = 0x7F;
    seeds.push_back(farPixels);
    return seeds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_bmp_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int n = 0;
    for (const Bytes& seed : Seeds()) {
        std::ofstream out(folder / ("seed-" + std::to_string(n++) + ".bmp"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.data()),
                  static_cast<std::streamsize>(seed.size()));
        if (!out) return 1;
    }
    return 0;
}
