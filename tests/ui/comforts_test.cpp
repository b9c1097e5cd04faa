// The player's comforts in the real window, driven by key events through the
// window system: the pause, the mute, keyboard play and the "遊び方" window.
#include <algorithm>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "colour_vision.h"
#include "game/scoring.h"
#include "game_window_fixture.h"
#include "painted_regions.h"
#include "platform/event_beeper.h"
#include "platform/water_sound.h"
#include "ui/main/how_to_play.h"
#include "ui/side/tform2.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

using Comforts = GameWindow;

TEST_F(Comforts, PauseHoldsTheStartDelayToTheMillisecondAndTakesNoPress) {
    Start();
    QTest::qWait(300);
    const std::string before = StateOf(form);
    const QImage shownBefore = Shown(form);
    const QImage kept = BackBuffer().copy();

    QElapsedTimer clock;
    clock.start();
    const int remainingWhenPaused = form.Timer1.remainingTime();
    Key(Qt::Key_P);
    const qint64 beforePause = clock.elapsed();
    ASSERT_TRUE(comforts().Paused());
    EXPECT_FALSE(form.Timer1.isActive());
    EXPECT_FALSE(form.Timer2.isActive());
    QTest::qWait(400);

    // Presses, the skip button and the keyboard's press and skip all do nothing.
    ClickCell(EmptyCell());
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Return, Qt::Key_Space, Qt::Key_S, Qt::Key_Backspace})
        Key(key);
    EXPECT_EQ(comforts().CursorCell(), 0);

    const QImage covered = Shown(form);
    EXPECT_EQ(BackBuffer(), kept) << "the cover was drawn into BackBuffer";
    EXPECT_NE(covered.copy(kField), shownBefore.copy(kField));
    EXPECT_EQ(covered.copy(700, 0, 59, 494), shownBefore.copy(700, 0, 59, 494))
        << "the cover reached into the right-hand panel";

    clock.restart();
    Key(Qt::Key_P);
    const int remainingWhenResumed = form.Timer1.remainingTime();
    const qint64 afterResume = clock.elapsed();
    ASSERT_TRUE(form.Timer1.isActive());
    // Only the moments around the pause count, not its 400 ms: on a quiet
    // machine the two readings lie a millisecond or two apart.
    EXPECT_LE(remainingWhenResumed, remainingWhenPaused + 1);
    EXPECT_GE(remainingWhenResumed, remainingWhenPaused - beforePause - afterResume - 1);
    EXPECT_EQ(StateOf(form), before);
    EXPECT_EQ(Shown(form), shownBefore);

    // When the delay runs out, its timer takes back its own interval.
    Tick(form.Timer1);
    EXPECT_TRUE(form.Timer2.isActive());
    EXPECT_EQ(form.Timer1.interval(), 10000);
}

TEST_F(Comforts, PauseStopsTheWaterBetweenTwoTicks) {
    Start();
    Tick(form.Timer1);
    for (int i = 0; i < 3; ++i) Tick(form.Timer2);
    ASSERT_TRUE(form.Timer2.isActive());
    const std::string before = StateOf(form);

    Key(Qt::Key_Pause);
    EXPECT_TRUE(comforts().Paused());
    EXPECT_FALSE(form.Timer2.isActive());
    EXPECT_FALSE(form.Timer1.isActive());
    EXPECT_TRUE(form.waterSound().Paused());
    const int cell = EmptyCell();
    ClickCell(cell);
    EXPECT_EQ(form.game().Board[cell], kEmpty);

    Key(Qt::Key_Pause);
    EXPECT_FALSE(form.waterSound().Paused());
    EXPECT_EQ(StateOf(form), before);
    EXPECT_TRUE(form.Timer2.isActive());
    EXPECT_FALSE(form.Timer1.isActive());
}

