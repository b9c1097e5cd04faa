/*
 * Holds each picture by its id at one shared scale and remembers the file it was loaded from.
 * SetScale makes blanks, Load replaces one picture and notes its file, and CopyAtOwnScale goes
 * back to those names to read again.
 */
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
    // Leaving before anything is stored keeps the old picture and its file name together.
    if (image.isNull()) return false;
    (*this)[id].Replace(std::move(image), scale_);
    files_[static_cast<std::size_t>(id)] = file;
    return true;
}

void PictureSet::CopyAtOwnScale(const PictureSet& other) {
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        const std::string& file = other.files_[static_cast<std::size_t>(i)];
        // A reload that fails falls through to copying the pixels `other` holds.
        if (id != PictureId::BackBuffer && !file.empty() && Load(id, file, nullptr)) continue;
        QImage image = other[id].image();
        image.setDevicePixelRatio(1);  // taken as the game's own size, then doubled
        (*this)[id].Replace(std::move(image), scale_);
        files_[static_cast<std::size_t>(i)].clear();
    }
}

}  // namespace dromly
