// The game's keys in its side windows: M and F1 act there as in the main
// window, and Esc closes each window as its own way of closing does.
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "side_fixture.h"
#include "ui/main/board_surface.h"
#include "ui/main/how_to_play.h"
#include "ui/main/player_comforts.h"

namespace dromly::test {
namespace {

constexpr QRect kMuteMark(690, 468, 28, 22);

QImage MarkShown(TForm1& form1) {
    return form1.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(kMuteMark);
}

TEST(SideWindowKeys, MuteAndHowToPlayActWhereverTheFocusIs) {
    SideWindows w;
    const QImage unmarked = MarkShown(w.form1);
    // Pressed on a button of each window, as the focus has it there.
    QWidget* const focused[] = {w.form2.Button8, w.form3.Button2, &w.form4};
    for (QWidget* widget : focused) {
        SCOPED_TRACE(widget->window()->windowTitle().toStdString());
        widget->window()->show();
        QTest::keyClick(widget, Qt::Key_M);
        EXPECT_TRUE(w.form1.comforts().Muted());
        EXPECT_NE(MarkShown(w.form1), unmarked) << "the mark shows on the main window";
        QTest::keyClick(widget, Qt::Key_M);
        EXPECT_FALSE(w.form1.comforts().Muted());
        EXPECT_EQ(MarkShown(w.form1), unmarked);
        widget->window()->hide();
    }
    QTest::keyClick(w.form2.Button1, Qt::Key_F1);
    ASSERT_NE(w.form1.comforts().HowToPlayWindow(), nullptr);
    EXPECT_TRUE(w.form1.comforts().HowToPlayWindow()->isVisible());
}

TEST(SideWindowKeys, EscClosesEachWindowAsItsOwnCloseDoes) {
    SideWindows w;
    // The difficulty window as its OK: it and the appearance window go, with a beep.
    w.form2.show();
    w.form3.show();
    QTest::keyClick(w.form2.Button3, Qt::Key_Escape);
    EXPECT_FALSE(w.form2.isVisible());
    EXPECT_FALSE(w.form3.isVisible());
    EXPECT_EQ(w.beeps, 1);
    // The appearance window as its OK.
    w.form3.show();
    QTest::keyClick(w.form3.Button1, Qt::Key_Escape);
    EXPECT_FALSE(w.form3.isVisible());
    EXPECT_EQ(w.beeps, 2);
    // The celebration as its close box: the animations stop.
    w.form4.show();
    w.form1.Timer3.start();
    w.form1.Timer4.start();
    QTest::keyClick(&w.form4, Qt::Key_Escape);
    EXPECT_FALSE(w.form4.isVisible());
    EXPECT_FALSE(w.form1.Timer3.isActive());
    EXPECT_FALSE(w.form1.Timer4.isActive());
    // And on the main window Esc does nothing at all.
    QTest::keyClick(w.form1.Button1, Qt::Key_Escape);
    EXPECT_TRUE(w.form1.isVisible());
}

}  // namespace
}  // namespace dromly::test
