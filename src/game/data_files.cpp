/*
 * Derives each list of file names from the look tables and the fixed picture table, so a picture
 * added there reaches them without a second edit. DataFiles builds the base list, and
 * WrittenFileNames expands it with the double-size names. FilesReadAtStart instead goes through
 * the picture ids, asking StartingFile for each.
 */
#include "data_files.h"

namespace dromly {

std::string_view StartingFile(PictureId picture) {
    switch (picture) {
        case PictureId::BackBuffer: return kBackgroundLooks[0].file;
        case PictureId::PipeSheet: return kPipeSetLooks[0].pipeSheet;
        case PictureId::SourceSheet: return kPipeSetLooks[0].sourceSheet;
        case PictureId::FixedPipeSheet: return kPipeSetLooks[0].fixedPipeSheet;
        default: return FixedPictureFile(picture);
    }
}

std::vector<DataFile> DataFiles() {
    std::vector<DataFile> files;
    const auto picture = [&](std::string_view name, PictureSize size) {
        files.push_back({name, size, true});
    };
    for (const BackgroundLook& look : kBackgroundLooks)
        picture(look.file, ListedSize(PictureId::BackBuffer));
    for (const PipeSetLook& look : kPipeSetLooks) {
        picture(look.pipeSheet, ListedSize(PictureId::PipeSheet));
        picture(look.sourceSheet, ListedSize(PictureId::SourceSheet));
        picture(look.fixedPipeSheet, ListedSize(PictureId::FixedPipeSheet));
    }
    for (const FixedPicture& fixed : kFixedPictures) picture(fixed.file, ListedSize(fixed.picture));
    picture(kClearedPictureFile, kResultPictureSize);
    picture(kGameOverPictureFile, kResultPictureSize);
    // The zero size makes IsPicture false, and the false flag keeps WrittenFileNames from adding a
    // double-size name for the sound.
    files.push_back({kWaterSoundFile, {0, 0}, false});
    return files;
}

std::string DoubleSizeName(std::string_view file) {
    const std::size_t dot = file.rfind('.');
    // A name without an extension (or with nothing before its dot) takes the
    // mark at its end.
    if (dot == std::string_view::npos || dot == 0) return std::string(file) + "@2x";
    return std::string(file.substr(0, dot)) + "@2x" + std::string(file.substr(dot));
}

std::vector<std::string> WrittenFileNames() {
    std::vector<std::string> names;
    for (const DataFile& file : DataFiles()) {
        names.emplace_back(file.name);
        if (file.doubled) names.push_back(DoubleSizeName(file.name));
    }
    return names;
}

std::vector<std::string_view> FilesReadAtStart() {
    std::vector<std::string_view> files;
    // The cast relies on the picture ids running from 0 to kPictureCount - 1 without gaps.
    for (int i = 0; i < kPictureCount; ++i)
        files.push_back(StartingFile(static_cast<PictureId>(i)));
    files.push_back(kWaterSoundFile);
    files.push_back(kGameOverPictureFile);
    return files;
}

}  // namespace dromly
