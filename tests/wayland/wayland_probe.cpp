// Run by under_weston.sh inside a headless weston: the four windows on the
// Wayland platform start, stay up, declare the main window as the side
// windows' parent, and the run ends cleanly when the main window is closed;
// the water's ticks copied straight into the window's buffer are what a
// repaint would have put there.
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "backing_store_image.h"
#include "closing_ends_the_run.h"
#include "side_fixture.h"
#include "ui/main/board_surface.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

TEST(UnderWeston, WaterTicksShownStraightAreWhatARepaintShows) {
    ASSERT_EQ(QGuiApplication::platformName().toStdString(), "wayland");
    SideWindows w;
    TForm1& form1 = w.form1;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
    QTest::mouseClick(form1.Button1, Qt::LeftButton);  // "開始"
    ASSERT_TRUE(form1.PaintBox1->isEnabled());
    QMetaObject::invokeMethod(&form1.Timer1, "timeout");
    form1.Timer2.setInterval(3'600'000);  // only the test's own ticks
    const int ratio = static_cast<int>(form1.devicePixelRatioF());
    std::string first;
    const auto differing = [&] {
        const QImage whole =
            form1.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return DifferingInStore(*form1.PaintBox1, whole, form1.PaintBox1->rect(), ratio, &first);
    };
    ASSERT_TRUE(WaitUntil([&] { return differing() == 0; }, 3000)) << "Start's repaint, " << first;

    const std::int64_t before = form1.PaintBox1->PixelsShownStraight();
    for (int tick = 0; tick < 40; ++tick) {
        QMetaObject::invokeMethod(&form1.Timer2, "timeout");
        QTest::qWait(tick % 2 ? 0 : 20);  // some ticks find the last buffer still held
    }
    EXPECT_GT(form1.PaintBox1->PixelsShownStraight(), before);
    EXPECT_EQ(differing(), 0) << "first at " << first;
}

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
