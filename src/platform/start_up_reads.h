#pragma once
// The start-up work that needs no window, begun on a thread of its own at
// the top of main() while the toolkit connects to the display: loading the
// font configuration, which the first caption laid out would otherwise wait
// for, and reading the pictures of the look every run starts with, at the
// scale the screen is expected to have (each file or, on a dense screen, its
// double copy), so that the window waits for no picture it will not show.
// Should the screen turn out otherwise, what was read for the wrong scale is
// let go and read again for the right one. The window then takes each
// picture as read (ReadPictureFile does), with the same problems to report
// as when it reads them itself.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <QImage>
#include <QString>

#include "game/picture_sizes.h"

namespace dromly {

class IdleThread;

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

    // Begins at once with the font configuration, then asks `expectedScale`
    // (on the thread) for the scale to read `files` at; without it, or when
    // it says 0, the reads wait to be told.
    explicit StartUpReads(std::vector<File> files, std::function<int()> expectedScale = {});
    // Waits for the thread, which stops early if nobody told it the scale.
    ~StartUpReads();
    StartUpReads(const StartUpReads&) = delete;
    StartUpReads& operator=(const StartUpReads&) = delete;

    // The scale the pictures are held at, once the screen is known: what was
    // read for another one is read again. The first Take tells it too.
    void SetScale(int scale);
    // Returns once the font configuration is loaded.
    void AwaitFonts();
    // What reading `file`, made for `size`, gave at `scale`, waiting for it
    // if need be; once for each file. Nothing for a file not read here or
    // read for another scale: the caller then reads it itself.
    std::optional<PictureRead> Take(const QString& file, PictureSize size, int scale);

    // Whether every file not yet taken has been read at `scale`.
    bool AllReadAt(int scale);

    // The reads ReadPictureFile takes from: the ones alive, if any.
    static StartUpReads* Current();
    // The main window's pictures in the look every run starts with, in the
    // language the game speaks (player_language.h), but for the celebration's,
    // which the window only checks until they are shown.
    static std::vector<File> StartingLook();

private:
    struct Entry {
        File file;
        PictureRead read;
        int readAt = 0;  // the scale `read` was read at; 0 while not read
        bool taken = false;
    };

    void Run();
    // The next file to read and the scale to read it at, once there is one;
    // null when all is read at the scale told, or the reads stop.
    Entry* AwaitWork(int expected, int* scale);

    std::function<int()> expectedScale_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Entry> entries_;
    bool fontsReady_ = false;
    bool stopping_ = false;
    int scale_ = 0;  // 0 until told
    std::unique_ptr<IdleThread> thread_;
};

}  // namespace dromly
