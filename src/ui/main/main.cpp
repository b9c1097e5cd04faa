// The program's start: the application, its four windows, the event loop.

#include <cmath>
#include <malloc.h>

#include <QApplication>

#include "app_title.h"
#include "large_uploads.h"
#include "platform/japanese_fonts.h"
#include "platform/picture_file.h"
#include "platform/start_up_reads.h"
#include "platform_choice.h"
#include "text_locale.h"
#include "tform1.h"

namespace {

// The bytes of the main window's whole picture at the screen's density.
std::size_t WholeWindowBytes(double ratio) {
    const auto side = [ratio](int pixels) {
        return static_cast<std::size_t>(std::ceil(pixels * ratio));
    };
    return side(dromly::TForm1::kClientWidth) * side(dromly::TForm1::kClientHeight) * 4;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Every block of 128 KiB or more (the pictures) in a mapping of its own,
    // given back whole when freed. The C library would otherwise raise that
    // bound to the largest block freed so far, the background that each
    // Start reads anew, and serve the next ones from a heap that keeps them.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Under X, every repaint through shared memory waits for the server's
    // completion event: two more wake-ups a water tick. The game's repaints
    // are a few kilobytes, cheaper sent plainly (at 50 ms: 200 wake-ups in
    // 10 s instead of 609, 0.6 % of a core instead of 1.1 %). A whole
    // window's picture still goes through shared memory (large_uploads.cpp).
    qputenv("QT_XCB_NO_MITSHM", "1");
    dromly::ChoosePlatformFromEnvironment();
    // The fonts' set-up and the pictures are read on a thread of their own
    // while the toolkit connects to the display.
    dromly::StartUpReads reads(dromly::StartUpReads::StartingLook());
    QApplication app(argc, argv);
    dromly::UseUtf8CharacterType();
    reads.SetScale(dromly::PictureScaleFor(app.devicePixelRatio()));
    if (auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>())
        dromly::PrepareLargeUploads(x11->connection(), WholeWindowBytes(app.devicePixelRatio()));
    QApplication::setApplicationName(dromly::kApplicationTitle);
    QGuiApplication::setDesktopFileName(dromly::kDesktopId);
    // The own faces after the thread's font set-up: the toolkit's font
    // database, which their registering fills, would otherwise do the same
    // set-up once more beside it.
    reads.AwaitFonts();
    dromly::InstallJapaneseFontSubstitutes();

    // The side windows are built when the game first shows them.
    dromly::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
