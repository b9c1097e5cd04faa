#pragma once
// What each item of the appearance window's two groups writes. The numbers
// in the file names do not follow the order of the items.

namespace dromly {

struct BackgroundChoice {
    const char* caption;
    const char* file;
};

inline constexpr BackgroundChoice kBackgroundChoices[] = {
    {"粗目", "bord-5.bmp"},   {"さくら", "bord-2.bmp"}, {"鮎", "bord-3.bmp"},
    {"ぶどう", "bord-4.bmp"}, {"無地", "bord-1.bmp"},
};

struct PipeSetChoice {
    const char* caption;
    const char* pipeSheet;
    const char* sourceSheet;
    const char* fixedPipeSheet;
};

inline constexpr PipeSetChoice kPipeSetChoices[] = {
    {"普通", "p.bmp", "ps.bmp", "pt.bmp"},       {"劣化", "p-3.bmp", "ps-3.bmp", "pt-3.bmp"},
    {"蛇腹", "p-5.bmp", "ps-5.bmp", "pt-5.bmp"}, {"ロープ", "p-2.bmp", "ps-2.bmp", "pt-2.bmp"},
    {"線路", "p-4.bmp", "ps-4.bmp", "pt-4.bmp"},
};

}  // namespace dromly
