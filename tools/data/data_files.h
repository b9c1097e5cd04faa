#pragma once
// The pictures and the sound of every data file (game/data_files.h lists
// them), and writing them out.

#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>

namespace dromly::art {

struct NamedPicture {
    QString file;
    QImage image;
};

// Every picture, in the order a contact sheet shows them, at the drawing
// scale in force (see art_kit.h).
std::vector<NamedPicture> AllPictures();

// Every picture drawn again at twice the resolution, each under the name of
// its double copy.
std::vector<NamedPicture> AllDoubleSizePictures();

// The bytes of a BMP file of `image`: 24-bit for an opaque picture, as the
// game's data files are.
QByteArray AsBmp(const QImage& image);

// Writes every picture and its double copy as 24-bit BMPs and the water
// sound into `dir` (made if missing), each file whole or not at all, and
// removes the files an earlier run wrote there that are no longer written.
// On failure `error` says what could not be written and why.
bool WriteDataFiles(const QString& dir, QString& error);

}  // namespace dromly::art