TEST_F(Comforts, PauseIsOnlyForARunningGameAndMinimisingPausesIt) {
    Key(Qt::Key_P);  // idle: nothing to pause
    EXPECT_FALSE(comforts().Paused());
    EXPECT_EQ(Shown(form), BackBuffer());

    Start();
    // Minimised while it runs or while the player has paused it, the game is
    // paused when the window comes back, until the player resumes it.
    for (const bool pausedFirst : {false, true}) {
        SCOPED_TRACE(pausedFirst ? "paused, then minimised" : "minimised while running");
        if (pausedFirst) Key(Qt::Key_P);
        ASSERT_EQ(comforts().Paused(), pausedFirst);
        // The window system tells of each change a moment later: let it.
        form.showMinimized();
        QTest::qWait(50);
        EXPECT_TRUE(comforts().Paused());
        EXPECT_FALSE(form.Timer1.isActive());
        form.showNormal();
        QTest::qWait(50);
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        ASSERT_FALSE(form.isMinimized());
        EXPECT_TRUE(comforts().Paused()) << "the game must stay paused when the window comes back";
        EXPECT_FALSE(form.Timer1.isActive());
        Key(Qt::Key_P);
        EXPECT_FALSE(comforts().Paused());
        EXPECT_TRUE(form.Timer1.isActive());
    }
}

// A key held down: the window system sends the press again and again, marked
// as repeats. The cursor follows each one; the skip and the lay act once.
// "遊び方" covers the board: the game waits while it is open, and goes on
// when it closes; a pause the player chose is the player's to end.
TEST_F(Comforts, HowToPlayPausesARunningGameWhileItIsOpen) {
    Start();
    Key(Qt::Key_F1);
    HowToPlay* window = comforts().HowToPlayWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(comforts().Paused());
    EXPECT_FALSE(form.Timer1.isActive());
    const int left = form.Timer1.remainingTime();
    QTest::qWait(200);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(comforts().Paused());
    EXPECT_TRUE(form.Timer1.isActive());
    EXPECT_GT(form.Timer1.remainingTime(), left - 150) << "the delay did not run behind the help";

    Tick(form.Timer1);
    ASSERT_TRUE(form.Timer2.isActive());
    Key(Qt::Key_F1);
    EXPECT_TRUE(comforts().Paused());
    EXPECT_FALSE(form.Timer2.isActive()) << "the water waits too";
    window->CloseButton->click();
    EXPECT_TRUE(form.Timer2.isActive());

    Key(Qt::Key_P);  // the player's own pause, before the help
    Key(Qt::Key_F1);
    window->close();
    EXPECT_TRUE(comforts().Paused()) << "the player's pause outlasts the help";
    Key(Qt::Key_P);
    Key(Qt::Key_F1);
    QTest::keyClick(window, Qt::Key_P);  // resumed from the help itself
    EXPECT_FALSE(comforts().Paused());
    window->close();
    EXPECT_FALSE(comforts().Paused());
    EXPECT_TRUE(form.Timer2.isActive());

    RunOut();
    Key(Qt::Key_F1);
    EXPECT_FALSE(comforts().Paused()) << "between games there is nothing to pause";
}

TEST_F(Comforts, HeldKeysRepeatOnlyTheCursor) {
    Start();
    for (int i = 0; i < 20; ++i) Key(Qt::Key_Left), Key(Qt::Key_Up);
    ASSERT_EQ(comforts().CursorCell(), 1);
    const auto hold = [&](Qt::Key key, const char* text) {
        for (const bool repeat : {false, true, true, true})
            QTest::simulateEvent(form.windowHandle(), true, key, {}, QString::fromLatin1(text),
                                 repeat, 1);
        QTest::simulateEvent(form.windowHandle(), false, key, {}, QString::fromLatin1(text), false,
                             1);
    };
    hold(Qt::Key_Right, "");
    EXPECT_EQ(comforts().CursorCell(), 5);

    const Game& game = form.game();
    const int second = game.NextPieces[2];
    hold(Qt::Key_S, "s");
    EXPECT_EQ(game.Score, -kSkipCost);
    EXPECT_EQ(game.NextPieces[1], second);

    ASSERT_EQ(game.Board[5], kEmpty);
    hold(Qt::Key_Return, "\r");
    EXPECT_NE(game.Board[5], kEmpty);
    int laid = 0;
    for (int cell = 1; cell <= kCells; ++cell)
        laid += game.Board[cell] >= 1 && game.Board[cell] <= kCross;
    EXPECT_EQ(laid, 1) << "a held Enter lays one piece";
}

