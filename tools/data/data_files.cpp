#include "data_files.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>

#include "art_kit.h"
#include "backgrounds.h"
#include "pictures.h"
#include "pipe_look.h"
#include "water_sound.h"

namespace dromly::art {

std::vector<NamedPicture> AllPictures() {
    std::vector<NamedPicture> all;
    for (const BackgroundTheme& theme : BackgroundThemes()) {
        all.push_back({theme.file, Background(theme)});
    }
    for (const PipeSet& set : PipeSets()) {
        all.push_back({"p" + set.suffix + ".bmp", PlayerSheet(*set.look)});
        all.push_back({"pt" + set.suffix + ".bmp", FixedSheet(*set.look)});
        all.push_back({"ps" + set.suffix + ".bmp", SourceSheet(*set.look)});
    }
    all.push_back({"kozi1.bmp", ObstaclePicture()});
    all.push_back({"lev-2.bmp", StageBadge(2)});
    all.push_back({"lev-3.bmp", StageBadge(3)});
    all.push_back({"as_dig_g.bmp", DigitStrip(false)});
    all.push_back({"as_dig.bmp", DigitStrip(true)});
    all.push_back({"ome.bmp", ClearedPicture()});
    all.push_back({"go.bmp", GameOverPicture()});
    all.push_back({"endorg.bmp", CelebrationBackdrop()});
    all.push_back({"piero.bmp", ClownStrip()});
    all.push_back({"inu.bmp", DogStrip()});
    return all;
}

QString DoubleSizeName(const QString& file) {
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

std::vector<NamedPicture> AllDoubleSizePictures() {
    const ScaledDrawing doubled(2);
    std::vector<NamedPicture> all = AllPictures();
    for (NamedPicture& picture : all) picture.file = DoubleSizeName(picture.file);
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
    if (!Save(out.filePath(kWaterSoundFile), WaveFile(WaterLoop(), kWaterRate))) {
        error = out.filePath(kWaterSoundFile);
        return false;
    }
    return true;
}

}  // namespace dromly::art
