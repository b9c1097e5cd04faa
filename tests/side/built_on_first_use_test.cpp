// A main window on its own builds no side window until the game shows one,
// and each window it builds then behaves as one built at start-up would.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "picture_folder.h"
#include "ui/main/tform1.h"
#include "ui/side/bar_shape.h"
#include "ui/side/radio_group.h"
#include "ui/side/tform2.h"
#include "ui/side/tform3.h"
#include "ui/side/tform4.h"

namespace dromly::test {
namespace {

// Starts with a main window alone and follows which side windows come into being as its buttons
// are pressed and its games end. The builtForm accessors give null for a window not yet built, so
// they can be asked without building it. Once a window exists, the tests use it through that
// pointer and check that it begins with the game's present settings and that later presses bring
// back the same one.
class SideWindowsBuiltOnFirstUse : public testing::Test {
protected:
    void SetUp() override {
        form1.show();
        // Each test begins after Timer2 has stopped. The wait ends after 2 seconds, and a failed
        // assertion in SetUp keeps the test's body from running.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form1.Timer2.isActive(); }, 2000));
    }
    // Hidden windows are counted too, so one built but never shown does not escape.
    int TopLevelWindows() const { return int(QApplication::topLevelWidgets().size()); }
    bool NoneBuilt() const {
        return !form1.builtForm2() && !form1.builtForm3() && !form1.builtForm4();
    }

    // The order of these members matters: form1 is given the reporter's address, so folder and
    // reporter are made before it and destroyed after it.
    PictureFolder folder;
    RecordingReporter reporter;
    TForm1 form1{&reporter};
};

// Start hides all three side windows: that must not build them.
TEST_F(SideWindowsBuiltOnFirstUse, StartingAndEndingGamesBuildsNone) {
    // The count also catches a top-level window that the three accessors know nothing of.
    const int windows = TopLevelWindows();
    EXPECT_TRUE(NoneBuilt());
    QTest::mouseClick(form1.Button1, Qt::LeftButton);
    form1.game().EndGame();
    EXPECT_TRUE(NoneBuilt());
    EXPECT_EQ(TopLevelWindows(), windows);
}

TEST_F(SideWindowsBuiltOnFirstUse, SettingsBuildsTheDifficultyWindowWithTheCurrentBars) {
    // Set while the difficulty window does not exist, so it cannot have been told of the change
    // and must take the value when it is built.
    form1.game().GameSettings.WaterInterval.Current = 50;
    QTest::mouseClick(form1.Button2, Qt::LeftButton);
    ASSERT_TRUE(form1.builtForm2());
    TForm2& form2 = *form1.builtForm2();
    EXPECT_TRUE(form2.isVisible());
    EXPECT_EQ(form2.Shape1->width(), 50);
    EXPECT_EQ(form2.Shape2->width(), 100);
    EXPECT_EQ(form2.Shape3->width(), 25);
    EXPECT_FALSE(form1.builtForm3()) << "OK hides the appearance window without building it";
    QTest::mouseClick(form2.Button8, Qt::LeftButton);
    EXPECT_FALSE(form2.isVisible());
    EXPECT_FALSE(form1.builtForm3());

    // Built once: the same window comes back.
    QTest::mouseClick(form1.Button2, Qt::LeftButton);
    // Comparing addresses shows it is the same object and not a second window that looks alike.
    EXPECT_EQ(form1.builtForm2(), &form2);
    EXPECT_TRUE(form2.isVisible());
}

TEST_F(SideWindowsBuiltOnFirstUse, TheAppearanceWindowStartsOnTheFirstItemsAndKeepsAChoice) {
    QTest::mouseClick(form1.Button2, Qt::LeftButton);
    QTest::mouseClick(form1.builtForm2()->Button9, Qt::LeftButton);
    ASSERT_TRUE(form1.builtForm3());
    TForm3& form3 = *form1.builtForm3();
    EXPECT_TRUE(form3.isVisible());
    EXPECT_EQ(form3.RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(form3.RadioGroup2->ItemIndex(), 0);
    // Changing the index from code has the same effect as a click: item 2 names p-5.bmp in the
    // game.
    form3.RadioGroup2->SetItemIndex(2);
    EXPECT_EQ(form1.game().Appearance.PipeSheetFile, "p-5.bmp");
    QTest::mouseClick(form3.Button2, Qt::LeftButton);

    QTest::mouseClick(form1.Button2, Qt::LeftButton);
    QTest::mouseClick(form1.builtForm2()->Button9, Qt::LeftButton);
    EXPECT_EQ(form1.builtForm3(), &form3);
    // The choice lives on in the hidden window; building it anew would have put the group back on
    // item 0.
    EXPECT_EQ(form3.RadioGroup2->ItemIndex(), 2);
    EXPECT_TRUE(reporter.reports.isEmpty());
}

TEST_F(SideWindowsBuiltOnFirstUse, ClearingTheThirdStageBuildsTheCelebration) {
    Game& game = form1.game();
    // The third stage with a score one above its target, so that EndGame finds the stage cleared.
    game.Stage = 3;
    game.TargetScore = 2000;
    game.Score = 2001;
    game.EndGame();
    ASSERT_TRUE(form1.builtForm4());
    TForm4& form4 = *form1.builtForm4();
    EXPECT_TRUE(form4.isVisible());
    EXPECT_TRUE(form1.Timer3.isActive());
    const QRgb face = form4.palette().color(QPalette::Window).rgb();
    // Before the first frame the window shows its plain background here. QColor::rgb gives full
    // alpha, so the pixel's alpha is set as well and colour alone is compared.
    EXPECT_EQ(form4.grab().toImage().pixel(150, 150) | 0xff000000u, face);
    // Called directly, so the test need not wait for Timer3 to fire.
    game.Timer3Timer();  // the clown's first frame, 0
    EXPECT_EQ(form4.grab().toImage().pixel(150, 150) | 0xff000000u, ClownFrameColour(0));
    EXPECT_FALSE(form1.builtForm2());
    EXPECT_FALSE(form1.builtForm3());
}

}  // namespace
}  // namespace dromly::test
