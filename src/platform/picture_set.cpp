#include "picture_set.h"

#include "picture_file.h"

namespace dromly {

PictureSet::PictureSet(int scale) {
    SetScale(scale);
}

void PictureSet::SetScale(int scale) {
    scale_ = scale;
    for (int i = 0; i < kPictureCount; ++i) {
        const PictureSize size = ListedSize(static_cast<PictureId>(i));
        pictures_[static_cast<std::size_t>(i)] = Picture(size.width, size.height, scale);
    }
}

bool PictureSet::Load(PictureId id, const std::string& file, QString* problem) {
    QImage image = ReadPictureFile(QString::fromStdString(file), ListedSize(id), scale_, problem);
    if (image.isNull()) return false;
    (*this)[id].Replace(std::move(image), scale_);
    return true;
}

}  // namespace dromly
