#pragma once
// The start-up work that needs no window, begun on a thread of its own at
// the top of main() while the toolkit connects to the display: loading the
// font configuration, which the first caption laid out would otherwise wait
// for, and reading the pictures of the look every run starts with. The
// window then takes each picture as read (ReadPictureFile does), with the
// same problems to report as when it reads them itself.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <QImage>
#include <QString>

#include "bmp_file.h"
#include "game/picture_sizes.h"

namespace dromly {

struct PictureRead {
    QImage image;     // null when the file cannot be used
    QString problem;  // why not
};

class StartUpReads {
public:
    struct File {
        QString name;
        PictureSize size;
    };

    // Begins at once with the font configuration, then `files`.
    explicit StartUpReads(std::vector<File> files);
    // Waits for the thread, which stops early if nobody told it the scale.
    ~StartUpReads();
    StartUpReads(const StartUpReads&) = delete;
    StartUpReads& operator=(const StartUpReads&) = delete;

    // The scale the pictures are held at, once the screen is known: at 2 the
    // double copies are read next. The first Take tells it too.
    void SetScale(int scale);
    // Returns once the font configuration is loaded.
    void AwaitFonts();
    // What reading `file`, made for `size`, gave at `scale`, waiting for it
    // if need be; once for each file. Nothing for a file not read here or
    // read for another scale: the caller then reads it itself.
    std::optional<PictureRead> Take(const QString& file, PictureSize size, int scale);

    // The reads ReadPictureFile takes from: the ones alive, if any.
    static StartUpReads* Current();
    // The main window's pictures in the look every run starts with.
    static std::vector<File> StartingLook();

private:
    struct Entry {
        File file;
        BmpResult ordinary;  // the worker's own until `done`
        PictureRead read;
        bool done = false;
        bool taken = false;
    };

    void Run();
    bool AwaitScale();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Entry> entries_;
    bool fontsReady_ = false;
    bool stopping_ = false;
    int scale_ = 0;  // 0 until told
    std::thread thread_;
};

}  // namespace dromly
