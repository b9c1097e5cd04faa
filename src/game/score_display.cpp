// The six-digit score row beside the board.
#include "game.h"

namespace dromly {

namespace {

constexpr std::int32_t kLargestShown = 999'999;
constexpr std::int32_t kDigitWidth = 12;
constexpr std::int32_t kDigitHeight = 20;
constexpr std::int32_t kRowTop = 113;
constexpr std::int32_t kFirstPlaceLeft = 663;
constexpr std::int32_t kPlacePitch = 14;  // a glyph and a 2-pixel gap

}  // namespace

// The sign shows only in the choice of glyphs; no minus is ever drawn.
void Game::DrawScore(std::int32_t score) {
    std::int32_t v = score > kLargestShown    ? kLargestShown
                     : score < -kLargestShown ? -kLargestShown
                                              : score;
    const PictureId strip = score < 0 ? PictureId::NegativeScoreDigits : PictureId::ScoreDigits;
    if (score < 0) v = -v;
    std::int32_t divisor = 100'000;
    for (std::int32_t place = 1; place <= 5; ++place, divisor /= 10) {
        const std::int32_t digit = v / divisor;
        DrawScoreDigit(digit, strip, kFirstPlaceLeft + kPlacePitch * (place - 1));
        v -= digit * divisor;
    }
    DrawScoreDigit(v, strip, kFirstPlaceLeft + kPlacePitch * 5);
}

void Game::DrawScoreDigit(std::int32_t digit, PictureId strip, std::int32_t x) {
    host_.DrawOnBoard(strip, {kDigitWidth * digit, 0, kDigitWidth * (digit + 1), kDigitHeight},
                      {x, kRowTop, x + kDigitWidth, kRowTop + kDigitHeight});
}

}  // namespace dromly
