#include "picture_folder.h"

#include <sys/stat.h>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace dromly::test {

namespace {

struct PlainFile {
    std::string name;
    int width, height;
};

const std::vector<PlainFile>& PlainFiles() {
    static const std::vector<PlainFile> files = {
        {"bord-1.bmp", 759, 494}, {"bord-2.bmp", 759, 494},  {"bord-3.bmp", 759, 494},
        {"bord-4.bmp", 759, 494}, {"bord-5.bmp", 759, 494},  {"p.bmp", 280, 40},
        {"p-2.bmp", 280, 40},     {"p-3.bmp", 280, 40},      {"p-4.bmp", 280, 40},
        {"p-5.bmp", 280, 40},     {"ps.bmp", 160, 40},       {"ps-2.bmp", 160, 40},
        {"ps-3.bmp", 160, 40},    {"ps-4.bmp", 160, 40},     {"ps-5.bmp", 160, 40},
        {"pt.bmp", 240, 40},      {"pt-2.bmp", 240, 40},     {"pt-3.bmp", 240, 40},
        {"pt-4.bmp", 240, 40},    {"pt-5.bmp", 240, 40},     {"lev-2.bmp", 25, 25},
        {"lev-3.bmp", 25, 25},    {"as_dig_g.bmp", 132, 20}, {"as_dig.bmp", 132, 20},
        {"kozi1.bmp", 40, 40},    {"endorg.bmp", 380, 310},  {"go.bmp", 89, 56},
        {"ome.bmp", 89, 56},
    };
    return files;
}

// Frames side by side, each its own colour.
QImage Strip(int frames, int frameWidth, int height, QRgb (*colour)(int)) {
    QImage strip(frames * frameWidth, height, QImage::Format_RGB32);
    for (int f = 0; f < frames; ++f)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < frameWidth; ++x) strip.setPixel(f * frameWidth + x, y, colour(f));
    return strip;
}

}  // namespace

QRgb ColourOfFile(const std::string& file) {
    const auto& files = PlainFiles();
    for (std::size_t i = 0; i < files.size(); ++i)
        if (files[i].name == file)
            return qRgb(static_cast<int>(8 * i + 10), 90, static_cast<int>(250 - 8 * i));
    ADD_FAILURE() << "no such file in the test folder: " << file;
    return qRgb(0, 0, 0);
}

QRgb ClownFrameColour(int frame) {
    return qRgb(230, 30 * frame + 5, 20);
}
QRgb DogFrameColour(int frame) {
    return qRgb(20, 230, 60 * frame + 5);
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
    for (const PlainFile& file : PlainFiles()) {
        QImage image(file.width, file.height, QImage::Format_RGB32);
        image.fill(ColourOfFile(file.name));
        image.save(Path(file.name), "BMP");
    }
    Strip(7, 45, 87, ClownFrameColour).save(Path("piero.bmp"), "BMP");
    Strip(3, 64, 70, DogFrameColour).save(Path("inu.bmp"), "BMP");
    QDir::setCurrent(dir_.path());
}

PictureFolder::~PictureFolder() {
    QDir::setCurrent(previous_);
}

QString PictureFolder::Path(const std::string& file) const {
    return dir_.filePath(QString::fromStdString(file));
}

void PictureFolder::Remove(const std::string& file) const {
    QFile::remove(Path(file));
}

void PictureFolder::Write(const std::string& file, const QByteArray& bytes) const {
    QFile out(Path(file));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ADD_FAILURE() << "cannot write " << file;
    out.write(bytes);
}

void PictureFolder::MakePipe(const std::string& file) const {
    Remove(file);
    if (::mkfifo(QFile::encodeName(Path(file)).constData(), 0600) != 0)
        ADD_FAILURE() << "cannot make a pipe " << file;
}

void PictureFolder::MakeLink(const std::string& file, const QString& target) const {
    Remove(file);
    if (!QFile::link(target, Path(file))) ADD_FAILURE() << "cannot link " << file;
}

void PictureFolder::MakeFolder(const std::string& file) const {
    Remove(file);
    if (!QDir(dir_.path()).mkdir(QString::fromStdString(file)))
        ADD_FAILURE() << "cannot make a folder " << file;
}

QWidget* NextTabStop(QWidget* from) {
    QWidget* next = from->nextInFocusChain();
    while (next != from && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
}

}  // namespace dromly::test
