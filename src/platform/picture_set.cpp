#include "picture_set.h"

#include <utility>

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
    const QString name = QString::fromStdString(file);
    Picture& picture = (*this)[id];
    // A picture read anew (the background at each Start) lets go of its
    // pixels first once its file is known to be usable, instead of holding
    // them beside the new ones: 6 MB less at the peak at scale 2. Should the
    // file fail in between after all, the picture is left blank at its size.
    if (picture.HoldsPixels() && ProbePictureFile(name, ListedSize(id)).isEmpty())
        picture = Picture(picture.width(), picture.height(), scale_);
    QImage image = ReadPictureFile(name, ListedSize(id), scale_, problem);
    if (image.isNull()) return false;
    picture.Replace(std::move(image), scale_);
    files_[static_cast<std::size_t>(id)] = file;
    putOff_[static_cast<std::size_t>(id)].clear();  // a file put off earlier never replaces it
    return true;
}

bool PictureSet::LoadLater(PictureId id, const std::string& file, QString* problem) {
    const QString checked = ProbePictureFile(QString::fromStdString(file), ListedSize(id));
    if (!checked.isEmpty()) {
        if (problem) *problem = checked;
        return false;
    }
    putOff_[static_cast<std::size_t>(id)] = file;
    return true;
}

bool PictureSet::LoadPutOff(PictureId id, QString* problem) {
    const std::string file = std::exchange(putOff_[static_cast<std::size_t>(id)], {});
    return file.empty() || Load(id, file, problem);
}

void PictureSet::CopyAtOwnScale(const PictureSet& other) {
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        const auto slot = static_cast<std::size_t>(i);
        const std::string& file = other.files_[slot];
        putOff_[slot] = other.putOff_[slot];
        if (!putOff_[slot].empty()) continue;  // blank until loaded
        if (id != PictureId::BackBuffer && !file.empty() && Load(id, file, nullptr)) continue;
        QImage image = other[id].image();
        image.setDevicePixelRatio(1);  // taken as the game's own size, then doubled
        (*this)[id].Replace(std::move(image), scale_);
        files_[static_cast<std::size_t>(i)].clear();
    }
}

}  // namespace dromly
