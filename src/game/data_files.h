#pragma once
// Every file the game reads by name from its working folder, with the size
// each picture has: the one list that the data generator writes, the build
// and the package install, the windows load and the tests check. The looks'
// files come from looks.h; the rest are here.

#include <string>
#include <string_view>
#include <vector>

#include "host.h"
#include "looks.h"
#include "picture_sizes.h"

namespace dromly {

// The main window's pictures that are always read from the same file, in the
// order the window loads them. The other four (the background and the three
// sheets) are read from the files the chosen look names.
struct FixedPicture {
    PictureId picture;
    std::string_view file;
};
inline constexpr FixedPicture kFixedPictures[] = {
    {PictureId::StageBadge2, "lev-2.bmp"},    {PictureId::StageBadge3, "lev-3.bmp"},
    {PictureId::ScoreDigits, "as_dig_g.bmp"}, {PictureId::NegativeScoreDigits, "as_dig.bmp"},
    {PictureId::ObstacleImage, "kozi1.bmp"},  {PictureId::ClownStrip, "piero.bmp"},
    {PictureId::DogStrip, "inu.bmp"},         {PictureId::CelebrationBackdrop, "endorg.bmp"},
};

// The file of a picture that is always read from the same one; empty for the
// background and the three sheets.
constexpr std::string_view FixedPictureFile(PictureId picture) {
    for (const FixedPicture& fixed : kFixedPictures)
        if (fixed.picture == picture) return fixed.file;
    return {};
}

// The file each of the main window's pictures is loaded from when a run
// begins: for the background and the three sheets, the first look's.
std::string_view StartingFile(PictureId picture);

// The result pictures shown at a game's end: a stage cleared, or not.
inline constexpr std::string_view kClearedPictureFile = "ome.bmp";
inline constexpr std::string_view kGameOverPictureFile = "go.bmp";

inline constexpr std::string_view kWaterSoundFile = "mizu2.wav";

// The pictures with words on them (every background, whose panel is
// lettered; the result pictures; the celebration's backdrop, with its
// headline) each have an English version beside them, "NAME-en.bmp" for
// "NAME.bmp", with its own double copy. The game reads it instead of the
// picture while it speaks English.
bool HasEnglishVersion(std::string_view file);
// "bord-5.bmp" gives "bord-5-en.bmp".
std::string EnglishName(std::string_view file);

struct DataFile {
    std::string_view name;
    PictureSize size;  // {0, 0} for the sound
    // Beside it stands its copy of twice the resolution, DoubleSizeName(name),
    // of twice the size (every picture has one).
    bool doubled;
    constexpr bool IsPicture() const { return size.width > 0; }
};

// Every data file once: the backgrounds, each pipe set's three sheets, the
// fixed pictures, the result pictures, the English versions of the pictures
// with words (in that order) and the sound.
std::vector<DataFile> DataFiles();

// The name of a picture's copy of twice the resolution, the one the game
// looks for on a dense screen: "bord-5.bmp" gives "bord-5@2x.bmp".
std::string DoubleSizeName(std::string_view file);

// Every file the data generator writes: each data file and, after each
// picture, its double copy.
std::vector<std::string> WrittenFileNames();

// Every file a run reads before the player does anything: each of the main
// window's pictures as a run begins, the water sound, and the picture of a
// game lost, which the water's first tick shows on a board no game was
// started on (on a dense screen, the pictures' double copies instead).
std::vector<std::string_view> FilesReadAtStart();

}  // namespace dromly
