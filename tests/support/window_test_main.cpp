// The start of every test program of the windows, as the game itself starts:
// an application object before any test runs, the Japanese fonts' stand-ins,
// the build's sound module, and user folders of each test's own. The
// platform is offscreen unless the test's environment names another (Xvfb,
// weston, a screen of another density).
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/japanese_fonts.h"
#include "platform/sound_module.h"
#include "private_user_folders.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dromly::InstallJapaneseFontSubstitutes();
    dromly::SoundModule::SetDefaultFile(QStringLiteral(DROMLY_SOUND_MODULE_FILE));
    testing::InitGoogleTest(&argc, argv);
    dromly::test::UsePrivateUserFolders();
    return RUN_ALL_TESTS();
}