// Two windows with the same chance deal the same board: one is played by
// keys, the other by the mouse in the same cell.
TEST_F(Comforts, AKeyboardLaidPieceIsAMousePressInThatCell) {
    Start();
    const Game& game = form.game();
    const int source = game.FlowPath.Cell[1];
    const int ahead = source + NeighbourOffset(game.FlowPath.Dir[1]);

    Key(Qt::Key_Down);  // the first arrow shows the cursor before the outlet
    ASSERT_EQ(comforts().CursorCell(), ahead);
    EXPECT_NE(Shown(form).copy(CellX(ahead), CellY(ahead), 40, 40),
              BackBuffer().copy(CellX(ahead), CellY(ahead), 40, 40));
    Key(Qt::Key_Return);
    const std::string byKeys = StateOf(form);

    SeededRandom sameChance{15};
    TForm1 other(&reporter, &sameChance);
    other.show();
    ASSERT_TRUE(WaitUntil([&] { return !other.Timer2.isActive(); }, 2000));
    QTest::mouseClick(other.Button1, Qt::LeftButton);
    QTest::mouseClick(other.PaintBox1, Qt::LeftButton, {},
                      QPoint(CellX(ahead) + 3, CellY(ahead) + 37));
    EXPECT_EQ(byKeys, StateOf(other));
    EXPECT_NE(game.Board[ahead], kEmpty);
}

TEST_F(Comforts, TheCursorStopsAtTheBoardsEdgesAndSkipsByKey) {
    Start();
    Key(Qt::Key_Left);
    for (int i = 0; i < 20; ++i) Key(Qt::Key_Left), Key(Qt::Key_Up);
    EXPECT_EQ(comforts().CursorCell(), 1);
    for (int i = 0; i < 20; ++i) Key(Qt::Key_Right), Key(Qt::Key_Down);
    EXPECT_EQ(comforts().CursorCell(), kCells);

    const int second = form.game().NextPieces[2];
    Key(Qt::Key_S);
    EXPECT_EQ(form.game().Score, -kSkipCost);
    EXPECT_EQ(form.game().NextPieces[1], second);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(form.game().Score, -2 * kSkipCost);
}

TEST_F(Comforts, DuringAGameTheBoardKeepsTheFocusAndAfterItStartHasIt) {
    form.Button1->setFocus();
    Key(Qt::Key_Space);  // idle: Space works the focused button
    ASSERT_TRUE(form.Timer1.isActive());
    EXPECT_EQ(QApplication::focusWidget(), form.PaintBox1);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.PaintBox1);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form.PaintBox1);
    EXPECT_EQ(form.game().Score, -kSkipCost);

    // Space without a cursor presses nothing: no button, no cell.
    const std::string before = StateOf(form);
    Key(Qt::Key_Space);
    EXPECT_EQ(StateOf(form), before);

    Tick(form.Timer1);
    while (form.Timer2.isActive()) Tick(form.Timer2);
    EXPECT_EQ(QApplication::focusWidget(), form.Button1);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.Button2);
}

