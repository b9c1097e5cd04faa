#pragma once
// Every file the game reads by name, and writing them out.

#include <vector>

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

// The name of a picture's copy of twice the resolution: "bord-5.bmp" gives
// "bord-5@2x.bmp", the name the game looks for on a dense screen.
QString DoubleSizeName(const QString& file);

// Every picture drawn again at twice the resolution, under those names.
std::vector<NamedPicture> AllDoubleSizePictures();

inline constexpr const char* kWaterSoundFile = "mizu2.wav";

// Writes every picture and its double copy as 24-bit BMPs and the water
// sound into `dir` (made if missing). On failure, `error` names what could not be written.
bool WriteDataFiles(const QString& dir, QString& error);

}  // namespace dromly::art
