#pragma once
// The celebration's two animation strips: how many frames each holds, how
// large a frame is, and where on the backdrop it is pasted; and the three
// pictures only the celebration shows.

#include <cstdint>

#include "host.h"

namespace dromly {

struct AnimationStrip {
    PictureId picture;
    std::int32_t frames;
    std::int32_t width, height;  // of one frame; frame i starts at x = width * i
    Point place;                 // the frame's top-left pixel on the backdrop
};

inline constexpr AnimationStrip kClownAnimation{PictureId::ClownStrip, 7, 45, 87, {130, 115}};
inline constexpr AnimationStrip kDogAnimation{PictureId::DogStrip, 3, 64, 70, {260, 225}};

// The strips and the backdrop they are pasted into, shown only once the
// third stage is cleared.
constexpr bool ShownOnlyInCelebration(PictureId id) {
    return id == PictureId::ClownStrip || id == PictureId::DogStrip ||
           id == PictureId::CelebrationBackdrop;
}

}  // namespace dromly
