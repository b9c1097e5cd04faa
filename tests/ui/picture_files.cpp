/*
 * Fills a temporary directory with plain-coloured BMP files and makes it the working directory, so
 * that code loading pictures by bare file name finds these. The colour comes from the picture's
 * index, which lets a test tell from one pixel which file was drawn. The earlier directory is
 * noted first and restored at the end.
 */
#include "picture_files.h"

#include <QFile>
#include <QImage>

#include "platform/picture_set.h"

namespace dromly::test {

// Index 7 gives (150, 130, 3), since 259 % 256 is 3. Red alone differs for every index and fits a
// byte up to index 12.
QRgb ColourOf(PictureId id) {
    const int i = static_cast<int>(id);
    return qRgb(20 * i + 10, 200 - 10 * i, (37 * i) % 256);
}

std::string DefaultFileOf(PictureId id) {
    switch (id) {
        case PictureId::BackBuffer: return "bord-5.bmp";
        case PictureId::StageBadge2: return "lev-2.bmp";
        case PictureId::StageBadge3: return "lev-3.bmp";
        case PictureId::PipeSheet: return "p.bmp";
        case PictureId::FixedPipeSheet: return "pt.bmp";
        case PictureId::SourceSheet: return "ps.bmp";
        case PictureId::ScoreDigits: return "as_dig_g.bmp";
        case PictureId::NegativeScoreDigits: return "as_dig.bmp";
        case PictureId::ObstacleImage: return "kozi1.bmp";
        case PictureId::ClownStrip: return "piero.bmp";
        case PictureId::DogStrip: return "inu.bmp";
        case PictureId::CelebrationBackdrop: return "endorg.bmp";
    }
    return {};
}

PictureFolder::PictureFolder() : previous_(QDir::currentPath()) {
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        const PictureSize size = ListedSize(id);
        QImage image(size.width, size.height, QImage::Format_RGB32);
        image.fill(ColourOf(id));
        image.save(Path(DefaultFileOf(id)), "BMP");
    }
    // These two have no PictureId, hence the separate loop. Their red is 0 while ColourOf never
    // goes below 10, so they match no other picture.
    for (const char* result : {"go.bmp", "ome.bmp"}) {
        QImage image(89, 56, QImage::Format_RGB32);
        image.fill(result[0] == 'g' ? qRgb(0, 0, 200) : qRgb(0, 200, 0));
        image.save(Path(result), "BMP");
    }
    QDir::setCurrent(dir_.path());
}

// The body runs before dir_ is destroyed, so the process has left the directory by the time it is
// deleted.
PictureFolder::~PictureFolder() { QDir::setCurrent(previous_); }

QString PictureFolder::Path(const std::string& file) const {
    return dir_.filePath(QString::fromStdString(file));
}

void PictureFolder::Remove(const std::string& file) const { QFile::remove(Path(file)); }

void PictureFolder::Write(const std::string& file, const QByteArray& bytes) const {
    QFile out(Path(file));
    // Truncating leaves no tail of the old picture behind shorter bytes.
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(bytes);
}

}  // namespace dromly::test
