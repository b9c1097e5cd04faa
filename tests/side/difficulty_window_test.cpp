// The difficulty window, driven through its buttons and the main window's.
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "drawn_face.h"
#include "side_fixture.h"
#include "ui/side/bar_shape.h"

namespace dromly::test {
namespace {

// Each test clicks real buttons with the mouse, then reads the result in three places: the game's
// settings, the widths of the bars and the beep count. The settings belong to the game inside the
// main window, so the tests can compare what the difficulty window changes with what Start later
// hands to the timers. A new fixture is built for each test, so values begin at the defaults and
// beeps at zero.
class DifficultyWindow : public testing::Test {
protected:
    GameSettingsT& settings() { return w.form1.game().GameSettings; }
    // The click is delivered before mouseClick returns, so a caller can check values and widths
    // straight after it without running the event loop.
    void Press(QPushButton* button, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::mouseClick(button, Qt::LeftButton);
    }
    void OpenFromMainWindow() { Press(w.form1.Button2); }
    // A bar is 100 pixels wide at full length, and its width is the setting's share of its range,
    // rounded down. The interval's bar runs backwards, because a shorter interval gives a longer
    // bar: 110 in 50..200 gives (200 - 110) * 100 / 150 = 60. For the score, 2000 in 600..6000
    // gives 1400 * 100 / 5400 = 25.9, shown as 25.
    void ExpectShown(int delay, int interval, int score, int delayBar, int intervalBar,
                     int scoreBar) {
        EXPECT_EQ(settings().StartDelay.Current, delay);
        EXPECT_EQ(settings().WaterInterval.Current, interval);
        EXPECT_EQ(settings().AdvanceScore.Current, score);
        EXPECT_EQ(w.form2.Shape1->width(), delayBar);
        EXPECT_EQ(w.form2.Shape2->width(), intervalBar);
        EXPECT_EQ(w.form2.Shape3->width(), scoreBar);
    }

    SideWindows w;
};

TEST_F(DifficultyWindow, IsLaidOutAsDesigned) {
    TForm2& f = w.form2;
    EXPECT_EQ(f.windowTitle().toStdString(), "難易度設定");
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.isWindow());
    EXPECT_EQ(f.size(), QSize(295, 215));
    EXPECT_FALSE(f.isVisible());

    // Image1 and the six step buttons have an empty caption, so a failed geometry check on one of
    // them prints no name.
    struct Control {
        QWidget* widget;
        QRect place;
        const char* caption;
    };
    const Control controls[] = {
        {f.Image1, {0, 0, 294, 217}, ""},
        {f.Button1, {150, 20, 11, 13}, ""},
        {f.Button2, {266, 20, 11, 13}, ""},
        {f.Button3, {150, 55, 11, 13}, ""},
        {f.Button4, {266, 55, 11, 13}, ""},
        {f.Button5, {150, 90, 11, 13}, ""},
        {f.Button6, {266, 90, 11, 13}, ""},
        {f.Button7, {45, 128, 60, 25}, "初期値"},
        {f.Button8, {184, 128, 60, 25}, "OK"},
        {f.Button9, {60, 178, 170, 28}, "背景とパイプの設定"},
    };
    for (const Control& c : controls) {
        EXPECT_EQ(c.widget->geometry(), c.place) << c.caption;
        // The cast gives null for Image1, which is a label, so only its geometry is compared here.
        if (auto* button = qobject_cast<QPushButton*>(c.widget)) {
            EXPECT_EQ(button->text().toStdString(), c.caption);
        }
    }
    EXPECT_EQ(f.Image1->pixmap().size(), QSize(294, 216));
    // QFontInfo tells which face was really matched, not the one requested, so the expected name
    // goes through DrawnFace too.
    EXPECT_EQ(QFontInfo(f.Button7->font()).family().toStdString(), DrawnFace("IPAPGothic"));
    EXPECT_EQ(QFontInfo(f.Button8->font()).family().toStdString(), DrawnFace("IPAPMincho"));
    EXPECT_EQ(QFontInfo(f.Button9->font()).family().toStdString(), DrawnFace("IPAPMincho"));
    for (QPushButton* b : {f.Button7, f.Button8, f.Button9}) EXPECT_TRUE(b->font().bold());
    EXPECT_EQ(QFontInfo(f.font()).family().toStdString(), DrawnFace("IPAPGothic"));

