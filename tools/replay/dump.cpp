/*
 * Prints the game's state as lines of text that each open with a keyword, in a fixed order closed
 * by "end". WriteDump takes the rules' own numbers from the Game and hands the rest to one helper
 * per table. The display row, controls, timers, result picture and sounds come from the host
 * instead, so "score" and "display" are independent readings and can differ. Printing changes the
 * host: its list of sounds is emptied.
 */
#include "dump.h"

#include <ostream>

namespace dromly::replay {

namespace {

void WriteScoreRow(std::ostream& out, const ScoreRow& row) {
    out << "display ";
    // Without this case a row that was never drawn would print as six zeros, the starting value of
    // the digits.
    if (!row.drawn) {
        out << "none\n";
        return;
    }
    // The cast keeps the whole expression a char; without it a 7 would print as its character
    // code, 55.
    for (int digit : row.digits) out << (digit < 0 ? '?' : static_cast<char>('0' + digit));
    out << (row.negative ? " neg\n" : " pos\n");
}

void WriteFlow(std::ostream& out, const Game& game) {
    out << "flow " << game.FlowCount;
    // Entries count from 1 and FlowCount is one past the last: a count of 3 prints cells 1 and 2,
    // a count of 1 none. The holds test ends the loop before an index the table lacks.
    for (std::int32_t k = 1; k < game.FlowCount && game.FlowPath.Cell.holds(k); ++k)
        out << ' ' << game.FlowPath.Cell[k] << ':' << Number(game.FlowPath.Dir[k]);
    out << '\n';
}

void WriteStrokes(std::ostream& out, const Game& game) {
    const WaterStrokesT& s = game.WaterStrokes;
    out << "strokes " << game.StrokeCount << " current " << game.CurrentStroke << '\n';
    for (std::int32_t k = 1; k < game.StrokeCount && s.Points.holds(k); ++k) {
        out << "stroke " << k << ' ' << s.Ticks[k] << ' ' << s.OffsetAx[k] << ' ' << s.OffsetAy[k]
            << ' ' << s.OffsetBx[k] << ' ' << s.OffsetBy[k] << ' ' << s.StepX[k] << ' '
            << s.StepY[k] << ' ' << s.Points[k] << '\n';
    }
    const WaterBrushT& b = game.WaterBrush;
    out << "brush " << b.EdgeA.x << ' ' << b.EdgeA.y << ' ' << b.EdgeB.x << ' ' << b.EdgeB.y << ' '
        << b.Step.x << ' ' << b.Step.y << ' ' << b.Points << ' ' << b.TicksLeft << '\n';
}

void WriteBoard(std::ostream& out, const Game& game) {
    for (std::int32_t row = 1; row <= kRows; ++row) {
        out << "row " << row;
        // Board is one flat table counted from 1, so row 2, column 3 is entry kColumns + 3.
        for (std::int32_t column = 1; column <= kColumns; ++column)
            out << ' ' << game.Board[kColumns * (row - 1) + column];
        out << '\n';
    }
}

void WriteWindow(std::ostream& out, ReplayHost& host) {
    auto flag = [&](ControlId control) { return host.Enabled(control) ? 1 : 0; };
    out << "controls start " << flag(ControlId::Button1) << " settings " << flag(ControlId::Button2)
        << " skip " << flag(ControlId::BitBtn1) << " board " << flag(ControlId::PaintBox1) << '\n';
    out << "timers";
    for (TimerId timer : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3, TimerId::Timer4}) {
        const TimerState& state = host.Timer(timer);
        out << (state.enabled ? " on " : " off ") << state.interval;
    }
    out << '\n';
    out << "image " << host.ResultImage() << '\n';
    out << "celebration " << (host.CelebrationShown() ? "shown" : "hidden") << '\n';
    out << "events";
    for (const std::string& event : host.TakeEvents()) out << ' ' << event;
    out << '\n';
}

}  // namespace

void WriteDump(std::ostream& out, const Game& game, ReplayHost& host) {
    out << "score " << game.Score << '\n';
    WriteScoreRow(out, host.Score());
    out << "stage " << game.Stage << " obstacles " << game.ObstacleCount << " target "
        << game.TargetScore << '\n';
    out << "settings " << game.GameSettings.StartDelay.Current << ' '
        << game.GameSettings.WaterInterval.Current << ' ' << game.GameSettings.AdvanceScore.Current
        << '\n';
    out << "next";
    for (std::int32_t i = 1; i <= 4; ++i) out << ' ' << int{game.NextPieces[i]};
    out << '\n';
    WriteFlow(out, game);
    WriteStrokes(out, game);
    WriteBoard(out, game);
    WriteWindow(out, host);
    out << "end\n";
}

}  // namespace dromly::replay
