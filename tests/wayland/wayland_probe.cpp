// Run by under_weston.sh inside a headless weston: the four windows on the
// Wayland platform start, stay up, declare the main window as the side
// windows' parent, and the run ends cleanly when the main window is closed.
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "closing_ends_the_run.h"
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
    EXPECT_TRUE(ClosingEndsTheRun(w.form1));
}

}  // namespace
}  // namespace dromly::test
