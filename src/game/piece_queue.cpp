// The queue of coming pieces, laying a piece on the board, and the skip.
#include "game.h"
#include "panel_places.h"
#include "scoring.h"

namespace dromly {

namespace {

constexpr std::int32_t kPieceKinds = 7;

}  // namespace

void Game::AdvanceQueue() {
    NextPieces[1] = NextPieces[2];
    NextPieces[2] = NextPieces[3];
    NextPieces[3] = NextPieces[4];
    NextPieces[4] = static_cast<std::uint8_t>(random_.Draw(kPieceKinds) + 1);
    DrawQueue();
}

// A place whose entry is still 0 keeps its picture.
void Game::DrawQueue() {
    for (std::int32_t i = 1; i <= NextPieces.size(); ++i) {
        const std::int32_t piece = NextPieces[i];
        if (piece == 0) continue;
        host_.DrawOnBoard(PictureId::PipeSheet,
                          {kCellSize * (piece - 1), 0, kCellSize * piece, kCellSize},
                          QueuePlace(i));
    }
}

void Game::DrawPlacedPiece(std::int32_t cell) {
    const std::int32_t piece = NextPieces[1];
    if (piece < 1 || piece > kPieceKinds) return;  // no queue before the first Start
    DrawCell(PictureId::PipeSheet, piece - 1, cell);
}

void Game::PaintBox1MouseDown(std::int32_t x, std::int32_t y) {
    const std::int32_t c = CellAtPoint(x, y);
    if (c == 0 || !IsCellEmpty(c)) {
        host_.Beep(BeepKind::Bell);
        return;
    }
    DrawPlacedPiece(c);
    Board[c] = NextPieces[1];
    AdvanceQueue();

    // Carry the path through everything the new piece connects; each step
    // adds an entry or closes the path, so this ends.
    if (FlowCount < 2) return;  // no path before the first Start
    for (;;) {
        const std::int32_t last = FlowCount - 1;
        if (FlowPath.Dir[last] == Direction::Ends) break;
        if (!CellAheadOccupied(FlowPath.Cell[last])) break;
        ExtendFlow();
    }
}

void Game::BitBtn1Click() {
    AdvanceQueue();
    AddToScore(-kSkipCost);
    ++Tally.Skips;
    DrawScore(Score);
}

}  // namespace dromly
