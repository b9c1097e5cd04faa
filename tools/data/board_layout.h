#pragma once
// Where the game puts things on its 759 x 494 board surface, taken from the
// rules, as the pictures are drawn around these places.

#include <array>

#include <QRect>

#include "game/celebration_strips.h"
#include "game/geometry.h"
#include "game/panel_places.h"
#include "game/picture_sizes.h"
#include "platform/to_qrect.h"

namespace dromly::art {

using dromly::ToQRect;
constexpr QRect FrameRect(const AnimationStrip& strip) {
    return {strip.place.x, strip.place.y, strip.width, strip.height};
}

inline constexpr int kSurfaceWidth = ListedSize(PictureId::BackBuffer).width;
inline constexpr int kSurfaceHeight = ListedSize(PictureId::BackBuffer).height;

inline constexpr int kCell = kCellSize;
inline constexpr QRect kBoard{kBoardLeft, kBoardTop, kColumns * kCell,
                              kRows * kCell};  // x 5..644, y 6..485

// The right-hand panel and what lies on it.
inline constexpr QRect kPanel{647, 0, kSurfaceWidth - 647, kSurfaceHeight};
inline constexpr QRect kScoreRow{kScoreRowLeft, kScoreRowTop,
                                 ScoreDigitPlace(kScorePlaces).right - kScoreRowLeft, kDigitHeight};
inline constexpr QRect kBadgePlace = ToQRect(dromly::kBadgePlace);
inline constexpr QRect kResultPlace = ToQRect(kResultPicturePlace);
inline constexpr QRect kStartButton = ToQRect(kStartButtonPlace);
inline constexpr QRect kSkipButton = ToQRect(kSkipButtonPlace);
inline constexpr QRect kSettingsButton = ToQRect(kSettingsButtonPlace);
inline constexpr QRect kNoteLines{kAdvanceNoteLine.left, kAdvanceNoteLine.top,
                                  kAdvanceNoteLine.width(),
                                  kBestNoteLine.bottom - kAdvanceNoteLine.top};
inline constexpr std::array<QRect, 4> kQueuePlaces{{
    ToQRect(QueuePlace(1)),
    ToQRect(QueuePlace(2)),
    ToQRect(QueuePlace(3)),
    ToQRect(QueuePlace(4)),
}};

// The celebration window's backdrop and where the two animals are pasted.
inline constexpr QRect kBackdrop{0, 0, ListedSize(PictureId::CelebrationBackdrop).width,
                                 ListedSize(PictureId::CelebrationBackdrop).height};
inline constexpr QRect kClownPlace = FrameRect(kClownAnimation);
inline constexpr QRect kDogPlace = FrameRect(kDogAnimation);
inline constexpr int kClownFrames = kClownAnimation.frames;
inline constexpr int kDogFrames = kDogAnimation.frames;

}  // namespace dromly::art
