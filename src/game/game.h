#pragma once
// The whole state of a game and the handlers of the main window that act on
// it. The main window owns one Game for the run; the side windows read and
// write its GameSettings and Appearance.
//
// Where Game's methods live:
//   game.cpp           the constructor, SetDefaultAppearance, SetDefaults,
//                      PictureFile, IsCellEmpty, AddToScore
//   game_setup.cpp     Button1Click (Start), RandomInteriorCell, LayObstacles,
//                      LayFixedPipes and the cell drawing they share
//   piece_queue.cpp    AdvanceQueue, DrawPlacedPiece, PaintBox1MouseDown,
//                      BitBtn1Click
//   flow_path.cpp      CellAheadOccupied, ExtendFlow, EnterCellRight/Down/
//                      Left/Up
//   water_strokes.cpp  AppendStrokes (the table itself: stroke_table.cpp)
//   water_run.cpp      Timer1Timer, Timer2Timer, StartNextStroke, EndGame,
//                      and the tally of the lines the water draws
//   score_display.cpp  DrawScore
//   celebration.cpp    Timer3Timer, Timer4Timer, ShowClownFrame, ShowDogFrame
// The rules' fixed facts have their own headers: geometry.h (cells, codes,
// edge classes), directions.h, stages.h, setting_ranges.h, scoring.h,
// panel_places.h, celebration_strips.h, picture_sizes.h; the files it reads,
// data_files.h and looks.h.
//
// The handlers are named after the window's control and its event:
//   Button1Click        "開始", Start a game
//   BitBtn1Click        the arrow button: skip the next piece for kSkipCost
//   PaintBox1MouseDown  a press on the board surface: lay the next piece
//   Timer1Timer         the start delay ran out: the water starts
//   Timer2Timer         one water tick
//   Timer3Timer         the celebration's clown, one frame on
//   Timer4Timer         the celebration's dog, one frame on

#include <cstdint>
#include <string>

#include "geometry.h"
#include "host.h"
#include "one_based.h"
#include "random_source.h"
#include "setting_ranges.h"

namespace dromly {

struct AppearanceT {
    std::string BackgroundFile;      // up to 10 characters
    std::string PipeSheetFile;       // up to 7
    std::string SourceSheetFile;     // up to 8
    std::string FixedPipeSheetFile;  // up to 8
};

struct FlowPathT {
    OneBased<std::int32_t, 250> Cell;
    OneBased<Direction, 250> Dir;
};

// Eight parallel columns; an entry whose Points is 0 is empty.
struct WaterStrokesT {
    OneBased<std::int32_t, 380> Ticks;
    OneBased<std::int32_t, 380> OffsetAx, OffsetAy;
    OneBased<std::int32_t, 380> OffsetBx, OffsetBy;
    OneBased<std::int32_t, 380> StepX, StepY;
    OneBased<std::int32_t, 380> Points;
};

struct WaterBrushT {
    Point EdgeA;  // upper end while the water moves horizontally, left end while vertically
    Point EdgeB;
    Point Step;
    std::int32_t Points = 0;
    std::int32_t TicksLeft = 0;
};

// What the water and the player did in this game, counted as it happens, for
// the summary at its end. Start clears it. Every passage of the water through
// a cell draws kCellSize lines, and a game ends only between two cells.
struct GameTallyT {
    std::int32_t SourcePoints = 0;  // the source's own stroke
    std::int32_t OwnPipeLines = 0;  // lines drawn through the player's pieces
    std::int32_t OwnPipePoints = 0;
    std::int32_t FixedPipeLines = 0;  // through the fixed pipes
    std::int32_t FixedPipePoints = 0;
    std::int32_t Skips = 0;  // pieces skipped, kSkipCost each
};

class Game {
public:
    Game(GameHost& host, RandomSource& random);

    // The game's part of the window's creation: frame counters, stage and the
    // settings' defaults. The appearance defaults are set before the pictures
    // load, by SetDefaultAppearance.
    void SetDefaultAppearance();
    void SetDefaults();
    // The file a picture of the main window is loaded from: for the
    // background and the three sheets the one Appearance names.
    std::string PictureFile(PictureId picture) const;

    // Handlers of the main window.
    void Button1Click();  // Start
    void PaintBox1MouseDown(std::int32_t x, std::int32_t y);
    void BitBtn1Click();  // skip the next piece
    void Timer1Timer();   // the start delay ran out
    void Timer2Timer();   // one water tick
    void Timer3Timer();   // clown frame
    void Timer4Timer();   // dog frame

    // Redraws the six-digit score row for `score`.
    void DrawScore(std::int32_t score);

    // Setup.
    std::int32_t RandomInteriorCell();
    void LayObstacles(std::int32_t n);
    void LayFixedPipes(std::int32_t n);

    // Pieces and path.
    void AdvanceQueue();
    void DrawPlacedPiece(std::int32_t cell);
    bool CellAheadOccupied(std::int32_t cell) const;
    void ExtendFlow();
    // Take in `cell` (whose code has been accepted) as the next path entry;
    // the name says how the water moves into it.
    void EnterCellRight(std::int32_t cell);
    void EnterCellDown(std::int32_t cell);
    void EnterCellLeft(std::int32_t cell);
    void EnterCellUp(std::int32_t cell);
    // Appends the strokes of a piece entered with `entryMotion`. A pair
    // without strokes, or strokes that would not all fit in the table, write
    // nothing.
    void AppendStrokes(std::int32_t code, EntryMotion entryMotion);

    // Water run.
    void StartNextStroke();
    void EndGame();

    // Celebration.
    void ShowClownFrame();
    void ShowDogFrame();

    bool IsCellEmpty(std::int32_t cell) const;

    // --- state, named and numbered as the game's tables are ---
    OneBased<std::uint8_t, 4> NextPieces;
    OneBased<std::int32_t, 192> Board;
    FlowPathT FlowPath;
    std::int32_t FlowCount = 0;
    WaterStrokesT WaterStrokes;
    std::int32_t CurrentStroke = 0;
    std::int32_t StrokeCount = 0;
    WaterBrushT WaterBrush;
    std::int32_t Score = 0;
    std::int32_t TargetScore = 0;
    std::int32_t Stage = 0;
    std::int32_t ObstacleCount = 0;
    GameSettingsT GameSettings;
    AppearanceT Appearance;
    std::int32_t ClownFrame = 0;
    std::int32_t DogFrame = 0;
    GameTallyT Tally;

private:
    bool StrokeIsEmpty(std::int32_t entry) const;
    bool CellFits(std::int32_t code, EntryMotion entryMotion) const;
    void EnterCell(std::int32_t cell, Side entry, EntryMotion entryMotion);
    void WriteSourceStroke(std::int32_t orientation);
    void LayCrossCentres(std::int32_t n, void (Game::*lay)(std::int32_t cell));
    void LayObstacleAt(std::int32_t cell);
    void LayFixedPipeAt(std::int32_t cell);
    void DrawCell(PictureId sheet, std::int32_t column, std::int32_t cell);
    void DrawQueue();
    void DrawScoreDigit(std::int32_t digit, PictureId strip, std::int32_t place);
    void DrawAndScoreLine();
    void TallyLine();
    void AddToScore(std::int32_t amount);

    GameHost& host_;
    RandomSource& random_;
};

}  // namespace dromly
