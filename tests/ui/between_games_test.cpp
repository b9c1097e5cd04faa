// Between two games, as a keyboard player meets them: the key that was
// laying pieces starts no new game by accident, a click starts one at once,
// and the arrows move no button focus.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include "game_window_fixture.h"
#include "ui/main/enter_guard.h"

namespace dromly::test {
namespace {

using BetweenGames = GameWindow;

// As the window system sends a held key's repeats.
void Repeat(QWidget* to, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(to, &release);
}

TEST_F(BetweenGames, TheKeyThatLaidPiecesLeavesTheFinalBoardUntouched) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        Start();
        RunOut();
        ASSERT_EQ(QApplication::focusWidget(), form.Button1);
        const std::string final = StateOf(form);
        const QImage shown = Shown(form);
        Key(key);  // pressed afresh, right after the end
        Repeat(form.Button1, key);
        EXPECT_EQ(StateOf(form), final);
        EXPECT_EQ(Shown(form), shown);

        QTest::qWait(EnterGuard::kQuietMs + 50);
        Repeat(form.Button1, key);  // still held from the game
        EXPECT_EQ(StateOf(form), final);
        Key(key);  // pressed afresh, later
        EXPECT_TRUE(form.Timer1.isActive()) << "a new game";
    }
}

// Some window systems send a held key's repeats as fresh presses, without
// the releases between them: a key down since the game ends stays inert
// past the quiet second, until it has been let go.
TEST_F(BetweenGames, AKeyHeldDownSinceTheGameStartsNoGameUntilItIsLetGo) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        Start();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(form.PaintBox1, &press);  // laying pieces, and held
        RunOut();
        ASSERT_EQ(QApplication::focusWidget(), form.Button1);
        const std::string final = StateOf(form);
        QTest::qWait(EnterGuard::kQuietMs + 50);
        QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(form.Button1, &again);
        QKeyEvent let(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(form.Button1, &let);
        EXPECT_EQ(StateOf(form), final);
        Key(key);  // pressed afresh once let go
        EXPECT_TRUE(form.Timer1.isActive()) << "a new game";
        RunOut();
    }
}

TEST_F(BetweenGames, AClickOnStartWorksAtOnce) {
    Start();
    RunOut();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_TRUE(form.Timer1.isActive());
}

TEST_F(BetweenGames, ArrowsMoveNoButtonFocusAndTabStillDoes) {
    form.Button1->setFocus();
    for (const Qt::Key arrow : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        Key(arrow);
        EXPECT_EQ(QApplication::focusWidget(), form.Button1) << arrow;
    }
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.Button2);
    Key(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), form.Button2);
}

}  // namespace
}  // namespace dromly::test
