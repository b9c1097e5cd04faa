// Starts a program on the X display and measures the time from its exec to
// the map of its main window, found by its title, and to the first paint
// of that window: the moment a row across the middle of the window shows
// what the reference picture holds at that row (the board's background).
// The row is read every millisecond. The program is left running.
//
// usage: dromly-first-paint TITLE REFERENCE PROGRAM [ARGS...]
//   REFERENCE: a picture file, or #RRGGBB for a window of one colour
// prints: pid=N, window=ID, map_ms=T, paint_ms=T
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <unistd.h>

#include <QColor>
#include <QImage>

#include "window_grab.h"

#include <X11/Xlib.h>  // last: its macros clash with the toolkit's headers

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kGiveUpMs = 20000;
constexpr double kMatchingShare = 0.99;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string WindowTitle(Display* display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &left, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
    }
    if (data) XFree(data);
    return title;
}

// Share of the row's pixels that equal the reference picture's.
double MatchingShare(const QImage& row, const QImage& reference, int y) {
    if (row.isNull() || y >= reference.height()) return 0;
    const int width = std::min(row.width(), reference.width());
    int same = 0;
    for (int x = 0; x < width; ++x)
        same += (row.pixel(x, 0) & 0xffffff) == (reference.pixel(x, y) & 0xffffff);
    return static_cast<double>(same) / width;
}

QImage ReferencePicture(const QString& reference) {
    if (reference.startsWith(QLatin1Char('#'))) {
        const QColor colour(reference);
        if (!colour.isValid()) return {};
        QImage plain(4096, 4096, QImage::Format_RGB32);
        plain.fill(colour);
        return plain;
    }
    return QImage(reference).convertToFormat(QImage::Format_RGB32);
}

// Spawned, not forked: a fork copies the probe's own page tables first (the
// reference picture of a plain colour alone is 64 MB), and that time would
// count as the program's.
pid_t Launch(char** argv) {
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
    if (error != 0) {
        std::fprintf(stderr, "%s: %s\n", argv[0], std::strerror(error));
        return -1;
    }
    return pid;
}

// Waits for a top-level window whose title holds `title` to be mapped.
Window AwaitMap(Display* display, const char* title, Clock::time_point start) {
    const Window root = DefaultRootWindow(display);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (MsSince(start) < kGiveUpMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.event != root) continue;
            if (WindowTitle(display, event.xmap.window).find(title) != std::string::npos)
                return event.xmap.window;
        }
        poll(&connection, 1, 1);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE REFERENCE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const QImage reference = ReferencePicture(QString::fromLocal8Bit(argv[2]));
    Display* display = XOpenDisplay(nullptr);
    if (reference.isNull() || !display) {
        std::fprintf(stderr, "no reference picture or no display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = Launch(argv + 3);
    if (pid < 0) return 1;
    std::printf("pid=%d\n", pid);
    std::fflush(stdout);

    const Window window = AwaitMap(display, argv[1], start);
    if (!window) {
        std::fprintf(stderr, "no window titled %s\n", argv[1]);
        return 1;
    }
    const double mapped = MsSince(start);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    const int y = attributes.height / 2;
    const QRect row(0, y, attributes.width, 1);
    while (MatchingShare(dromly::desktop::GrabWindow(display, window, row), reference, y) <
           kMatchingShare) {
        if (MsSince(start) > kGiveUpMs) {
            std::fprintf(stderr, "the window never showed the reference picture\n");
            return 1;
        }
        usleep(1000);
    }
    std::printf("window=%lu\nmap_ms=%.1f\npaint_ms=%.1f\n", window, mapped, MsSince(start));
    return 0;
}
