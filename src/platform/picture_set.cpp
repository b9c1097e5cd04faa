#include "picture_set.h"

#include "bmp_file.h"

namespace dromly {

PictureSize ListedSize(PictureId id) {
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

PictureSet::PictureSet() {
    for (int i = 0; i < kPictureCount; ++i) {
        const PictureSize size = ListedSize(static_cast<PictureId>(i));
        pictures_[static_cast<std::size_t>(i)] = Picture(size.width, size.height);
    }
}

bool PictureSet::Load(PictureId id, const std::string& file, QString* problem) {
    BmpResult result = ReadBmpFile(QString::fromStdString(file));
    if (result.image.isNull()) {
        if (problem) *problem = result.problem;
        return false;
    }
    (*this)[id].Replace(std::move(result.image));
    return true;
}

}  // namespace dromly
