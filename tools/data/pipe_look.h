#pragma once
// What one pipe set must know how to draw; the sheets are composed from it.

#include <memory>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QString>

#include "game/looks.h"
#include "pipe_shapes.h"

namespace dromly::art {

// The player's pieces, the fixed pipes laid by Start (they score more, so they
// must look plainly different) and the source.
enum class PieceKind { Player, Fixed, Source };

class PipeLook {
public:
    virtual ~PipeLook() = default;
    // The whole 40 x 40 square under the pipe.
    virtual void Tile(QPainter& painter, PieceKind kind) const = 0;
    // A pipe along `centre`, with its empty channel over positions 17..22 across.
    virtual void Run(QPainter& painter, const QPainterPath& centre, PieceKind kind) const = 0;
    // The source's body in the middle of its cell, after its outlet's run.
    virtual void SourceBody(QPainter& painter, Side outlet) const = 0;
};

// Each pipe set of game/looks.h has its look, `ArtPipes()` after the art its
// row names.
#define DROMLY_DECLARE_PIPES(art, caption, suffix) std::unique_ptr<PipeLook> art##Pipes();
DROMLY_PIPE_SETS(DROMLY_DECLARE_PIPES)
#undef DROMLY_DECLARE_PIPES

// A set with the files the game reads it from.
struct PipeSet {
    const PipeSetLook& files;
    std::unique_ptr<PipeLook> look;
};

// Every set, in the order of the looks.
std::vector<PipeSet> PipeSets();

// The three sheets of a set: pieces 1..7, fixed pipes 8..13, sources 14..17.
QImage PlayerSheet(const PipeLook& look);
QImage FixedSheet(const PipeLook& look);
QImage SourceSheet(const PipeLook& look);

}  // namespace dromly::art
