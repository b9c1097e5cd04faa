// The celebration window: the clown's and the dog's frames as it shows them,
// its close box, and a second celebration in the same run.
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "side_fixture.h"

namespace dromly::test {
namespace {

constexpr QPoint kInClown{150, 150};  // inside columns 130..174, rows 115..201
constexpr QPoint kInDog{290, 260};    // inside columns 260..323, rows 225..294
constexpr QPoint kPlainBackdrop{20, 20};

class CelebrationWindow : public testing::Test {
protected:
    // The end of a game that clears the third stage.
    void Celebrate() {
        Game& game = w.form1.game();
        game.Stage = 3;
        game.TargetScore = 2000;
        game.Score = 2001;
        game.EndGame();
    }
    QRgb Shown(QPoint at) { return ShownPixel(w.form4, at.x(), at.y()); }
    QRgb Face() { return w.form4.palette().color(QPalette::Window).rgb(); }
    void ClownTick() { w.form1.game().Timer3Timer(); }
    void DogTick() { w.form1.game().Timer4Timer(); }

    SideWindows w;
};

TEST_F(CelebrationWindow, IsAFixedDialogAboveTheMainWindow) {
    TForm4& f = w.form4;
    EXPECT_EQ(f.windowTitle().toStdString(), "３段階突破　　あんたはえらーい！！");
    EXPECT_TRUE(f.isWindow());
    EXPECT_EQ(f.minimumSize(), QSize(382, 311));
    EXPECT_EQ(f.maximumSize(), QSize(382, 311));
    EXPECT_TRUE(f.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(f.isVisible());
}

TEST_F(CelebrationWindow, ShowsOnlyItsFaceUntilTheFirstTick) {
    Celebrate();
    EXPECT_TRUE(w.form4.isVisible());
    EXPECT_TRUE(w.form1.Timer3.isActive());
    EXPECT_TRUE(w.form1.Timer4.isActive());
    for (QPoint at : {kInClown, kInDog, kPlainBackdrop}) EXPECT_EQ(Shown(at), Face());
}

// Eight clown ticks and four dog ticks, interleaved; every paint shows the
// backdrop as last composed, with both animals' latest frames.
TEST_F(CelebrationWindow, FramesFollowInTurnAndWrapAround) {
    Celebrate();
    for (int tick = 0; tick < 8; ++tick) {
        ClownTick();
        EXPECT_EQ(Shown(kInClown), ClownFrameColour(tick % 7)) << "clown tick " << tick + 1;
        if (tick < 4) {
            DogTick();
            EXPECT_EQ(Shown(kInDog), DogFrameColour(tick % 3)) << "dog tick " << tick + 1;
        }
        EXPECT_EQ(Shown(kInClown), ClownFrameColour(tick % 7)) << "the dog's tick kept the clown";
    }
    EXPECT_EQ(Shown(kPlainBackdrop), ColourOfFile("endorg.bmp"));
    // The backdrop is 380 × 310; the client area's last two columns and last row show the face.
    EXPECT_EQ(Shown({380, 100}), Face());
    EXPECT_EQ(Shown({100, 310}), Face());
}

TEST_F(CelebrationWindow, ClosingStopsBothAndASecondCelebrationGoesOn) {
    Celebrate();
    for (int tick = 0; tick < 8; ++tick) ClownTick();  // last shown: clown frame 0
    for (int tick = 0; tick < 4; ++tick) DogTick();    // last shown: dog frame 0
    w.form4.close();
    EXPECT_FALSE(w.form4.isVisible());
    EXPECT_FALSE(w.form1.Timer3.isActive());
    EXPECT_FALSE(w.form1.Timer4.isActive());
    EXPECT_TRUE(w.form1.isVisible());

    QTest::mouseClick(w.form1.Button1, Qt::LeftButton);  // the Start between two celebrations
    Celebrate();
    EXPECT_TRUE(w.form4.isVisible());
    EXPECT_EQ(Shown(kInClown), Face());
    ClownTick();
    DogTick();
    EXPECT_EQ(Shown(kInClown), ClownFrameColour(1));
    EXPECT_EQ(Shown(kInDog), DogFrameColour(1));
}

TEST_F(CelebrationWindow, StartClosesItAndStopsBoth) {
    Celebrate();
    ClownTick();
    QTest::mouseClick(w.form1.Button1, Qt::LeftButton);
    EXPECT_FALSE(w.form4.isVisible());
    EXPECT_FALSE(w.form1.Timer3.isActive());
    EXPECT_FALSE(w.form1.Timer4.isActive());
}

// The celebration's files are checked when the main window is made and read
// at its first frame: a file spoilt or gone in between is reported then, by
// name, as the window's creation would have reported it, once; the
// celebration goes on with that picture blank, and so does the game.
TEST_F(CelebrationWindow, AFileSpoiltSinceTheStartIsReportedAtTheFirstFrame) {
    ASSERT_TRUE(w.reporter.reports.isEmpty());
    w.folder.Remove("inu.bmp");
    w.folder.Write("endorg.bmp", QByteArray("not a picture"));
    RecordingReporter atCreation;
    const TForm1 madeNow(&atCreation);
    ASSERT_EQ(atCreation.reports.size(), 1);

    Celebrate();
    EXPECT_TRUE(w.reporter.reports.isEmpty()) << "reported before the first frame";
    ClownTick();
    ASSERT_EQ(w.reporter.reports.size(), 1);
    EXPECT_EQ(w.reporter.reports.front(), atCreation.reports.front());
    const QRgb blank = qRgb(255, 255, 255);
    EXPECT_EQ(Shown(kInClown), ClownFrameColour(0));
    EXPECT_EQ(Shown(kPlainBackdrop), blank);
    DogTick();
    EXPECT_EQ(Shown(kInDog), blank);
    for (int tick = 0; tick < 3; ++tick) {
        ClownTick();
        DogTick();
    }
    EXPECT_EQ(Shown(kInClown), ClownFrameColour(3));
    EXPECT_EQ(w.reporter.reports.size(), 1);
    EXPECT_TRUE(w.form1.Timer3.isActive());
    EXPECT_TRUE(w.form1.Timer4.isActive());

    QTest::mouseClick(w.form1.Button1, Qt::LeftButton);
    EXPECT_FALSE(w.form4.isVisible());
    EXPECT_TRUE(w.form1.Timer1.isActive()) << "the next game did not start";
    EXPECT_EQ(w.reporter.reports.size(), 1);
}

}  // namespace
}  // namespace dromly::test