// The recording fakes are the sound front-ends' own: a muted beeper plays
// nothing, a muted water loop stays silent (see the sound tests).
TEST_F(Comforts, MuteSilencesEverySoundAndShowsItsMarkOverTheSurfaceOnly) {
    const QImage kept = BackBuffer().copy();
    Key(Qt::Key_M);
    EXPECT_TRUE(form.beeper().Muted());
    EXPECT_TRUE(form.waterSound().Muted());
    EXPECT_EQ(BackBuffer(), kept);
    const QImage marked = Shown(form);
    const QRect mark(690, 468, 28, 22);
    EXPECT_NE(marked.copy(mark), kept.copy(mark));
    EXPECT_EQ(marked.copy(0, 0, 690, 494), kept.copy(0, 0, 690, 494));

    Start();  // a game keeps the mute
    Tick(form.Timer1);
    EXPECT_TRUE(form.waterSound().Muted());
    Key(Qt::Key_M);
    EXPECT_FALSE(form.beeper().Muted());
    EXPECT_FALSE(form.waterSound().Muted());
    const QImage& now = BackBuffer();
    EXPECT_EQ(Shown(form).copy(mark), now.copy(mark));
}

TEST_F(Comforts, TheAdvanceScoreNoteFollowsTheDifficultyWindow) {
    comforts().SetChoice(&ComfortChoices::ShowAdvanceScore, true);
    const QRect note = ToQRect(kAdvanceNoteLine);
    const QImage before = Shown(form).copy(note);
    PaintedRegions painted;
    form.PaintBox1->installEventFilter(&painted);
    QTest::qWait(100);  // the note's first showing has been painted
    for (const bool defaults : {false, true}) {
        painted.region = {};
        defaults ? form.form2().Button7Click() : form.form2().Button6Click();
        ASSERT_TRUE(WaitUntil([&] { return painted.region.contains(note); }, 2000));
    }
    EXPECT_EQ(form.game().GameSettings.AdvanceScore.Current, 2000);
    EXPECT_EQ(Shown(form).copy(note), before) << "back at the default, the note reads as before";
}

// The notes' choices are the comforts' own: the check boxes show them, however
// they were taken, and whenever the window was built.
TEST_F(Comforts, TheCheckBoxesShowTheNotesChoices) {
    comforts().SetChoice(&ComfortChoices::ShowDelayLeft, true);
    Key(Qt::Key_F1);
    HowToPlay* window = comforts().HowToPlayWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ChoiceBox(&ComfortChoices::ShowDelayLeft)->isChecked());
    EXPECT_FALSE(window->ChoiceBox(&ComfortChoices::ShowAdvanceScore)->isChecked());
    comforts().SetChoice(&ComfortChoices::ShowDelayLeft, false);
    EXPECT_FALSE(window->ChoiceBox(&ComfortChoices::ShowDelayLeft)->isChecked());
    window->ChoiceBox(&ComfortChoices::ShowAdvanceScore)->click();
    EXPECT_TRUE(comforts().Choices().ShowAdvanceScore);
    comforts().SetChoice(&ComfortChoices::ShowAdvanceScore, false);
    EXPECT_FALSE(window->ChoiceBox(&ComfortChoices::ShowAdvanceScore)->isChecked());
}

// Its text wrapped anew once shown (a late layout, another font), the window
// grows; it keeps its centre over the main window.
TEST_F(Comforts, HowToPlayKeepsItsCentreWhenItGrowsOnceShown) {
    Key(Qt::Key_F1);
    HowToPlay* window = comforts().HowToPlayWindow();
    ASSERT_NE(window, nullptr);
    const int before = window->height();
    auto* rules = window->findChild<QLabel*>();
    ASSERT_NE(rules, nullptr);
    rules->setText(rules->text() + QStringLiteral("<p>もう一段落、折り返して足される文。</p>"));
    ASSERT_TRUE(WaitUntil([&] { return window->height() > before + 6; }, 2000));
    EXPECT_LE((window->frameGeometry().center() - form.frameGeometry().center()).manhattanLength(),
              2);
}

