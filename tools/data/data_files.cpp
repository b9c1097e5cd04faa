#include "data_files.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>

#include "art_kit.h"
#include "backgrounds.h"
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

// Written whole under a temporary name, so a half-written file never stands
// under the game's name.
bool Save(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray AsBmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

}  // namespace

bool WriteDataFiles(const QString& dir, QString& error) {
    if (!QDir().mkpath(dir)) {
        error = dir;
        return false;
    }
    const QDir out(dir);
    for (const auto& pictures : {AllPictures(), AllDoubleSizePictures()}) {
        for (const NamedPicture& picture : pictures) {
            if (!Save(out.filePath(picture.file), AsBmp(picture.image))) {
                error = out.filePath(picture.file);
                return false;
            }
        }
    }
    const QString sound = out.filePath(Name(kWaterSoundFile));
    if (!Save(sound, WaveFile(WaterLoop(), kWaterRate))) {
        error = sound;
        return false;
    }
    return true;
}

}  // namespace dromly::art
