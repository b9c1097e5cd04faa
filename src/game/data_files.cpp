/*
 * Builds the lists of data files from the look tables and the fixed names, and derives the names
 * of English and double-size copies by putting a mark before the extension. DataFiles is the base:
 * WrittenFileNames walks it and adds a double copy's name where an entry asks for one. Its entries
 * only view their names, so the derived English names are kept in one list that lasts for the
 * whole run.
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

namespace {

// Owns its name, since a derived name has no constant behind it for a DataFile to view.
struct EnglishVersion {
    std::string name;
    PictureSize size;
};

// The English versions, named once so that the list of data files can point
// into their names.
const std::vector<EnglishVersion>& EnglishVersions() {
    // Built on the first call and unchanged afterwards, which keeps views into the names valid;
    // adding to it later could move the strings and leave those views dangling.
    static const std::vector<EnglishVersion> all = [] {
        std::vector<EnglishVersion> versions;
        for (const BackgroundLook& look : kBackgroundLooks)
            versions.push_back({EnglishName(look.file), ListedSize(PictureId::BackBuffer)});
        versions.push_back({EnglishName(kClearedPictureFile), kResultPictureSize});
        versions.push_back({EnglishName(kGameOverPictureFile), kResultPictureSize});
        versions.push_back({EnglishName(FixedPictureFile(PictureId::CelebrationBackdrop)),
                            ListedSize(PictureId::CelebrationBackdrop)});
        return versions;
    }();
    return all;
}

}  // namespace

// Compares derived names, so "ome.bmp" is found through "ome-en.bmp", while "ome-en.bmp" itself
// becomes "ome-en-en.bmp" and gives false.
bool HasEnglishVersion(std::string_view file) {
    const std::string english = EnglishName(file);
    for (const EnglishVersion& version : EnglishVersions())
        if (version.name == english) return true;
    return false;
}

// Only the last dot counts: "a.b.bmp" gives "a.b-en.bmp", and ".bmp" gives ".bmp-en".
std::string EnglishName(std::string_view file) {
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::string(file) + "-en";
    return std::string(file.substr(0, dot)) + "-en" + std::string(file.substr(dot));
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
    // The loop variable must stay a reference: a view of a copy's name would dangle after each
    // pass.
    for (const EnglishVersion& version : EnglishVersions()) picture(version.name, version.size);
    // The zero size makes IsPicture false, and the false flag keeps a double copy's name out of
    // WrittenFileNames.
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
    // Relies on the PictureId values running from 0 without gaps.
    for (int i = 0; i < kPictureCount; ++i)
        files.push_back(StartingFile(static_cast<PictureId>(i)));
    files.push_back(kWaterSoundFile);
    files.push_back(kGameOverPictureFile);
    return files;
}

}  // namespace dromly
