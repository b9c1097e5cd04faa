// "普通": bright steel pipes with one dark outline, collared where they leave
// the cell, on dark slate tiles; the fixed ones are brass on a dark bolted
// plate.

#include <algorithm>
#include <cmath>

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
const QColor kOutline(14, 16, 22);

constexpr double kBody = 9;     // the pipe's radius
constexpr double kCollar = 11;  // the collars' radius at the cell's edges

struct Metal {
    QColor flank;  // at the pipe's outside
    QColor face;   // over most of its width
};

const Metal kSteel{QColor(150, 160, 176), QColor(222, 228, 236)};
const Metal kBrass{QColor(170, 112, 30), QColor(250, 212, 112)};

// A nearly flat face that darkens only in its outer pixel or two, so the
// body reads as one shape inside its outline.
void Body(QPainter& painter, const QPainterPath& centre, double outer, const Metal& metal) {
    ProfiledTube(painter, centre, 3, outer, [&](double r) {
        const double t = std::clamp((outer - r) / 2.5, 0.0, 1.0);
        return Mix(metal.flank, metal.face, t);
    });
}

class CleanLook final : public PipeLook {
public:
    void Tile(QPainter& painter, PieceKind kind) const override {
        if (kind == PieceKind::Fixed) {
            RaisedTile(painter, QColor(32, 30, 32), QColor(92, 86, 84), QColor(8, 8, 10), 11, 0.06);
            CornerBolts(painter, QColor(222, 184, 90));
        } else {
            RaisedTile(painter, QColor(46, 58, 80), QColor(104, 120, 148), QColor(18, 22, 32), 12,
                       0.03);
        }
    }

    void Run(QPainter& painter, const QPainterPath& centre, PieceKind kind) const override {
        const Metal& metal = kind == PieceKind::Fixed ? kBrass : kSteel;
        TubeShadow(painter, centre, kBody, 90);
        // One outline around body and collars together, then the fills.
        StrokeAlong(painter, centre, 2 * kBody + 2.4, kOutline);
        Collars(painter, centre, kCollar + 1.2, 4.5, kOutline, kOutline);
        Body(painter, centre, kBody, metal);
        Collars(painter, centre, kCollar, 3.5, Shade(metal.flank, 0.9), metal.face);
        StrokeAlong(painter, centre, 8, kLip, Qt::MiterJoin);
        Channel(painter, centre, kFloorEdge, kFloor);
    }

    void SourceBody(QPainter& painter, Side outlet) const override {
        SourceTank(painter, outlet, {QColor(190, 200, 214), kOutline});
    }
};

}  // namespace

std::unique_ptr<PipeLook> CleanPipes() {
    return std::make_unique<CleanLook>();
}

}  // namespace dromly::art
