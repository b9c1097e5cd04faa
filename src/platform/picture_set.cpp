#include "picture_set.h"

#include "bmp_file.h"

namespace dromly {

PictureSet::PictureSet() {
    for (int i = 0; i < kPictureCount; ++i) {
        const PictureSize size = ListedSize(static_cast<PictureId>(i));
        pictures_[static_cast<std::size_t>(i)] = Picture(size.width, size.height);
    }
}

bool PictureSet::Load(PictureId id, const std::string& file, QString* problem) {
    BmpResult result = ReadBmpFile(QString::fromStdString(file), ListedSize(id));
    if (result.image.isNull()) {
        if (problem) *problem = result.problem;
        return false;
    }
    (*this)[id].Replace(std::move(result.image));
    return true;
}

}  // namespace dromly
