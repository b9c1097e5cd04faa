// Widgets need an application object before any test runs; the device pixel
// ratio comes from QT_SCALE_FACTOR, which the test's environment sets.
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/japanese_fonts.h"
#include "private_user_folders.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    dromly::InstallJapaneseFontSubstitutes();
    testing::InitGoogleTest(&argc, argv);
    dromly::test::UsePrivateUserFolders();
    return RUN_ALL_TESTS();
}
