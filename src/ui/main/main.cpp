// The program's start: the application, its four windows, the event loop.

#include <QApplication>

#include "app_title.h"
#include "platform/japanese_fonts.h"
#include "platform_choice.h"
#include "text_locale.h"
#include "tform1.h"

int main(int argc, char* argv[]) {
    // Under X, every repaint through shared memory waits for the server's
    // completion event: two more wake-ups a water tick. The game's repaints
    // are a few kilobytes, cheaper sent plainly (at 50 ms: 200 wake-ups in
    // 10 s instead of 609, 0.6 % of a core instead of 1.1 %).
    qputenv("QT_XCB_NO_MITSHM", "1");
    dromly::ChoosePlatformFromEnvironment();
    QApplication app(argc, argv);
    dromly::UseUtf8CharacterType();
    QApplication::setApplicationName(dromly::kApplicationTitle);
    QGuiApplication::setDesktopFileName(dromly::kDesktopId);
    dromly::InstallJapaneseFontSubstitutes();

    // The side windows are built when the game first shows them.
    dromly::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
