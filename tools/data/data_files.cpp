/*
 * Draws the game's pictures and its water sound, and writes them into a folder together with a
 * list of the files written. The pictures are gathered in memory as names with images, once at the
 * scale in force and once at scale 2, then turned into BMP bytes and saved one by one.
 * WriteDataFiles depends on the order of its steps: the earlier list is read before it is
 * replaced, and stale files go only after the new ones are saved. The first failure to write or
 * remove a file ends the run with its reason in `error`.
 */
#include "data_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QBuffer>
#include <QDir>
#include <QFile>

#include "art_kit.h"
#include "backgrounds.h"
#include "file_writing.h"
#include "game/data_files.h"
#include "pictures.h"
#include "pipe_look.h"
#include "water_sound.h"
#include "written_list.h"

namespace dromly::art {

namespace {

QString Name(std::string_view file) {
    return QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

// The ids that break give a null image; the sheets are drawn from a look in AllPictures instead.
// Leaving out a default lets a compiler warn when a new id has no case.
QImage FixedPictureArt(PictureId picture) {
    switch (picture) {
        case PictureId::StageBadge2: return StageBadge(2);
        case PictureId::StageBadge3: return StageBadge(3);
        case PictureId::ScoreDigits: return DigitStrip(false);
        case PictureId::NegativeScoreDigits: return DigitStrip(true);
        case PictureId::ObstacleImage: return ObstaclePicture();
        case PictureId::ClownStrip: return ClownStrip();
        case PictureId::DogStrip: return DogStrip();
        case PictureId::CelebrationBackdrop: return CelebrationBackdrop();
        case PictureId::BackBuffer:
        case PictureId::PipeSheet:
        case PictureId::FixedPipeSheet:
        case PictureId::SourceSheet: break;  // the looks' pictures
    }
    return {};
}

}  // namespace

// In the order of the list of data files.
std::vector<NamedPicture> AllPictures() {
    std::vector<NamedPicture> all;
    for (const BackgroundTheme& theme : BackgroundThemes()) {
        all.push_back({theme.file, Background(theme)});
    }
    for (const PipeSet& set : PipeSets()) {
        all.push_back({Name(set.files.pipeSheet), PlayerSheet(*set.look)});
        all.push_back({Name(set.files.sourceSheet), SourceSheet(*set.look)});
        all.push_back({Name(set.files.fixedPipeSheet), FixedSheet(*set.look)});
    }
    for (const FixedPicture& fixed : kFixedPictures) {
        all.push_back({Name(fixed.file), FixedPictureArt(fixed.picture)});
    }
    all.push_back({Name(kClearedPictureFile), ClearedPicture()});
    all.push_back({Name(kGameOverPictureFile), GameOverPicture()});
    // The English versions, in the order of the list of data files.
    for (const BackgroundTheme& theme : BackgroundThemes()) {
        all.push_back(
            {Name(EnglishName(theme.file.toStdString())), Background(theme, Words::English)});
    }
    all.push_back({Name(EnglishName(kClearedPictureFile)), ClearedPicture(Words::English)});
    all.push_back({Name(EnglishName(kGameOverPictureFile)), GameOverPicture(Words::English)});
    // Of the fixed pictures only the backdrop is drawn again: the strips serve both languages, as
    // the headline lies clear of the animals.
    all.push_back({Name(EnglishName(FixedPictureFile(PictureId::CelebrationBackdrop))),
                   CelebrationBackdrop(Words::English)});
    return all;
}

std::vector<NamedPicture> AllDoubleSizePictures() {
    // This has to be a named object made before the call below; an unnamed one would be gone
    // before AllPictures draws.
    const ScaledDrawing doubled(2);
    std::vector<NamedPicture> all = AllPictures();
    for (NamedPicture& picture : all) {
        picture.file = QString::fromStdString(DoubleSizeName(picture.file.toStdString()));
    }
    return all;
}

QByteArray AsBmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

namespace {

bool Save(const QDir& out, const QString& file, const QByteArray& bytes, QString& error) {
    std::string failure;
    if (WriteWholeFile(QFile::encodeName(out.filePath(file)).toStdString(),
                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                       failure))
        return true;
    error = QString::fromLocal8Bit(failure);
    return false;
}

// What the list left by an earlier run names; nothing without one.
std::vector<std::string> ListedBefore(const std::string& folder) {
    // A missing list leaves nothing to read, so the two iterators are equal at once and an empty
    // string is parsed.
    std::ifstream list(PathInFolder(folder, kWrittenList), std::ios::binary);
    return ReadWrittenList(
        std::string(std::istreambuf_iterator<char>(list), std::istreambuf_iterator<char>()));
}

bool SaveWrittenList(const QDir& out, const std::vector<std::string>& names, QString& error) {
    return Save(out, kWrittenList, QByteArray::fromStdString(WrittenListText(names)), error);
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Removes the files an earlier run wrote that this one no longer writes:
// only plain files, and only those the list names.
bool RemoveStale(const std::string& folder, const std::vector<std::string>& before,
                 const std::vector<std::string>& now, QString& error) {
    for (const std::string& name : before) {
        const std::string path = PathInFolder(folder, name);
        // symlink_status looks at the link itself, so a link to a plain file is left alone. A file
        // already gone is passed over too, and the error code keeps a failed look-up from
        // throwing.
        std::error_code unknown;
        if (Contains(now, name) ||
            !std::filesystem::is_regular_file(std::filesystem::symlink_status(path, unknown)))
            continue;
        std::string failure;
        if (!RemoveFile(path, failure)) {
            error = QString::fromLocal8Bit(failure);
            return false;
        }
    }
    return true;
}

}  // namespace

bool WriteDataFiles(const QString& dir, QString& error) {
    const std::string folder = QFile::encodeName(dir).toStdString();
    std::string failure;
    if (!MakeFolder(folder, failure)) {
        error = QString::fromLocal8Bit(failure);
        return false;
    }
    const QDir out(dir);
    const std::vector<std::string> before = ListedBefore(folder);
    // These names have to match what is saved below, since they decide what RemoveStale spares: a
    // file written but not named here would be deleted again if the earlier list had it.
    const std::vector<std::string> now = WrittenFileNames();
    // Until this run is done, the list holds what either run wrote, so a run
    // cut short leaves no file behind that a later run would not know.
    std::vector<std::string> either = before;
    for (const std::string& name : now)
        if (!Contains(either, name)) either.push_back(name);
    if (!SaveWrittenList(out, either, error)) return false;
    // Both sets are drawn in full before the first picture is saved, so all their images are in
    // memory together.
    for (const auto& pictures : {AllPictures(), AllDoubleSizePictures()}) {
        for (const NamedPicture& picture : pictures) {
            if (!Save(out, picture.file, AsBmp(picture.image), error)) return false;
        }
    }
    if (!Save(out, Name(kWaterSoundFile), WaveFile(WaterLoop(), kWaterRate), error)) return false;
    // With a and b listed before and a and c written now, the list has held a, b and c until here;
    // b is removed and the list becomes a and c. If the removal fails, the shorter list is not
    // saved, so the next run still knows b and tries again.
    return RemoveStale(folder, before, now, error) && SaveWrittenList(out, now, error);
}

}  // namespace dromly::art
