#include "data_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "art_kit.h"
#include "backgrounds.h"
#include "file_writing.h"
#include "game/data_files.h"
#include "pictures.h"
#include "pipe_look.h"
#include "water_sound.h"

namespace dromly::art {

namespace {

QString Name(std::string_view file) {
    return QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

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
    return all;
}

std::vector<NamedPicture> AllDoubleSizePictures() {
    const ScaledDrawing doubled(2);
    std::vector<NamedPicture> all = AllPictures();
    for (NamedPicture& picture : all) {
        picture.file = QString::fromStdString(DoubleSizeName(picture.file.toStdString()));
    }
    return all;
}

namespace {

QByteArray AsBmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

bool Save(const QDir& out, const QString& file, const QByteArray& bytes, QString& error) {
    std::string failure;
    if (WriteWholeFile(QFile::encodeName(out.filePath(file)).toStdString(),
                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                       failure))
        return true;
    error = QString::fromLocal8Bit(failure);
    return false;
}

// The names a list of written files holds. Only plain names of files in the
// folder itself count: a line naming anything elsewhere is passed over.
QStringList ReadWrittenList(const QDir& out) {
    QFile list(out.filePath(kWrittenList));
    QStringList names;
    if (!list.open(QIODevice::ReadOnly)) return names;
    for (const QByteArray& line : list.readAll().split('\n')) {
        const QString name = QFile::decodeName(line);
        if (!name.isEmpty() && !name.contains('/') && name != "." && name != ".." &&
            name != kWrittenList)
            names << name;
    }
    return names;
}

bool SaveWrittenList(const QDir& out, const QStringList& names, QString& error) {
    QByteArray text;
    for (const QString& name : names) text += QFile::encodeName(name) + '\n';
    return Save(out, kWrittenList, text, error);
}

// Removes the files an earlier run wrote that this one no longer writes:
// only plain files, and only those the list names.
bool RemoveStale(const QDir& out, const QStringList& before, const QStringList& now,
                 QString& error) {
    for (const QString& name : before) {
        const QFileInfo file(out.filePath(name));
        if (now.contains(name) || !file.isFile() || file.isSymLink()) continue;
        std::string failure;
        if (!RemoveFile(QFile::encodeName(file.filePath()).toStdString(), failure)) {
            error = QString::fromLocal8Bit(failure);
            return false;
        }
    }
    return true;
}

QStringList Names(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) list << QString::fromStdString(name);
    return list;
}

}  // namespace

bool WriteDataFiles(const QString& dir, QString& error) {
    std::string failure;
    if (!MakeFolder(QFile::encodeName(dir).toStdString(), failure)) {
        error = QString::fromLocal8Bit(failure);
        return false;
    }
    const QDir out(dir);
    const QStringList before = ReadWrittenList(out);
    const QStringList now = Names(WrittenFileNames());
    // Until this run is done, the list holds what either run wrote, so a run
    // cut short leaves no file behind that a later run would not know.
    QStringList either = before;
    for (const QString& name : now)
        if (!either.contains(name)) either << name;
    if (!SaveWrittenList(out, either, error)) return false;
    for (const auto& pictures : {AllPictures(), AllDoubleSizePictures()}) {
        for (const NamedPicture& picture : pictures) {
            if (!Save(out, picture.file, AsBmp(picture.image), error)) return false;
        }
    }
    if (!Save(out, Name(kWaterSoundFile), WaveFile(WaterLoop(), kWaterRate), error)) return false;
    return RemoveStale(out, before, now, error) && SaveWrittenList(out, now, error);
}

}  // namespace dromly::art
