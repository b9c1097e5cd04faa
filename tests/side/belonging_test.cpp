// The side windows belong to the main window, come to the front when shown,
// and take Enter on a focused button as Space.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "side_fixture.h"
#include "ui/side/radio_group.h"

namespace dromly::test {
namespace {

// Checks how the side windows relate to the main window as the window system sees it: whose
// transient child each is, which one is active after a button is pressed, and what Enter does to
// the focused widget. The fixture holds the main window and the side windows together, so a test
// can click in one and look at another. Activation arrives some time after the request, so those
// tests wait for it and need a platform that can make a window active.
class SideWindowBelonging : public testing::Test {
protected:
    SideWindows w;
};

TEST_F(SideWindowBelonging, EachSideWindowIsATransientChildOfTheMainWindow) {
    QWidget* const sides[] = {&w.form2, &w.form3, &w.form4};
    for (QWidget* side : sides) {
        side->show();
        // A widget has no window handle until its native window is made, which show sees to; the
        // next check would otherwise go through a null pointer.
        ASSERT_TRUE(side->windowHandle()) << side->metaObject()->className();
        EXPECT_EQ(side->windowHandle()->transientParent(), w.form1.windowHandle())
            << side->metaObject()->className();
        // The toolkit declares the parent to X only for dialog-type windows.
        EXPECT_EQ(side->windowType(), Qt::Dialog) << side->metaObject()->className();
        EXPECT_TRUE(side->windowFlags() & Qt::WindowStaysOnTopHint);
        side->hide();
    }
}

TEST_F(SideWindowBelonging, PressingSettingsAgainBringsTheDifficultyWindowToTheFront) {
    QTest::mouseClick(w.form1.Button2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form2));
    // The main window has to be in front again before the second press. If the difficulty window
    // were still active, the last check would pass without the press doing anything.
    w.form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form1));
    QTest::mouseClick(w.form1.Button2, Qt::LeftButton);
    EXPECT_TRUE(w.form2.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w.form2));
}

TEST_F(SideWindowBelonging, TheAppearanceWindowComesToTheFrontFromTheDifficultyWindow) {
    QTest::mouseClick(w.form1.Button2, Qt::LeftButton);
    QTest::mouseClick(w.form2.Button9, Qt::LeftButton);
    EXPECT_TRUE(w.form3.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w.form3));
}

// Enter and the keypad's Enter on the focused button act as a click, in every window.
TEST_F(SideWindowBelonging, EnterPressesTheFocusedButton) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Taken afresh for each key, since the OK buttons of the first turn have already raised
        // the count. Opening the window adds no beep, so the difference of 1 comes from its OK.
        const int beepsBefore = w.beeps;
        w.form1.Button2->setFocus();
        QTest::keyClick(w.form1.Button2, key);  // "設定"
        EXPECT_TRUE(w.form2.isVisible()) << key;

        w.form2.Button8->setFocus();
        QTest::keyClick(w.form2.Button8, key);  // "OK"
        EXPECT_FALSE(w.form2.isVisible()) << key;
        EXPECT_EQ(w.beeps, beepsBefore + 1) << key;

        w.form3.show();
        w.form3.Button2->setFocus();
        QTest::keyClick(w.form3.Button2, key);  // "OK"
        EXPECT_FALSE(w.form3.isVisible()) << key;

        w.form3.show();
        QRadioButton* second = w.form3.RadioGroup1->Item(1);
        second->setFocus();
        QTest::keyClick(second, key);
        EXPECT_EQ(w.form3.RadioGroup1->ItemIndex(), 1) << key;
        // Back to the first item, or the second key would find item 1 already selected and prove
        // nothing.
        w.form3.RadioGroup1->SetItemIndex(0);
        w.form3.hide();
    }
}

TEST_F(SideWindowBelonging, EnterOnADisabledButtonDoesNothing) {
    // The test is worth something only while the button is disabled, so it stops here otherwise.
    ASSERT_FALSE(w.form1.BitBtn1->isEnabled());
    // Score and queue are noted before the key is sent, so that any move it caused would show as a
    // difference.
    const int queueHead = w.form1.game().NextPieces[1];
    const int score = w.form1.game().Score;
    QTest::keyClick(w.form1.BitBtn1, Qt::Key_Return);
    EXPECT_EQ(w.form1.game().Score, score);
    EXPECT_EQ(w.form1.game().NextPieces[1], queueHead);
}

}  // namespace
}  // namespace dromly::test
