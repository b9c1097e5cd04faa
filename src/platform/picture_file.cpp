#include "picture_file.h"

#include "bmp_file.h"
#include "game/data_files.h"

namespace dromly {

QImage ReadPictureFile(const QString& file, PictureSize size, int scale, QString* problem) {
    BmpResult ordinary = ReadBmpFile(file, size);
    if (ordinary.image.isNull()) {
        if (problem) *problem = ordinary.problem;
        return {};
    }
    if (scale == 2) {
        BmpResult doubled = ReadBmpFile(QString::fromStdString(DoubleSizeName(file.toStdString())),
                                        {size.width * 2, size.height * 2});
        if (!doubled.image.isNull() && doubled.image.size() == ordinary.image.size() * 2) {
            doubled.image.setDevicePixelRatio(2);
            return doubled.image;
        }
    }
    return ordinary.image;
}

int PictureScaleFor(double devicePixelRatio) {
    return devicePixelRatio > 1 ? 2 : 1;
}

}  // namespace dromly
