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

// Every picture, in the order a contact sheet shows them.
std::vector<NamedPicture> AllPictures();

inline constexpr const char* kWaterSoundFile = "mizu2.wav";

// Writes every picture as a 24-bit BMP and the water sound into `dir`
// (made if missing). On failure, `error` names what could not be written.
bool WriteDataFiles(const QString& dir, QString& error);

}  // namespace dromly::art
