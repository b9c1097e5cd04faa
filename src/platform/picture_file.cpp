/*
 * Finds the file for a picture in the game's language, takes it from the start-up reads when they
 * have it at this size and scale, and otherwise reads it from disk.
 */
#include "picture_file.h"

#include "game/data_files.h"
#include "player_language.h"
#include "start_up_reads.h"

namespace dromly {

QImage ReadPictureAtScale(const QString& file, PictureSize size, int scale, QString* problem) {
    if (scale == 2) {
        // The file itself decides whether the picture can be used at all, but
        // only its double copy's pixels are made.
        const BmpShape ordinary = ProbeBmpFile(file, size);
        // An empty size marks a failed check. Returning here keeps a good double copy from hiding
        // a bad ordinary file.
        if (ordinary.size.isEmpty()) {
            if (problem) *problem = ordinary.problem;
            return {};
        }
        BmpResult doubled = ReadBmpFile(QString::fromStdString(DoubleSizeName(file.toStdString())),
                                        {size.width * 2, size.height * 2});
        // An ordinary file of 100 × 50 needs a copy of exactly 200 × 100; otherwise the ordinary
        // file is read below, and `problem` says nothing of the copy.
        if (!doubled.image.isNull() && doubled.image.size() == ordinary.size * 2) {
            doubled.image.setDevicePixelRatio(2);
            return doubled.image;
        }
    }
    BmpResult ordinary = ReadBmpFile(file, size);
    if (ordinary.image.isNull() && problem) *problem = ordinary.problem;
    return ordinary.image;
}

QImage ReadPictureFile(const QString& picture, PictureSize size, int scale, QString* problem) {
    const QString file = PictureFileInLanguage(picture);
    if (StartUpReads* early = StartUpReads::Current()) {
        // An early read is final: even a null image is returned with its reason, without trying
        // the disk again.
        if (std::optional<PictureRead> read = early->Take(file, size, scale)) {
            if (problem) *problem = read->problem;
            return read->image;
        }
    }
    return ReadPictureAtScale(file, size, scale, problem);
}

QString ProbePictureFile(const QString& picture, PictureSize size) {
    return ProbeBmpFile(PictureFileInLanguage(picture), size).problem;
}

int PictureScaleFor(double devicePixelRatio) {
    return devicePixelRatio > 1 ? 2 : 1;
}

}  // namespace dromly
