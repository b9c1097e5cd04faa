// How a game ends for the player who asks for more: the water hurried to the
// same end, the splash where it stopped, and the score kept among the best.
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

#include "game/geometry.h"
#include "game_window_fixture.h"
#include "saved/replaced_file.h"
#include "saved/score_file.h"
#include "ui/main/how_to_play.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

using GameEnd = GameWindow;

// Lays pieces ahead of the water while they join, skipping those that do
// not, until the path holds `cells` cells beyond the source.
void LayPath(TForm1& form, int cells) {
    Game& game = form.game();
    for (int tries = 0; tries < 40 && game.FlowCount - 2 < cells; ++tries) {
        const Direction way = game.FlowPath.Dir[game.FlowCount - 1];
        if (!IsStep(way)) return;
        const int ahead = game.FlowPath.Cell[game.FlowCount - 1] + NeighbourOffset(way);
        if (!OpensTo(game.NextPieces[1], ArrivesBy(way))) {
            form.BitBtn1->click();
            continue;
        }
        QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {},
                          QPoint(CellX(ahead) + 20, CellY(ahead) + 20));
    }
}

TEST_F(GameEnd, HurriedWaterEndsTheGameAsTheWaterAtItsOwnPaceWould) {
    SeededRandom sameChance{15};
    TForm1 paced(&reporter, &sameChance);
    paced.show();
    ASSERT_TRUE(WaitUntil([&] { return !paced.Timer2.isActive(); }, 2000));
    for (TForm1* window : {&form, &paced}) {
        QTest::mouseClick(window->Button1, Qt::LeftButton);
        LayPath(*window, 3);
    }
    ASSERT_EQ(form.game().FlowCount, 5) << "three cells laid beyond the source";

    QElapsedTimer clock;
    clock.start();
    Key(Qt::Key_F);
    EXPECT_FALSE(form.Timer1.isActive()) << "the rest of the start delay is skipped";
    EXPECT_EQ(form.Timer2.interval(), PauseAndHurry::kHurriedInterval);
    ASSERT_TRUE(WaitUntil([&] { return !form.Timer2.isActive(); }, 5000));
    EXPECT_LT(clock.elapsed(), 5000);

    // The other window's water runs tick by tick, at no hurry.
    Tick(paced.Timer1);
    while (paced.Timer2.isActive()) Tick(paced.Timer2);
    ASSERT_EQ(paced.game().FlowCount, 5);
    EXPECT_EQ(StateOf(form), StateOf(paced));
    EXPECT_EQ(BackBuffer(), paced.pictures()[PictureId::BackBuffer].image());
    EXPECT_FALSE(comforts().Hurried());

    Start();  // the next game runs at its own pace again
    Tick(form.Timer1);
    EXPECT_EQ(form.Timer2.interval(), form.game().GameSettings.WaterInterval.Current);
}

TEST_F(GameEnd, HurryIsOnlyForARunningGameThatIsNotPaused) {
    Key(Qt::Key_F);
    EXPECT_FALSE(form.Timer2.isActive());
    Start();
    Key(Qt::Key_P);
    Key(Qt::Key_F);
    EXPECT_FALSE(comforts().Hurried());
    Key(Qt::Key_P);
    EXPECT_TRUE(form.Timer1.isActive());
}

// The splash's square around where the water stopped, on the middle of the cell's side.
QRect AroundStop(const WaterStop& stop) {
    const Rect square = CellSquare(stop.cell);
    const QPoint middle(square.left + 20, square.top + 20);
    const QPoint towards[] = {{20, 0}, {0, 20}, {-20, 0}, {0, -20}};
    const int half = LeakSplash::kSize / 2;
    return QRect(middle + towards[Number(stop.side) - 1] - QPoint(half, half),
                 QSize(LeakSplash::kSize, LeakSplash::kSize));
}

