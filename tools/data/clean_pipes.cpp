// "普通": clean steel pipes with collars at the cell's edges on slate tiles;
// the fixed ones are brass on a dark bolted plate.

#include "art_kit.h"
#include "pipe_look.h"
#include "pipe_paint.h"
#include "source_tank.h"

namespace dromly::art {

namespace {

// The empty channel lies in the pipe's shade, darker than its lit walls
// and far lighter than the blue water.
const QColor kFloor(156, 164, 178);
const QColor kFloorEdge(122, 130, 146);
const QColor kLip(34, 40, 50);

struct Metal {
    QColor rim;
    QColor crest;
    QColor sheen;
};

const Metal kSteel{QColor(54, 62, 76), QColor(218, 226, 236), QColor(255, 255, 255, 170)};
const Metal kBrass{QColor(96, 58, 8), QColor(255, 220, 120), QColor(255, 250, 220, 190)};

class CleanLook final : public PipeLook {
public:
    void Tile(QPainter& painter, PieceKind kind) const override {
        if (kind == PieceKind::Fixed) {
            RaisedTile(painter, QColor(50, 46, 44), QColor(112, 104, 96), QColor(20, 18, 16), 11,
                       0.06);
            CornerBolts(painter, QColor(222, 184, 90));
        } else {
            RaisedTile(painter, QColor(96, 110, 132), QColor(160, 174, 196), QColor(44, 52, 64), 12,
                       0.03);
        }
    }

    void Run(QPainter& painter, const QPainterPath& centre, PieceKind kind) const override {
        const Metal& metal = kind == PieceKind::Fixed ? kBrass : kSteel;
        TubeShadow(painter, centre, 9);
        ShadedTube(painter, centre, 9, metal.rim, metal.crest);
        Sheen(painter, centre, 9, metal.sheen);
        Collars(painter, centre, 10.5, 4, Shade(metal.rim, 0.8), Shade(metal.crest, 0.92));
        StrokeAlong(painter, centre, 8, kLip, Qt::MiterJoin);
        Channel(painter, centre, kFloorEdge, kFloor);
    }

    void SourceBody(QPainter& painter, Side outlet) const override {
        SourceTank(painter, outlet, {QColor(170, 180, 196), QColor(30, 36, 46)});
    }
};

}  // namespace

std::unique_ptr<PipeLook> CleanPipes() {
    return std::make_unique<CleanLook>();
}

}  // namespace dromly::art
