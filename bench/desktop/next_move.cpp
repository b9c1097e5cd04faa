// One move of a player who lays a long path for the water, read from the
// main window as it shows now: prints "press X Y", "skip X Y" (window
// coordinates to click), "done TICKS" or "stuck TICKS".
//
// usage: dromly-next-move WINDOW DATA_DIR GOAL_TICKS

#include <cstdio>
#include <cstdlib>

#include "board_reading.h"
#include "game/geometry.h"
#include "game/panel_places.h"
#include "path_plan.h"
#include "window_grab.h"

#include <X11/Xlib.h>  // last: its macros clash with the toolkit's headers

namespace {

constexpr int kWindowWidth = 759, kWindowHeight = 495;
// The middle of the skip button.
constexpr int kSkipX = (dromly::kSkipButtonPlace.left + dromly::kSkipButtonPlace.right) / 2;
constexpr int kSkipY = (dromly::kSkipButtonPlace.top + dromly::kSkipButtonPlace.bottom) / 2;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WINDOW DATA_DIR GOAL_TICKS\n", argv[0]);
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int goal = std::atoi(argv[3]);
    dromly::desktop::PieceLooks looks;
    Display* display = XOpenDisplay(nullptr);
    if (!display || !looks.Load(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "no display, or the piece pictures are missing\n");
        return 2;
    }
    const QImage shot =
        dromly::desktop::GrabWindow(display, window, QRect(0, 0, kWindowWidth, kWindowHeight));
    if (shot.isNull()) {
        std::fprintf(stderr, "the window cannot be read\n");
        return 1;
    }
    const dromly::desktop::Move move = dromly::desktop::NextMove(looks.Read(shot), goal);
    switch (move.kind) {
        case dromly::desktop::Move::Press:
            std::printf("press %d %d\n", dromly::CellX(move.cell) + dromly::kCellSize / 2,
                        dromly::CellY(move.cell) + dromly::kCellSize / 2);
            break;
        case dromly::desktop::Move::Skip: std::printf("skip %d %d\n", kSkipX, kSkipY); break;
        case dromly::desktop::Move::Done: std::printf("done %d\n", move.ticks); break;
        case dromly::desktop::Move::Stuck: std::printf("stuck %d\n", move.ticks); break;
    }
    return 0;
}
