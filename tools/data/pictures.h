#pragma once
// The small pictures of the game, each at the size the game reads it.

#include <QImage>

namespace dromly::art {

// The language of a picture's words: each picture with words is drawn in
// Japanese, the game's own, and in English for its English version.
enum class Words { Japanese, English };

QImage ObstaclePicture();      // "kozi1.bmp", 40 x 40
QImage StageBadge(int stage);  // "lev-2.bmp", "lev-3.bmp", 25 x 25
// "as_dig_g.bmp" (zero and above) or "as_dig.bmp" (below zero): eleven
// 12 x 20 cells, digits 0..9 in the first ten, the last one blank.
QImage DigitStrip(bool negative);
QImage ClearedPicture(Words words = Words::Japanese);       // "ome.bmp", 89 x 56
QImage GameOverPicture(Words words = Words::Japanese);      // "go.bmp", 89 x 56
QImage CelebrationBackdrop(Words words = Words::Japanese);  // "endorg.bmp", 380 x 310
QImage ClownStrip();                                        // "piero.bmp", seven frames of 45 x 87
QImage DogStrip();                                          // "inu.bmp", three frames of 64 x 70

}  // namespace dromly::art
