#pragma once
// The main window's twelve pictures, each made at its listed size.

#include <array>
#include <string>

#include <QString>

#include "game/host.h"
#include "game/picture_sizes.h"
#include "picture.h"

namespace dromly {

class PictureSet {
public:
    PictureSet();

    Picture& operator[](PictureId id) { return pictures_[static_cast<std::size_t>(id)]; }
    const Picture& operator[](PictureId id) const {
        return pictures_[static_cast<std::size_t>(id)];
    }

    // Loads a picture from a BMP file in the working directory. On failure the
    // picture keeps what it held, and `problem` says why in Japanese.
    bool Load(PictureId id, const std::string& file, QString* problem);

private:
    std::array<Picture, kPictureCount> pictures_;
};

}  // namespace dromly
