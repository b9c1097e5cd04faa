#pragma once
// What one pipe set must know how to draw; the sheets are composed from it.

#include <memory>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QString>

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

// A set as the game names its files: "p" + suffix + ".bmp" and so on.
struct PipeSet {
    QString suffix;
    std::unique_ptr<PipeLook> look;
};

// All five sets: clean "", rope "-2", weathered "-3", railway "-4", bellows "-5".
std::vector<PipeSet> PipeSets();

std::unique_ptr<PipeLook> CleanPipes();
std::unique_ptr<PipeLook> RopePipes();
std::unique_ptr<PipeLook> RustyPipes();
std::unique_ptr<PipeLook> RailPipes();
std::unique_ptr<PipeLook> BellowsPipes();

// The three sheets of a set: pieces 1..7, fixed pipes 8..13, sources 14..17.
QImage PlayerSheet(const PipeLook& look);
QImage FixedSheet(const PipeLook& look);
QImage SourceSheet(const PipeLook& look);

}  // namespace dromly::art
