// Start: a fresh board with its source, obstacles and fixed pipes.
#include "game.h"
#include "panel_places.h"
#include "stages.h"

namespace dromly {

namespace {

constexpr Rect kBadgeSource{0, 0, 25, 25};
constexpr Colour kWaterBlue{0, 0, 255};

struct SourceStroke {
    Point offsetA, offsetB, step;
};

// By outlet 1 right, 2 down, 3 left, 4 up: the 7 lines from the cell's corner
// across the channel beside the outlet, ending on the cell's edge.
constexpr SourceStroke kSourceStrokes[] = {
    {{33, 17}, {33, 23}, {1, 0}},
    {{17, 33}, {23, 33}, {0, 1}},
    {{6, 17}, {6, 23}, {-1, 0}},
    {{17, 6}, {23, 6}, {0, -1}},
};
constexpr std::int32_t kSourceTicks = 7;

}  // namespace

void Game::Button1Click() {
    host_.ShowWindow(WindowId::Form4, false);
    host_.SetTimerEnabled(TimerId::Timer3, false);
    host_.SetTimerEnabled(TimerId::Timer4, false);
    host_.SetEnabled(ControlId::Button1, false);

    // The host has reported an unreadable background; stay idle rather than
    // leave Start disabled with no game running.
    if (!host_.LoadPicture(PictureId::BackBuffer, Appearance.BackgroundFile)) {
        host_.SetEnabled(ControlId::Button1, true);
        host_.SetEnabled(ControlId::Button2, true);
        return;
    }
    host_.RepaintBoard();
    host_.ShowWindow(WindowId::Form2, false);
    host_.ShowWindow(WindowId::Form3, false);

    ObstacleCount = ObstaclesForStage(Stage);
    if (Stage == 2) host_.DrawOnBoard(PictureId::StageBadge2, kBadgeSource, kBadgePlace);
    if (Stage == 3) host_.DrawOnBoard(PictureId::StageBadge3, kBadgeSource, kBadgePlace);
    host_.RepaintBoard();

    host_.SetVisible(ControlId::Image1, false);
    host_.SetEnabled(ControlId::PaintBox1, true);
    host_.SetEnabled(ControlId::Button2, false);

    NextPieces.clear();
    Board.clear();
    FlowPath.Cell.clear();
    FlowPath.Dir.clear();
    WaterStrokes = {};
    FlowCount = 0;

    for (int i = 0; i < 4; ++i) AdvanceQueue();
    host_.SetEnabled(ControlId::BitBtn1, true);

    const std::int32_t orientation = random_.Draw(4) + 1;
    const std::int32_t cell = RandomInteriorCell();
    DrawCell(PictureId::SourceSheet, orientation - 1, cell);
    Board[cell] = kFirstSource - 1 + orientation;

    FlowPath.Cell[1] = cell;
    FlowPath.Dir[1] = Leaving(kSides[orientation - 1]);
    CurrentStroke = 1;
    StrokeCount = 1;
    FlowCount = 1;
    WaterBrush.EdgeA = {CellX(cell), CellY(cell)};
    WaterBrush.EdgeB = WaterBrush.EdgeA;
    WriteSourceStroke(orientation);
    ++StrokeCount;
    ++FlowCount;

    host_.SetTimerInterval(TimerId::Timer1, GameSettings.StartDelay.Current);
    host_.SetTimerInterval(TimerId::Timer2, GameSettings.WaterInterval.Current);
    TargetScore = GameSettings.AdvanceScore.Current;
    host_.SetPenColour(kWaterBlue);

    LayObstacles(ObstacleCount);
    LayFixedPipes(ObstacleCount);
    host_.SetTimerEnabled(TimerId::Timer1, true);
    Score = 0;
    Tally = {};
    DrawScore(Score);
    host_.Beep(BeepKind::Ok);
}

void Game::WriteSourceStroke(std::int32_t orientation) {
    const SourceStroke& s = kSourceStrokes[orientation - 1];
    const std::int32_t k = StrokeCount;
    WaterStrokes.Ticks[k] = kSourceTicks;
    WaterStrokes.OffsetAx[k] = s.offsetA.x;
    WaterStrokes.OffsetAy[k] = s.offsetA.y;
    WaterStrokes.OffsetBx[k] = s.offsetB.x;
    WaterStrokes.OffsetBy[k] = s.offsetB.y;
    WaterStrokes.StepX[k] = s.step.x;
    WaterStrokes.StepY[k] = s.step.y;
    WaterStrokes.Points[k] = 1;
}

std::int32_t Game::RandomInteriorCell() {
    const std::int32_t band = random_.Draw(10);
    const std::int32_t offset = random_.Draw(14);
    return kColumns * band + 18 + offset;
}

void Game::LayObstacles(std::int32_t n) {
    LayCrossCentres(n, &Game::LayObstacleAt);
}

void Game::LayFixedPipes(std::int32_t n) {
    LayCrossCentres(n, &Game::LayFixedPipeAt);
}

// Each item needs its whole cross of five cells empty, so nothing laid at
// Start touches another along a side; with at most 21 items on 140 interior
// cells a centre is always found.
void Game::LayCrossCentres(std::int32_t n, void (Game::*lay)(std::int32_t cell)) {
    for (std::int32_t laid = 0; laid < n;) {
        const std::int32_t c = RandomInteriorCell();
        if (IsCellEmpty(c) && IsCellEmpty(c + 1) && IsCellEmpty(c - 1) &&
            IsCellEmpty(c - kColumns) && IsCellEmpty(c + kColumns)) {
            (this->*lay)(c);
            ++laid;
        }
    }
}

void Game::LayObstacleAt(std::int32_t cell) {
    host_.DrawOnBoard(PictureId::ObstacleImage, {0, 0, kCellSize, kCellSize}, CellSquare(cell));
    Board[cell] = kObstacle;
}

void Game::LayFixedPipeAt(std::int32_t cell) {
    const std::int32_t kind = random_.Draw(6);
    DrawCell(PictureId::FixedPipeSheet, kind, cell);
    Board[cell] = kFirstFixed + kind;
}

// Column `column` of a 40-pixel sheet onto the cell's square.
void Game::DrawCell(PictureId sheet, std::int32_t column, std::int32_t cell) {
    host_.DrawOnBoard(sheet, {kCellSize * column, 0, kCellSize * (column + 1), kCellSize},
                      CellSquare(cell));
}

}  // namespace dromly
