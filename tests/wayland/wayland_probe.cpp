// Run by under_weston.sh inside a headless weston: the four windows on the
// Wayland platform start, stay up, declare the main window as the side
// windows' parent, and the run ends cleanly when the main window is closed.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "platform/japanese_fonts.h"
#include "private_user_folders.h"
#include "side_fixture.h"

namespace dromly::test {
namespace {

TEST(UnderWeston, SideWindowsBelongToTheMainWindowAndCloseEndsTheRun) {
    ASSERT_EQ(QGuiApplication::platformName().toStdString(), "wayland");
    SideWindows w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form1));
    QTest::qWait(1000);  // stays up
    EXPECT_TRUE(w.form1.isVisible());

    QTest::mouseClick(w.form1.Button2, Qt::LeftButton);  // "設定"
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form2));
    QTest::mouseClick(w.form2.Button9, Qt::LeftButton);  // on to the appearance window
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form3));
    w.form4.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form4));
    for (QWidget* side : {static_cast<QWidget*>(&w.form2), static_cast<QWidget*>(&w.form3),
                          static_cast<QWidget*>(&w.form4)}) {
        EXPECT_EQ(side->windowHandle()->transientParent(), w.form1.windowHandle())
            << side->metaObject()->className();
    }
    QTest::qWait(300);  // the compositor has had every request

    bool closedInTime = true;
    QTimer::singleShot(50, &w.form1, &QWidget::close);
    QTimer::singleShot(5000, [&closedInTime] {
        closedInTime = false;
        QApplication::exit(1);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(closedInTime);
}

}  // namespace
}  // namespace dromly::test

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    dromly::InstallJapaneseFontSubstitutes();
    testing::InitGoogleTest(&argc, argv);
    dromly::test::UsePrivateUserFolders();
    return RUN_ALL_TESTS();
}
