#pragma once
// The size each of the main window's pictures is made with and expected to have.

#include "host.h"

namespace dromly {

struct PictureSize {
    int width, height;
};

constexpr PictureSize ListedSize(PictureId id) {
    switch (id) {
        case PictureId::BackBuffer: return {759, 494};
        case PictureId::StageBadge2:
        case PictureId::StageBadge3: return {25, 25};
        case PictureId::PipeSheet: return {280, 40};
        case PictureId::FixedPipeSheet: return {240, 40};
        case PictureId::SourceSheet: return {160, 40};
        case PictureId::ScoreDigits:
        case PictureId::NegativeScoreDigits: return {132, 20};
        case PictureId::ObstacleImage: return {40, 40};
        case PictureId::ClownStrip: return {315, 87};
        case PictureId::DogStrip: return {192, 70};
        case PictureId::CelebrationBackdrop: return {380, 310};
    }
    return {0, 0};
}

// The result picture shown at a game's end ("ome.bmp", "go.bmp").
inline constexpr PictureSize kResultPictureSize{89, 56};

}  // namespace dromly
