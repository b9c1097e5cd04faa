/*
 * Composes each sheet as a row of cells, with a PipeLook doing the painting. Sheet prepares the
 * painter for every column, and the callback draws as if its cell began at (0, 0). The tile always
 * comes first, since it fills the square under the pipe.
 */
#include "art_kit.h"
#include "board_layout.h"
#include "pipe_look.h"

namespace dromly::art {

namespace {

template <typename DrawCell>
QImage Sheet(int columns, DrawCell drawCell) {
    QImage sheet = NewPicture(columns * kCell, kCell, Qt::black);
    QPainter painter(&sheet);
    SmoothPainter(painter);
    for (int column = 0; column < columns; ++column) {
        painter.save();
        // Set before the translation, so it is in sheet pixels: column 2 covers x from 80 up to
        // 120. Without it, paths that overshoot would spill into the next cell.
        painter.setClipRect(column * kCell, 0, kCell, kCell);
        painter.translate(column * kCell, 0);
        drawCell(painter, column);
        painter.restore();
    }
    return sheet;
}

void Piece(QPainter& painter, const PipeLook& look, int pieceCode, PieceKind kind) {
    look.Tile(painter, kind);
    // In the cross the vertical way comes second, so it lies over the other.
    for (const Way& way : PieceWays(pieceCode)) {
        look.Run(painter, WayPath(way), kind);
    }
}

}  // namespace

QImage PlayerSheet(const PipeLook& look) {
    return Sheet(7, [&](QPainter& painter, int column) {
        Piece(painter, look, column + 1, PieceKind::Player);
    });
}

QImage FixedSheet(const PipeLook& look) {
    // Six columns, because the cross has no fixed form.
    return Sheet(6, [&](QPainter& painter, int column) {
        Piece(painter, look, column + 1, PieceKind::Fixed);
    });
}

QImage SourceSheet(const PipeLook& look) {
    return Sheet(4, [&](QPainter& painter, int column) {
        const Side outlet = SourceOutlet(column + 1);
        look.Tile(painter, PieceKind::Source);
        look.Run(painter, OutletPath(outlet), PieceKind::Source);
        // Comes last to cover the run's start at the centre.
        look.SourceBody(painter, outlet);
    });
}

std::vector<PipeSet> PipeSets() {
    std::vector<PipeSet> sets;
    std::size_t row = 0;
// The macro expands once per set, and `row` advances with it to pair each look with its table row.
#define DROMLY_PIPE_SET(art, caption, suffix) sets.push_back({kPipeSetLooks[row++], art##Pipes()});
    DROMLY_PIPE_SETS(DROMLY_PIPE_SET)
#undef DROMLY_PIPE_SET
    return sets;
}

}  // namespace dromly::art
