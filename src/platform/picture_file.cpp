/*
 * Gives the image of a picture file for the screen's scale. ReadPictureFile uses what the start-up
 * reads hold for it, or else reads the ordinary file and lets PictureForScale choose between that
 * and the double-size copy.
 */
#include "picture_file.h"

#include "game/data_files.h"
#include "start_up_reads.h"

namespace dromly {

QImage PictureForScale(const QString& file, PictureSize size, BmpResult ordinary, int scale,
                       QString* problem) {
    if (ordinary.image.isNull()) {
        if (problem) *problem = ordinary.problem;
        return {};
    }
    if (scale == 2) {
        BmpResult doubled = ReadBmpFile(QString::fromStdString(DoubleSizeName(file.toStdString())),
                                        {size.width * 2, size.height * 2});
        // For a 100 × 50 ordinary picture only a 200 × 100 copy passes; otherwise the ordinary
        // image is returned and `problem` stays untouched.
        if (!doubled.image.isNull() && doubled.image.size() == ordinary.image.size() * 2) {
            doubled.image.setDevicePixelRatio(2);
            return doubled.image;
        }
    }
    return ordinary.image;
}

QImage ReadPictureFile(const QString& file, PictureSize size, int scale, QString* problem) {
    if (StartUpReads* early = StartUpReads::Current()) {
        if (std::optional<PictureRead> read = early->Take(file, size, scale)) {
            if (problem) *problem = read->problem;
            return read->image;
        }
    }
    return PictureForScale(file, size, ReadBmpFile(file, size), scale, problem);
}

int PictureScaleFor(double devicePixelRatio) {
    return devicePixelRatio > 1 ? 2 : 1;
}

}  // namespace dromly