    QPushButton* const order[] = {f.Button1, f.Button2, f.Button3, f.Button4, f.Button5,
                                  f.Button6, f.Button7, f.Button8, f.Button9};
    // Eight neighbouring pairs are compared; where Tab goes after Button9 is left open.
    for (int i = 1; i < 9; ++i)
        EXPECT_EQ(NextTabStop(order[i - 1]), order[i]) << "after Button" << i;
    // The bars start two pixels right of the left step buttons, which end at column 160. A full
    // bar of 100 covers columns 163 to 262 and stays clear of the right buttons at 266.
    EXPECT_EQ(f.Shape1->pos(), QPoint(163, 22));
    EXPECT_EQ(f.Shape2->pos(), QPoint(163, 57));
    EXPECT_EQ(f.Shape3->pos(), QPoint(163, 92));
}

TEST_F(DifficultyWindow, OpensFromTheMainWindowWithTheDefaultBars) {
    OpenFromMainWindow();
    EXPECT_TRUE(w.form2.isVisible());
    ExpectShown(10000, 110, 2000, 50, 60, 25);
    EXPECT_EQ(w.beeps, 0);
}

// The bars as the window paints them: blue, yellow and red inside a black
// outline, from the slot's left end; the white slot beyond.
TEST_F(DifficultyWindow, PaintsEachBarToItsWidthInsideTheSlot) {
    OpenFromMainWindow();
    // One grab serves all three bars, since nothing changes between the checks.
    const QImage shown = w.form2.grab().toImage();
    const struct {
        int top, width;
        QRgb fill;
    } bars[] = {{22, 50, qRgb(0, 0, 255)}, {57, 60, qRgb(255, 255, 0)}, {92, 25, qRgb(255, 0, 0)}};
    for (const auto& bar : bars) {
        const int middle = bar.top + 4;
        EXPECT_EQ(shown.pixel(163, middle), qRgb(0, 0, 0))
            << "left outline of the bar at row " << bar.top;
        EXPECT_EQ(shown.pixel(164, middle), bar.fill) << bar.top;
        // The last column inside the outline: for the first bar 163 + 50 - 2 = 211, with the
        // outline at 212 and the white slot from 213.
        EXPECT_EQ(shown.pixel(163 + bar.width - 2, middle), bar.fill) << bar.top;
        EXPECT_EQ(shown.pixel(163 + bar.width - 1, middle), qRgb(0, 0, 0))
            << "right outline at row " << bar.top;
        EXPECT_EQ(shown.pixel(163 + bar.width, middle), qRgb(255, 255, 255))
            << "slot after the bar " << bar.top;
        EXPECT_EQ(shown.pixel(162, middle), qRgb(0, 0, 0)) << "slot outline " << bar.top;
    }
    Press(w.form2.Button1, 5);  // a bar of width 0 shows only the slot
    // The earlier image is out of date after the presses, so this grabs the window again.
    EXPECT_EQ(ShownPixel(w.form2, 163, 26), qRgb(255, 255, 255));
}

// Buttons, settings and bars are held as pointers to members, so the table can be a constant built
// before any window exists; each test applies them to its own windows.
struct PressCase {
    QPushButton* TForm2::* button;
    const char* name;
    int presses;
    Setting GameSettingsT::* setting;
    BarShape* TForm2::* bar;
    int value;
    int width;
};

// From the defaults: one press short of each bound, at it, and one past it.
const PressCase kPressCases[] = {
    {&TForm2::Button1, "Button1", 4, &GameSettingsT::StartDelay, &TForm2::Shape1, 6000, 10},
    {&TForm2::Button1, "Button1", 5, &GameSettingsT::StartDelay, &TForm2::Shape1, 5000, 0},
    {&TForm2::Button1, "Button1", 6, &GameSettingsT::StartDelay, &TForm2::Shape1, 5000, 0},
    {&TForm2::Button2, "Button2", 4, &GameSettingsT::StartDelay, &TForm2::Shape1, 14000, 90},
    {&TForm2::Button2, "Button2", 5, &GameSettingsT::StartDelay, &TForm2::Shape1, 15000, 100},
    {&TForm2::Button2, "Button2", 6, &GameSettingsT::StartDelay, &TForm2::Shape1, 15000, 100},
    {&TForm2::Button4, "Button4", 5, &GameSettingsT::WaterInterval, &TForm2::Shape2, 60, 93},
    {&TForm2::Button4, "Button4", 6, &GameSettingsT::WaterInterval, &TForm2::Shape2, 50, 100},
    {&TForm2::Button4, "Button4", 7, &GameSettingsT::WaterInterval, &TForm2::Shape2, 50, 100},
    {&TForm2::Button3, "Button3", 8, &GameSettingsT::WaterInterval, &TForm2::Shape2, 190, 6},
    {&TForm2::Button3, "Button3", 9, &GameSettingsT::WaterInterval, &TForm2::Shape2, 200, 0},
    {&TForm2::Button3, "Button3", 10, &GameSettingsT::WaterInterval, &TForm2::Shape2, 200, 0},
    {&TForm2::Button5, "Button5", 6, &GameSettingsT::AdvanceScore, &TForm2::Shape3, 800, 3},
    {&TForm2::Button5, "Button5", 7, &GameSettingsT::AdvanceScore, &TForm2::Shape3, 600, 0},
    {&TForm2::Button5, "Button5", 8, &GameSettingsT::AdvanceScore, &TForm2::Shape3, 600, 0},
    {&TForm2::Button6, "Button6", 19, &GameSettingsT::AdvanceScore, &TForm2::Shape3, 5800, 96},
    {&TForm2::Button6, "Button6", 20, &GameSettingsT::AdvanceScore, &TForm2::Shape3, 6000, 100},
    {&TForm2::Button6, "Button6", 21, &GameSettingsT::AdvanceScore, &TForm2::Shape3, 6000, 100},
};

TEST_F(DifficultyWindow, StepButtonsStopAtTheBoundsAndMakeNoSound) {
    OpenFromMainWindow();
    for (const PressCase& c : kPressCases) {
        // Each case counts its presses from the defaults, so without this the cases would add up.
        Press(w.form2.Button7);  // back to the defaults
        // Read after Button7, which beeps itself, so that only the step presses are measured.
        const int beepsBefore = w.beeps;
        Press(w.form2.*c.button, c.presses);
        EXPECT_EQ((settings().*c.setting).Current, c.value) << c.name << " ×" << c.presses;
        EXPECT_EQ((w.form2.*c.bar)->width(), c.width) << c.name << " ×" << c.presses;
        EXPECT_EQ(w.beeps, beepsBefore) << c.name << " ×" << c.presses;
    }
}

TEST_F(DifficultyWindow, DefaultsButtonRestoresAllThreeWithOneBeep) {
    OpenFromMainWindow();
    Press(w.form2.Button2, 3);
    Press(w.form2.Button3, 2);
    Press(w.form2.Button6, 4);
    // Three steps of 1000, two of 10 and four of 200 away from the defaults. The interval went up,
    // so its bar shrank from 60 to 46.
    ExpectShown(13000, 130, 2800, 80, 46, 40);
    Press(w.form2.Button7);
    ExpectShown(10000, 110, 2000, 50, 60, 25);
    // The nine step presses before it are silent, so the single beep is Button7's.
    EXPECT_EQ(w.beeps, 1);
}

TEST_F(DifficultyWindow, OkClosesBothSideWindowsWithOneBeep) {
    OpenFromMainWindow();
    // Shown directly, because Button9 would hide the difficulty window and add a beep of its own.
    w.form3.show();
    Press(w.form2.Button8);
    EXPECT_FALSE(w.form2.isVisible());
    EXPECT_FALSE(w.form3.isVisible());
    EXPECT_EQ(w.beeps, 1);
    // OK only closes; the settings stay as they were.
    ExpectShown(10000, 110, 2000, 50, 60, 25);
}

TEST_F(DifficultyWindow, AppearanceButtonSwapsTheWindowsWithOneBeep) {
    OpenFromMainWindow();
    Press(w.form2.Button9);
    EXPECT_FALSE(w.form2.isVisible());
    EXPECT_TRUE(w.form3.isVisible());
    EXPECT_EQ(w.beeps, 1);
}

// Values left by Start go to that game's timers and target; after the game
// the window shows them again.
TEST_F(DifficultyWindow, StartTakesTheValuesLeftInTheWindow) {
    OpenFromMainWindow();
    Press(w.form2.Button2);  // 11000
    Press(w.form2.Button4);  // 100
    Press(w.form2.Button5);  // 1800
    // Start is pressed with the difficulty window still open and OK never pressed, so the values
    // must take effect without it.
    Press(w.form1.Button1);
    EXPECT_FALSE(w.form2.isVisible());
    EXPECT_EQ(w.form1.Timer1.interval(), 11000);
    EXPECT_EQ(w.form1.Timer2.interval(), 100);
    EXPECT_EQ(w.form1.game().TargetScore, 1800);
    // The button that opens the window is off during a game.
    EXPECT_FALSE(w.form1.Button2->isEnabled());

    // The game has to end first, or the click on the disabled button would open nothing.
    w.form1.game().EndGame();
    OpenFromMainWindow();
    EXPECT_TRUE(w.form2.isVisible());
    ExpectShown(11000, 100, 1800, 60, 66, 22);
}

}  // namespace
}  // namespace dromly::test
