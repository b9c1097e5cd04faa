// "ロープ": a pair of twisted ropes either side of a canvas channel, on dark
// walnut boards; the fixed ones are red-dyed ropes on slate-blue painted
// boards.

#include <cmath>

#include "art_kit.h"
#include "pipe_look.h"
#include "pipe_marks.h"
#include "pipe_paint.h"
#include "source_tank.h"
#include "tile_textures.h"

namespace dromly::art {

namespace {

const QColor kFloorEdge(214, 206, 186);  // the empty channel: canvas
const QColor kFloor(242, 238, 226);

constexpr double kInner = 3;    // the ropes lie between these distances
constexpr double kOuter = 8.5;  // from the centre line
constexpr double kMiddle = (kInner + kOuter) / 2;

struct Fibre {
    QColor dark, light;
};

const Fibre kHemp{QColor(92, 64, 30), QColor(236, 206, 146)};
const Fibre kDyed{QColor(80, 8, 16), QColor(236, 90, 80)};

void Ropes(QPainter& painter, const QPainterPath& centre, const Fibre& f) {
    ProfiledTube(painter, centre, kInner, kOuter, [&f](double r) {
        const double t = 1 - std::pow(std::abs(r - kMiddle) / (kOuter - kMiddle), 2);
        return Mix(f.dark, f.light, t);
    });
}

// Strands wind round each rope: short slanted grooves.
void Strands(QPainter& painter, const QPainterPath& centre, const Fibre& f) {
    painter.save();
    painter.setClipPath(TubeArea(centre, kOuter).subtracted(TubeArea(centre, kInner)),
                        Qt::IntersectClip);
    MarksAlong(painter, centre, 2.6, 0, [&f](QPainter& p, double) {
        p.setPen(QPen(Shade(f.dark, 0.8), 0.9));
        p.drawLine(QPointF(-1.6, kInner), QPointF(1.6, kOuter));
        p.drawLine(QPointF(-1.6, -kOuter), QPointF(1.6, -kInner));
        p.setPen(QPen(Mix(f.light, Qt::white, 0.4), 0.5));
        p.drawLine(QPointF(-0.6, kInner + 1), QPointF(1.2, kOuter - 1.5));
        p.drawLine(QPointF(-0.6, -kOuter + 1.5), QPointF(1.2, -kInner - 1));
    });
    painter.restore();
}

class RopeLook final : public PipeLook {
public:
    void Tile(QPainter& painter, PieceKind kind) const override {
        if (kind == PieceKind::Fixed) {
            WoodTile(painter, QColor(50, 58, 78), 41);
            CornerBolts(painter, QColor(214, 180, 96));
        } else {
            WoodTile(painter, QColor(88, 56, 34), 42);
        }
    }

    void Run(QPainter& painter, const QPainterPath& centre, PieceKind kind) const override {
        const Fibre& fibre = kind == PieceKind::Fixed ? kDyed : kHemp;
        TubeShadow(painter, centre, kOuter, 60);
        Ropes(painter, centre, fibre);
        Strands(painter, centre, fibre);
        Channel(painter, centre, kFloorEdge, kFloor);
    }

    void SourceBody(QPainter& painter, Side outlet) const override {
        // A well bucket: wooden staves bound with iron.
        SourceTank(painter, outlet,
                   {QColor(176, 128, 74), QColor(60, 40, 20), 14, QColor(70, 70, 76)});
    }
};

}  // namespace

std::unique_ptr<PipeLook> RopePipes() {
    return std::make_unique<RopeLook>();
}

}  // namespace dromly::art
