#pragma once
// Where the game puts things on its 759 x 494 board surface. The pictures are
// drawn around these places; the game itself draws into them.

#include <array>

#include <QRect>

namespace dromly::art {

inline constexpr int kSurfaceWidth = 759;
inline constexpr int kSurfaceHeight = 494;

inline constexpr int kCell = 40;
inline constexpr int kColumns = 16;
inline constexpr int kRows = 12;
inline constexpr QRect kBoard{5, 6, kColumns* kCell, kRows* kCell};  // x 5..644, y 6..485

// The water is drawn across positions 17..22 of a cell.
inline constexpr int kChannelFirst = 17;
inline constexpr int kChannelLast = 22;

// The right-hand panel and what lies on it.
inline constexpr QRect kPanel{647, 0, kSurfaceWidth - 647, kSurfaceHeight};
inline constexpr QRect kScoreRow{663, 113, 82, 20};  // six 12 x 20 digits, 2 apart
inline constexpr QRect kBadgePlace{666, 73, 25, 25};
inline constexpr QRect kResultPlace{658, 190, 89, 56};  // the result picture's widget
inline constexpr QRect kStartButton{682, 152, 44, 25};
inline constexpr QRect kSkipButton{682, 307, 44, 25};
inline constexpr QRect kSettingsButton{722, 466, 33, 25};
inline constexpr std::array<QRect, 4> kQueuePlaces{{
    {684, 261, kCell, kCell},
    {684, 337, kCell, kCell},
    {684, 379, kCell, kCell},
    {684, 421, kCell, kCell},
}};

// The celebration window's backdrop and where the two animals are pasted.
inline constexpr QRect kBackdrop{0, 0, 380, 310};
inline constexpr QRect kClownPlace{130, 115, 45, 87};
inline constexpr QRect kDogPlace{260, 225, 64, 70};
inline constexpr int kClownFrames = 7;
inline constexpr int kDogFrames = 3;

}  // namespace dromly::art
