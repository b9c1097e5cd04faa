// The six-digit score row beside the board.
#include "game.h"
#include "panel_places.h"

namespace dromly {

namespace {

constexpr std::int32_t kLargestShown = 999'999;

}  // namespace

// The sign shows only in the choice of glyphs; no minus is ever drawn.
void Game::DrawScore(std::int32_t score) {
    std::int32_t v = score > kLargestShown    ? kLargestShown
                     : score < -kLargestShown ? -kLargestShown
                                              : score;
    const PictureId strip = score < 0 ? PictureId::NegativeScoreDigits : PictureId::ScoreDigits;
    if (score < 0) v = -v;
    std::int32_t divisor = 100'000;
    for (std::int32_t place = 1; place < kScorePlaces; ++place, divisor /= 10) {
        const std::int32_t digit = v / divisor;
        DrawScoreDigit(digit, strip, place);
        v -= digit * divisor;
    }
    DrawScoreDigit(v, strip, kScorePlaces);
}

void Game::DrawScoreDigit(std::int32_t digit, PictureId strip, std::int32_t place) {
    host_.DrawOnBoard(strip, {kDigitWidth * digit, 0, kDigitWidth * (digit + 1), kDigitHeight},
                      ScoreDigitPlace(place));
}

}  // namespace dromly
