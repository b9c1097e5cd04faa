#pragma once
// Reading the game's BMP pictures, with the checks the toolkit's own reader
// leaves out: a file whose pixel data is cut short would otherwise load as a
// full-size picture with black rows.

#include <QImage>
#include <QString>

namespace dromly {

struct BmpResult {
    QImage image;     // null when the file cannot be used
    QString problem;  // why not, in Japanese, for the player
};

BmpResult ReadBmpFile(const QString& path);

}  // namespace dromly
