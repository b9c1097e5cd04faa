/*
 * Drives the main window through its own buttons and timers, and turns the game and its surface
 * into values a test can compare. SetUp waits out the start-up pass before a test clicks anything.
 * Start leaves a game in its start delay, and RunOut fires that delay and then the water's ticks,
 * so neither has to be waited for.
 */
#include "game_window_fixture.h"

#include <sstream>

#include <QLabel>
#include <QPushButton>

#include "wait_until.h"

namespace dromly::test {

std::string StateOf(TForm1& form) {
    const Game& g = form.game();
    std::ostringstream out;
    out << "score " << g.Score << " target " << g.TargetScore << " stage " << g.Stage << "\nnext";
    for (int i = 1; i <= 4; ++i) out << ' ' << int{g.NextPieces[i]};
    out << "\nboard";
    for (int c = 1; c <= kCells; ++c) out << ' ' << g.Board[c];
    // FlowCount is one past the last entry: a count of 5 lists entries 1 to 4.
    out << "\nflow " << g.FlowCount;
    for (int k = 1; k < g.FlowCount; ++k)
        out << ' ' << g.FlowPath.Cell[k] << ':' << Number(g.FlowPath.Dir[k]);
    out << "\nstrokes " << g.StrokeCount << " current " << g.CurrentStroke;
    for (int k = 1; k < g.StrokeCount; ++k)
        out << ' ' << g.WaterStrokes.Ticks[k] << '/' << g.WaterStrokes.Points[k];
    const WaterBrushT& b = g.WaterBrush;
    out << "\nbrush " << b.EdgeA.x << ',' << b.EdgeA.y << ' ' << b.EdgeB.x << ',' << b.EdgeB.y
        << ' ' << b.Step.x << ',' << b.Step.y << ' ' << b.Points << ' ' << b.TicksLeft;
    out << "\ntimers " << form.Timer1.isActive() << ' ' << form.Timer2.isActive() << ' '
        << form.Timer2.interval() << "\ncontrols " << form.Button1->isEnabled()
        << form.BitBtn1->isEnabled() << form.Button2->isEnabled() << form.PaintBox1->isEnabled()
        << '\n';
    return out.str();
}

void Tick(QTimer& timer) {
    // QTimer's timeout signal is private, so it is raised by name; the timer's own countdown is
    // left alone.
    QMetaObject::invokeMethod(&timer, "timeout");
}

QImage Shown(TForm1& form) {
    return form.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void GameWindow::SetUp() {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(
        WaitUntil([&] { return !form.Timer2.isActive(); }, 2000));  // past the start-up pass
}

void GameWindow::Start() {
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // A failure here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(form.Timer1.isActive());
}

int GameWindow::EmptyCell() {
    for (int cell = 1; cell <= kCells; ++cell)
        if (form.game().Board[cell] == kEmpty) return cell;
    // Cells count from 1, so 0 means none is empty.
    return 0;
}

void GameWindow::ClickCell(int cell) {
    QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {},
                      QPoint(CellX(cell) + 20, CellY(cell) + 20));
}

void GameWindow::RunOut() {
    // Skipped when the delay is already over; the loop then relies on the handler stopping Timer2.
    if (form.Timer1.isActive()) Tick(form.Timer1);
    while (form.Timer2.isActive()) Tick(form.Timer2);
}

}  // namespace dromly::test
