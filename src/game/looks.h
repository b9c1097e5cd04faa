#pragma once
// The looks the appearance window offers: the board's backgrounds and the
// pipe sets, in the order of its two groups, the first of each being the look
// every run starts with. Each look is one row of a table below; the window's
// items, the files the data generator draws and every list of the game's
// files are made from these rows.
//
// A row names, in turn:
// - its art, as the data generator knows it: the background's theme
//   `ArtTheme()`, the pipe set's look `ArtPipes()`;
// - its caption in the appearance window;
// - a background's file, or a pipe set's suffix, which names its three
//   sheets: "p" + suffix + ".bmp" the player's pieces, "ps" + suffix the
//   source, "pt" + suffix the fixed pipes.
// The numbers in the file names do not follow the order of the rows.
//
// The tables are macros so that the data generator can declare and gather
// the art of every row from the same lines; everyone else reads the arrays.

#include <string_view>

#define DROMLY_BACKGROUNDS(ROW)         \
    ROW(Coarse, "粗目", "bord-5.bmp")   \
    ROW(Sakura, "さくら", "bord-2.bmp") \
    ROW(Ayu, "鮎", "bord-3.bmp")        \
    ROW(Grape, "ぶどう", "bord-4.bmp")  \
    ROW(Plain, "無地", "bord-1.bmp")

#define DROMLY_PIPE_SETS(ROW)  \
    ROW(Clean, "普通", "")     \
    ROW(Rusty, "劣化", "-3")   \
    ROW(Bellows, "蛇腹", "-5") \
    ROW(Rope, "ロープ", "-2")  \
    ROW(Rail, "線路", "-4")

namespace dromly {

struct BackgroundLook {
    std::string_view art;
    std::string_view caption;
    std::string_view file;
};

struct PipeSetLook {
    std::string_view art;
    std::string_view caption;
    std::string_view pipeSheet;       // the player's pieces, 1..7
    std::string_view sourceSheet;     // the source in its four orientations
    std::string_view fixedPipeSheet;  // the fixed pipes, 8..13
};

#define DROMLY_BACKGROUND_LOOK(art, caption, file) BackgroundLook{#art, caption, file},
inline constexpr BackgroundLook kBackgroundLooks[] = {DROMLY_BACKGROUNDS(DROMLY_BACKGROUND_LOOK)};
#undef DROMLY_BACKGROUND_LOOK

#define DROMLY_PIPE_SET_LOOK(art, caption, suffix) \
    PipeSetLook{#art, caption, "p" suffix ".bmp", "ps" suffix ".bmp", "pt" suffix ".bmp"},
inline constexpr PipeSetLook kPipeSetLooks[] = {DROMLY_PIPE_SETS(DROMLY_PIPE_SET_LOOK)};
#undef DROMLY_PIPE_SET_LOOK

// The game's Appearance holds a background's name in 10 characters, the
// pieces' sheet's in 7 and the other two sheets' in 8; a new look's names
// must fit.
constexpr bool NamesFitTheAppearance() {
    for (const BackgroundLook& look : kBackgroundLooks)
        if (look.file.size() > 10) return false;
    for (const PipeSetLook& look : kPipeSetLooks)
        if (look.pipeSheet.size() > 7 || look.sourceSheet.size() > 8 ||
            look.fixedPipeSheet.size() > 8)
            return false;
    return true;
}
static_assert(NamesFitTheAppearance());

}  // namespace dromly