TEST_F(GameEnd, TheSplashMarksWhereTheWaterStoppedUntilTheNextStart) {
    Start();
    RunOut();
    EXPECT_EQ(Shown(form), BackBuffer()) << "no splash until the player asks for it";

    const QImage keptBefore = BackBuffer().copy();
    comforts().SetChoice(&ComfortChoices::ShowLeak, true);  // shown at once for the game just ended
    const std::optional<WaterStop> stop = comforts().LeakShown();
    ASSERT_TRUE(stop);
    const Game& game = form.game();
    EXPECT_EQ(stop->cell, game.FlowPath.Cell[1]) << "nothing laid: the source's outlet";
    EXPECT_EQ(stop->side, SourceOutlet(game.Board[stop->cell]));
    const QRect splash = AroundStop(*stop);
    EXPECT_NE(Shown(form).copy(splash), BackBuffer().copy(splash));
    // Everywhere else the surface shows BackBuffer, which the splash left as it was.
    QImage shown = Shown(form);
    QImage kept = keptBefore.convertToFormat(QImage::Format_RGB32);
    for (QImage* image : {&shown, &kept}) QPainter(image).fillRect(splash, Qt::black);
    EXPECT_EQ(shown, kept);
    EXPECT_EQ(BackBuffer(), keptBefore);

    Start();
    EXPECT_FALSE(comforts().LeakShown());
    EXPECT_EQ(Shown(form).copy(splash), BackBuffer().copy(splash));
    RunOut();  // and every game's end shows it again
    EXPECT_TRUE(comforts().LeakShown());
}

TEST_F(GameEnd, AFinishedGameIsKeptAmongTheBestScoresAndShown) {
    ScoreFile scores;
    EXPECT_TRUE(scores.Read().empty()) << "the start-up pass is no game";
    form.game().Stage = 2;  // played at stage 2, which a lost game leaves
    Start();
    form.BitBtn1->click();
    RunOut();
    ASSERT_EQ(form.game().Stage, 1);
    const std::vector<ScoreRecord> kept = scores.Read();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Score, 14 - 60);
    EXPECT_EQ(kept[0].Stage, 2);
    EXPECT_EQ(kept[0].Played, (Difficulty{10000, 110, 2000}));
    EXPECT_TRUE(IsTableDate(kept[0].Date)) << kept[0].Date;

    Key(Qt::Key_F1);
    HowToPlay* window = comforts().HowToPlayWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Scores->text().contains(QStringLiteral("-46 点")))
        << window->Scores->text().toStdString();

    // The best score on the panel, for the difficulty set: a better game shows anew.
    const QRect note = ToQRect(kBestNoteLine);
    window->ChoiceBox(&ComfortChoices::ShowBestScore)->setChecked(true);
    const QImage before = Shown(form).copy(note);
    EXPECT_NE(before, BackBuffer().copy(note));
    Start();
    RunOut();
    EXPECT_TRUE(window->Scores->text().contains(QStringLiteral("14 点")));
    EXPECT_NE(Shown(form).copy(note), before);
}

// While another run holds the table, a game ends as any other and is shown
// at once; it is written as soon as that run lets go.
TEST_F(GameEnd, AGameEndedWhileAnotherRunWritesTheTableIsKeptAfter) {
    ScoreFile scores;
    QDir().mkpath(QFileInfo(scores.Path()).absolutePath());
    Key(Qt::Key_F1);
    HowToPlay* window = comforts().HowToPlayWindow();
    ASSERT_NE(window, nullptr);
    {
        const FolderLock another(
            QFile::encodeName(QFileInfo(scores.Path()).absolutePath()).toStdString());
        ASSERT_EQ(another.state(), FolderLock::State::Held);
        Start();
        form.BitBtn1->click();
        QElapsedTimer took;
        took.start();
        RunOut();
        EXPECT_LT(took.elapsed(), 1000);
        EXPECT_TRUE(form.Button1->isEnabled());
        EXPECT_TRUE(window->Scores->text().contains(QStringLiteral("-46 点")))
            << window->Scores->text().toStdString();
        EXPECT_TRUE(scores.Read().empty());
    }
    EXPECT_TRUE(WaitUntil([&] { return scores.Read().size() == 1; }, 2000));
}

}  // namespace
}  // namespace dromly::test
