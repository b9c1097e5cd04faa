// Today's board in the window, as a player meets it: with the choice on,
// every player's Start on the same day deals the same board and queue; off,
// the window's own generator deals as if the day's boards had never been
// played; and the day's games make a best list of their own.
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "game_window_fixture.h"
#include "saved/score_file.h"
#include "ui/main/how_to_play.h"
#include "ui/main/todays_date.h"

namespace dromly::test {
namespace {

using TodaysBoard = GameWindow;

// The board and the queue a Start dealt.
std::vector<int> Dealt(TForm1& window) {
    const Game& game = window.game();
    std::vector<int> dealt;
    for (int cell = 1; cell <= kCells; ++cell) dealt.push_back(game.Board[cell]);
    for (int i = 1; i <= 4; ++i) dealt.push_back(game.NextPieces[i]);
    return dealt;
}

void RunOutGame(TForm1& window) {
    if (window.Timer1.isActive()) Tick(window.Timer1);
    while (window.Timer2.isActive()) Tick(window.Timer2);
}

TEST_F(TodaysBoard, EveryPlayerOfTheDayIsDealtTheSameBoardAndQueue) {
    comforts().SetChoice(&ComfortChoices::TodaysBoard, true);
    Start();
    const std::vector<int> mine = Dealt(form);
    EXPECT_EQ(comforts().DealtFor(), TodayHere());
    form.BitBtn1->click();
    RunOut();

    // Another player, with a generator of another seed, who played a game first.
    SeededRandom theirChance{977};
    TForm1 theirs(&reporter, &theirChance);
    theirs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&theirs));
    theirs.Button1->click();
    RunOutGame(theirs);
    theirs.comforts().SetChoice(&ComfortChoices::TodaysBoard, true);
    theirs.Button1->click();
    EXPECT_EQ(Dealt(theirs), mine);

    // My second game of the day, at stage 1 again: the same board.
    Start();
    EXPECT_EQ(Dealt(form), mine);
}

// Off, the window's own generator goes on as if no day's board had been dealt.
TEST_F(TodaysBoard, OffTheWindowsOwnGeneratorDealsUndisturbed) {
    SeededRandom sameChance{15};
    TForm1 never(&reporter, &sameChance);
    never.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&never));

    comforts().SetChoice(&ComfortChoices::TodaysBoard, true);
    Start();
    const std::vector<int> ofTheDay = Dealt(form);
    RunOut();
    comforts().SetChoice(&ComfortChoices::TodaysBoard, false);
    Start();
    EXPECT_FALSE(comforts().DealtFor());
    never.Button1->click();
    EXPECT_EQ(Dealt(form), Dealt(never));
    EXPECT_NE(Dealt(form), ofTheDay);
}

TEST_F(TodaysBoard, TheDaysGamesHaveABestListOfTheirOwn) {
    const std::string today = FormatBoardDate(TodayHere());
    Start();
    RunOut();  // an ordinary game, 14
    comforts().SetChoice(&ComfortChoices::TodaysBoard, true);
    Start();
    form.BitBtn1->click();
    RunOut();  // the day's, -46

    const std::vector<ScoreRecord> kept = ScoreFile().Read();
    ASSERT_EQ(kept.size(), 2u);
    const std::vector<ScoreRecord> day = BestOfBoard(kept, today);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0].Score, -46);
    const std::vector<ScoreRecord> ordinary = BestOf(kept, {10000, 110, 2000});
    ASSERT_EQ(ordinary.size(), 1u);
    EXPECT_EQ(ordinary[0].Score, 14);

    // "記録" lists the day's games while the choice is on, the difficulty's when off.
    Key(Qt::Key_F1);
    HowToPlay* window = comforts().HowToPlayWindow();
    ASSERT_NE(window, nullptr);
    const QString listed = window->Scores->text();
    EXPECT_TRUE(listed.contains(QStringLiteral("今日の盤面"))) << listed.toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("-46 点")));
    EXPECT_FALSE(listed.contains(QStringLiteral(">14 点")));
    window->ChoiceBox(&ComfortChoices::TodaysBoard)->setChecked(false);
    EXPECT_TRUE(window->Scores->text().contains(QStringLiteral("14 点")));
    EXPECT_FALSE(window->Scores->text().contains(QStringLiteral("-46 点")));
}

}  // namespace
}  // namespace dromly::test
