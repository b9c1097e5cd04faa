// The water's run: one line a tick along the strokes, and the game's end.
#include "data_files.h"
#include "game.h"
#include "scoring.h"
#include "stages.h"

namespace dromly {

void Game::Timer1Timer() {
    host_.SetTimerEnabled(TimerId::Timer1, false);
    CurrentStroke = 1;
    StartNextStroke();
    host_.SetTimerEnabled(TimerId::Timer2, true);
    host_.StartWaterSound();
}

void Game::Timer2Timer() {
    WaterBrush.EdgeA.x += WaterBrush.Step.x;
    WaterBrush.EdgeA.y += WaterBrush.Step.y;
    WaterBrush.EdgeB.x += WaterBrush.Step.x;
    WaterBrush.EdgeB.y += WaterBrush.Step.y;
    DrawAndScoreLine();
    if (WaterBrush.TicksLeft <= 0) StartNextStroke();
}

// An entry outside the table counts as empty, like one never written.
bool Game::StrokeIsEmpty(std::int32_t entry) const {
    return !WaterStrokes.Points.holds(entry) || WaterStrokes.Points[entry] == 0;
}

void Game::StartNextStroke() {
    if (StrokeIsEmpty(CurrentStroke)) {
        EndGame();
        return;
    }
    const std::int32_t k = CurrentStroke;
    WaterBrush.EdgeA.x += WaterStrokes.OffsetAx[k];
    WaterBrush.EdgeA.y += WaterStrokes.OffsetAy[k];
    WaterBrush.EdgeB.x += WaterStrokes.OffsetBx[k];
    WaterBrush.EdgeB.y += WaterStrokes.OffsetBy[k];
    WaterBrush.Step = {WaterStrokes.StepX[k], WaterStrokes.StepY[k]};
    WaterBrush.Points = WaterStrokes.Points[k];
    WaterBrush.TicksLeft = WaterStrokes.Ticks[k];
    ++CurrentStroke;
    DrawAndScoreLine();
}

// Every line the front draws counts as one of the stroke's lines and scores
// LinePoints of its Points, also while the front stands still inside a crossing.
void Game::DrawAndScoreLine() {
    host_.DrawLine(WaterBrush.EdgeA, WaterBrush.EdgeB);
    --WaterBrush.TicksLeft;
    AddToScore(LinePoints(WaterBrush.Points));
    TallyLine();
    DrawScore(Score);
}

// The source's stroke is always the first; the player's pieces weigh what it
// weighs, the fixed pipes more. A line of no weight (the start-up pass's) is
// no line of the game.
void Game::TallyLine() {
    const std::int32_t weight = WaterBrush.Points;
    const std::int32_t points = LinePoints(weight);
    if (weight == 0) return;
    if (CurrentStroke - 1 == kSourceStrokeEntry) {
        Tally.SourcePoints += points;
    } else if (weight == kOwnPipeWeight) {
        ++Tally.OwnPipeLines;
        Tally.OwnPipePoints += points;
    } else {
        ++Tally.FixedPipeLines;
        Tally.FixedPipePoints += points;
    }
}

void Game::EndGame() {
    host_.SetTimerEnabled(TimerId::Timer2, false);
    host_.SetEnabled(ControlId::BitBtn1, false);
    host_.SetEnabled(ControlId::PaintBox1, false);

    const bool cleared = Score > TargetScore;
    if (cleared && Stage == kLastStage) {
        host_.ShowWindow(WindowId::Form4, true);
        host_.SetTimerEnabled(TimerId::Timer3, true);
        host_.SetTimerEnabled(TimerId::Timer4, true);
    }
    // A result picture that cannot be read has been reported by the host; the
    // rest of the game's end does not depend on it.
    if (cleared && Stage < kLastStage) {
        ++Stage;
        host_.LoadResultPicture(std::string(kClearedPictureFile));
    } else {
        host_.LoadResultPicture(std::string(kGameOverPictureFile));
        Stage = kFirstStage;
        ObstacleCount = ObstaclesForStage(kFirstStage);
    }
    host_.SetVisible(ControlId::Image1, true);
    host_.SetEnabled(ControlId::Button2, true);
    host_.SetEnabled(ControlId::Button1, true);
    host_.StopWaterSound();
    host_.Beep(BeepKind::Warning);
}

}  // namespace dromly
