#pragma once
// The main window's twelve pictures, each made at its listed size, all held
// at one scale: 1, or 2 for a screen of more than one device pixel per pixel.

#include <array>
#include <string>

#include <QString>

#include "game/host.h"
#include "game/picture_sizes.h"
#include "picture.h"

namespace dromly {

class PictureSet {
public:
    explicit PictureSet(int scale = 1);
    // Makes every picture afresh, blank at its listed size, at `scale`.
    void SetScale(int scale);
    int scale() const { return scale_; }

    Picture& operator[](PictureId id) { return pictures_[static_cast<std::size_t>(id)]; }
    const Picture& operator[](PictureId id) const {
        return pictures_[static_cast<std::size_t>(id)];
    }

    // Loads a picture from a BMP file in the working directory, its double
    // copy at scale 2 when there is a fitting one. When the file cannot be
    // used the picture keeps what it held, and `problem` says why in Japanese;
    // once loaded, nothing is put off for it (LoadLater) any more.
    bool Load(PictureId id, const std::string& file, QString* problem);
    // For a picture shown long after the start, if ever: checks the file now
    // as Load would, without making its pixels, and keeps its name for
    // LoadPutOff. When the file cannot be used the picture keeps what it
    // held, nothing is put off, and `problem` says why.
    bool LoadLater(PictureId id, const std::string& file, QString* problem);
    // The file a picture's loading was put off for; empty when none is.
    const std::string& PutOffFile(PictureId id) const {
        return putOff_[static_cast<std::size_t>(id)];
    }
    // Loads a picture put off by LoadLater, as Load does (the file may have
    // changed since it was checked); then nothing is put off for it any more.
    bool LoadPutOff(PictureId id, QString* problem);

    // Every picture of `other`, a set held at 1, at this set's scale: each
    // one loaded from a file read afresh from it (its double copy where there
    // is one), the rest, BackBuffer with everything drawn on it, as `other`
    // holds them, doubled pixel for pixel; a picture put off there is put
    // off here too.
    void CopyAtOwnScale(const PictureSet& other);

private:
    std::array<Picture, kPictureCount> pictures_;
    std::array<std::string, kPictureCount> files_;   // empty: not loaded from a file
    std::array<std::string, kPictureCount> putOff_;  // empty: nothing put off
    int scale_ = 1;
};

}  // namespace dromly