// In its last seconds the countdown changes its shape, not only its colour:
// a larger number, dark on a light disc, which reads at 7:1 or better to
// normal sight and as deuteranopes and protanopes see it.
TEST_F(Comforts, TheCountdownsLastSecondsStandOutToEveryEye) {
    int seconds = DelayCountdown::kFinalSeconds + 2;
    BoardSurface surface(form.pictures()[PictureId::BackBuffer], nullptr);
    surface.resize(form.PaintBox1->size());
    DelayCountdown countdown(surface, kResultPlace, [&] { return seconds; });
    surface.AddOverlay(&countdown);
    countdown.SetShown(true);
    // Where the number stands: the result place but for its label line and "秒".
    const QRect number = kResultPlace.adjusted(18, 18, -22, -2);
    const auto light = [&](Vision vision) {
        const QImage shown = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::vector<double> l;
        for (int y = number.top(); y <= number.bottom(); ++y)
            for (int x = number.left(); x <= number.right(); ++x)
                l.push_back(Luminance(shown.pixel(x, y), vision));
        return l;
    };
    const auto lightShare = [](const std::vector<double>& l) {
        return std::count_if(l.begin(), l.end(), [](double v) { return v > 0.5; }) /
               double(l.size());
    };
    EXPECT_LT(lightShare(light(Vision::Normal)), 0.25) << "before the last seconds, no disc";
    for (seconds = DelayCountdown::kFinalSeconds; seconds >= 1; --seconds) {
        countdown.Refresh();
        for (const Vision vision : kVisions) {
            std::vector<double> l = light(vision);
            EXPECT_GT(lightShare(l), 0.35) << seconds << " s, " << NameOf(vision);
            std::sort(l.begin(), l.end());
            // The darkest tenth is the number, the lightest half the disc.
            const double ink = l[l.size() / 20], disc = l[l.size() * 3 / 4];
            EXPECT_GE(ContrastRatio(disc, ink), 7.0) << seconds << " s, " << NameOf(vision);
        }
    }
}

TEST_F(Comforts, F1OpensHowToPlayWhoseChoicesShowTheNotes) {
    Key(Qt::Key_F1);
    HowToPlay* window = comforts().HowToPlayWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle().toStdString(), "遊び方");
    EXPECT_EQ(window->parentWidget(), &form);
    EXPECT_LE((window->frameGeometry().center() - form.frameGeometry().center()).manhattanLength(),
              2);
    EXPECT_FALSE(window->ChoiceBox(&ComfortChoices::ShowDelayLeft)->isChecked());
    EXPECT_FALSE(window->ChoiceBox(&ComfortChoices::ShowAdvanceScore)->isChecked());
    EXPECT_EQ(window->ChoiceBox(&ComfortChoices::ShowDelayLeft)->text().toStdString(),
              "水が出るまでの残り時間を表示");
    EXPECT_EQ(window->ChoiceBox(&ComfortChoices::ShowAdvanceScore)->text().toStdString(),
              "昇進する点数を表示");
    EXPECT_EQ(Shown(form), BackBuffer()) << "nothing is shown until a choice is taken";

    window->ChoiceBox(&ComfortChoices::ShowAdvanceScore)->setChecked(true);
    const QRect note = ToQRect(kAdvanceNoteLine);
    EXPECT_NE(Shown(form).copy(note), BackBuffer().copy(note));

    window->ChoiceBox(&ComfortChoices::ShowDelayLeft)->setChecked(true);
    EXPECT_EQ(Shown(form).copy(kResultPlace), BackBuffer().copy(kResultPlace))
        << "the seconds left show only during the start delay";
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());

    Start();
    const QImage counting = Shown(form);
    EXPECT_NE(counting.copy(kResultPlace), BackBuffer().copy(kResultPlace));
    QTest::qWait(1100);  // one second less is shown
    EXPECT_NE(Shown(form).copy(kResultPlace), counting.copy(kResultPlace));
    Tick(form.Timer1);
    EXPECT_EQ(Shown(form).copy(kResultPlace), BackBuffer().copy(kResultPlace));

    window->ChoiceBox(&ComfortChoices::ShowAdvanceScore)->setChecked(false);
    EXPECT_EQ(Shown(form), BackBuffer());

    Key(Qt::Key_F1);  // opened again, it keeps the choices of this run
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->ChoiceBox(&ComfortChoices::ShowDelayLeft)->isChecked());
    QTest::mouseClick(window->CloseButton, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace dromly::test
