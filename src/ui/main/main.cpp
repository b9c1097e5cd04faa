// The program's start: the application, its four windows, the event loop.

#include <malloc.h>

#include <QApplication>
#include <QPixmapCache>

#include "app_title.h"
#include "platform/expected_scale.h"
#include "platform/japanese_fonts.h"
#include "platform/picture_file.h"
#include "platform/player_language.h"
#include "platform/start_up_reads.h"
#include "platform_choice.h"
#include "player_comforts.h"
#include "saved/comfort_store.h"
#include "text_locale.h"
#include "tform1.h"
#include "x_resources.h"

namespace {

// The language the player chose in "遊び方" last time, else the desktop's.
dromly::Language StartingLanguage() {
    switch (dromly::ComfortStore::ChosenLanguage()) {
        case dromly::LanguageChoice::Japanese: return dromly::Language::Japanese;
        case dromly::LanguageChoice::English: return dromly::Language::English;
        case dromly::LanguageChoice::Desktop: break;
    }
    return dromly::DesktopLanguage();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Every block of 128 KiB or more (the pictures) in a mapping of its own,
    // given back whole when freed. The C library would otherwise raise that
    // bound to the largest block freed so far, the background that each
    // Start reads anew, and serve the next ones from a heap that keeps them.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    dromly::ChoosePlatformFromEnvironment();
    // The language first: the pictures read below are named in it.
    dromly::UseLanguage(StartingLanguage());
    // The fonts' set-up and the pictures are read on a thread of their own
    // while the toolkit connects to the display, for the scale its screen is
    // expected to have.
    dromly::StartUpReads reads(
        dromly::StartUpReads::StartingLook(), [clues = dromly::ScaleCluesFromEnvironment()] {
            return dromly::ExpectedPictureScale(clues, &dromly::ReadXResources);
        });
    QApplication app(argc, argv);
    // Nothing kept in the toolkit's pixmap cache (the style's pictures of
    // the buttons): while it holds anything, its timer wakes the game every
    // 30 s to shrink it, for minutes after each repaint of a button. Those
    // few pictures are drawn anew instead.
    QPixmapCache::setCacheLimit(0);
    dromly::UseUtf8CharacterType();
    // Now that there is an application, its texts too.
    dromly::UseLanguage(dromly::CurrentLanguage());
    reads.SetScale(dromly::PictureScaleFor(app.devicePixelRatio()));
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
    form1.comforts().ShowHowToPlayOnFirstRun();
    return QApplication::exec();
}
