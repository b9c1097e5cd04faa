// Widgets need an application object before any test runs.
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/japanese_fonts.h"
#include "platform/sound_module.h"
#include "private_user_folders.h"

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin while it is constructed.
    // A platform already set by the caller is kept, so the tests can also run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dromly::InstallJapaneseFontSubstitutes();
    dromly::SoundModule::SetDefaultFile(QStringLiteral(DROMLY_SOUND_MODULE_FILE));
    testing::InitGoogleTest(&argc, argv);
    dromly::test::UsePrivateUserFolders();
    return RUN_ALL_TESTS();
}
