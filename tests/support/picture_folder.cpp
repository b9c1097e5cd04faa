/*
 * Writes a temporary folder of solid-colour BMP files and makes it the process's current folder
 * for as long as the object lives, so code that opens pictures by bare name finds these. A plain
 * file's colour comes from its place in one list that is built once; the constructor and the tests
 * both ask ColourOfFile, so they agree. The methods that spoil or replace a file go through Path,
 * which names it inside the temporary folder whatever the current folder is.
 */
#include "picture_folder.h"

#include <sys/stat.h>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include "game/celebration_strips.h"
#include "game/data_files.h"

namespace dromly::test {

namespace {

// Every picture but the two animation strips, which get a colour a frame.
const std::vector<DataFile>& PlainFiles() {
    static const std::vector<DataFile> plain = [] {
        std::vector<DataFile> files;
        for (const DataFile& file : DataFiles())
            if (file.IsPicture() && file.name != FixedPictureFile(PictureId::ClownStrip) &&
                file.name != FixedPictureFile(PictureId::DogStrip))
                files.push_back(file);
        return files;
    }();
    return plain;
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

// Spread over the reds and blues, however many files there are.
QRgb ColourOfFile(const std::string& file) {
    const auto& files = PlainFiles();
    // With 24 files the step is 10: red climbs from 10 to 240 while blue falls from 250 to 20.
    const int step = 240 / static_cast<int>(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        if (files[i].name == file)
            return qRgb(step * static_cast<int>(i) + 10, 90, 250 - step * static_cast<int>(i));
    // An unknown name fails the test, and the black returned matches no plain file, since those
    // all have a green of 90.
    ADD_FAILURE() << "no such file in the test folder: " << file;
    return qRgb(0, 0, 0);
}

QRgb ClownFrameColour(int frame) {
    // Only green changes: frame 0 has 5, frame 8 has 245, the last to fit in a byte. The dog's
    // frames vary in blue instead, so the two strips never share a colour.
    return qRgb(230, 30 * frame + 5, 20);
}
QRgb DogFrameColour(int frame) {
    return qRgb(20, 230, 60 * frame + 5);
}

std::string DefaultFileOf(PictureId id) {
    return std::string(StartingFile(id));
}

PictureFolder::PictureFolder() : previous_(QDir::currentPath()) {
    for (const DataFile& file : PlainFiles()) {
        const std::string name(file.name);
        QImage image(file.size.width, file.size.height, QImage::Format_RGB32);
        image.fill(ColourOfFile(name));
        image.save(Path(name), "BMP");
    }
    Strip(kClownAnimation.frames, kClownAnimation.width, kClownAnimation.height, ClownFrameColour)
        .save(Path(std::string(FixedPictureFile(PictureId::ClownStrip))), "BMP");
    Strip(kDogAnimation.frames, kDogAnimation.width, kDogAnimation.height, DogFrameColour)
        .save(Path(std::string(FixedPictureFile(PictureId::DogStrip))), "BMP");
    QDir::setCurrent(dir_.path());
}

PictureFolder::~PictureFolder() {
    // This runs before dir_ is destroyed, so the process has left the folder by the time it is
    // deleted.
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
    // mkfifo fails on a name that is already taken, so the picture has to go first; the link and
    // the folder need the same.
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
    // The focus chain is a ring, so the search ends at `from` itself when no other widget takes
    // Tab.
    QWidget* next = from->nextInFocusChain();
    while (next != from && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
}

}  // namespace dromly::test
