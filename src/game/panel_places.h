#pragma once
// Where the rules draw on the right-hand panel of the board surface, beside
// the cells (geometry.h). Rectangles' right and bottom lie one beyond.

#include <cstdint>

#include "geometry.h"
#include "host.h"
#include "picture_sizes.h"

namespace dromly {

constexpr Rect SizedRect(std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height) {
    return {left, top, left + width, top + height};
}

// The score row: six 12 x 20 digits, each 14 pixels on from the one before.
inline constexpr std::int32_t kScorePlaces = 6;
inline constexpr std::int32_t kDigitWidth = 12;
inline constexpr std::int32_t kDigitHeight = 20;
inline constexpr std::int32_t kScoreRowLeft = 663;
inline constexpr std::int32_t kScoreRowTop = 113;
inline constexpr std::int32_t kScorePlacePitch = 14;  // a glyph and a 2-pixel gap

// The place of the score's digit `place` (1 the highest .. 6 the units).
constexpr Rect ScoreDigitPlace(std::int32_t place) {
    const std::int32_t left = kScoreRowLeft + kScorePlacePitch * (place - 1);
    return {left, kScoreRowTop, left + kDigitWidth, kScoreRowTop + kDigitHeight};
}

// The main window's controls on the panel, in the window's pixels, which are
// the board surface's: Start, the skip button with its arrow, the result
// picture (a game's end shows "ome.bmp" or "go.bmp" there) and Settings.
inline constexpr Rect kStartButtonPlace = SizedRect(682, 152, 44, 25);
inline constexpr Rect kSkipButtonPlace = SizedRect(682, 307, 44, 25);
inline constexpr Rect kResultPicturePlace =
    SizedRect(658, 190, kResultPictureSize.width, kResultPictureSize.height);
inline constexpr Rect kSettingsButtonPlace = SizedRect(722, 466, 33, 25);

// Two lines under the title that the panel's art leaves bare, for the notes
// the player may ask for: the advance score, then the best score.
inline constexpr Rect kAdvanceNoteLine = SizedRect(650, 45, 105, 12);
inline constexpr Rect kBestNoteLine = SizedRect(650, 57, 105, 13);

// The stage badge, drawn for stages 2 and 3.
inline constexpr Rect kBadgePlace{666, 73, 691, 98};

// The queue's four places, entry 1 first; it stands apart, above the skip button.
inline constexpr std::int32_t kQueueLeft = 684;
inline constexpr std::int32_t kQueueTops[] = {261, 337, 379, 421};
constexpr Rect QueuePlace(std::int32_t entry) {
    const std::int32_t top = kQueueTops[entry - 1];
    return {kQueueLeft, top, kQueueLeft + kCellSize, top + kCellSize};
}

}  // namespace dromly
