// "線路": railway track, two rails on wooden sleepers over ballast, through
// dark grass; the fixed ones are a heavy main line: thick rails clipped to
// concrete sleepers on dark ballast, on a bolted gravel bed.

#include <algorithm>
#include <cmath>

#include "art_kit.h"
#include "pipe_look.h"
#include "pipe_marks.h"
#include "pipe_paint.h"
#include "source_tank.h"
#include "tile_textures.h"

namespace dromly::art {

namespace {

// The channel is the space between the rails (positions 17..22): ballast
// with the sleepers showing through faintly, so the water reads on it.
const QColor kBallast(204, 188, 160);
const QColor kBallastEdge(184, 168, 140);
const QColor kSleeper(120, 84, 52);
const QColor kConcrete(178, 176, 168);

constexpr double kRailInner = 3;  // the rails cover positions 14..16 and 23..25
constexpr double kRailOuter = 6;
constexpr double kHeavyOuter = 7.5;  // the main line's rails: 13..16 and 23..26

// Each rail: dark flanks and a polished running surface along its top.
void Rails(QPainter& painter, const QPainterPath& centre, double outer, const QColor& steel) {
    const double middle = (kRailInner + outer) / 2;
    const double half = (outer - kRailInner) / 2;
    ProfiledTube(painter, centre, kRailInner, outer, [&](double r) {
        const double t = std::clamp(1 - std::abs(r - middle) / half, 0.0, 1.0);
        return Mix(Shade(steel, 0.3), Mix(steel, Qt::white, 0.8), t * t);
    });
}

void Sleepers(QPainter& painter, const QPainterPath& centre, double reach, double alpha) {
    MarksAlong(painter, centre, 8, 4, [reach, alpha](QPainter& p, double along) {
        Rng rng(static_cast<std::uint64_t>(std::lround(along)) + 3);
        QColor wood = Shade(kSleeper, rng.Real(0.85, 1.1));
        wood.setAlphaF(alpha);
        p.setPen(alpha < 1 ? QPen(Qt::NoPen) : QPen(QColor(40, 26, 14, 200), 0.7));
        p.setBrush(wood);
        p.drawRect(QRectF(-2, -reach, 4, 2 * reach));
    });
}

// Concrete sleepers, broader and closer, each with a dark clip holding
// either rail.
void ConcreteSleepers(QPainter& painter, const QPainterPath& centre) {
    MarksAlong(painter, centre, 7, 3.5, [](QPainter& p, double) {
        p.setPen(QPen(QColor(60, 60, 58), 0.8));
        p.setBrush(kConcrete);
        p.drawRect(QRectF(-2.5, -13, 5, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 34));
        for (const double side : {-1.0, 1.0}) {
            p.drawRect(QRectF(-1.5, side * (kHeavyOuter + 1) - 1, 3, 2));
        }
    });
}

void Ballast(QPainter& painter, const QPainterPath& centre, const QColor& stone, double radius) {
    StrokeAlong(painter, centre, 2 * radius + 2, Shade(stone, 0.7));
    StrokeAlong(painter, centre, 2 * radius, stone);
    painter.save();
    painter.setClipPath(TubeArea(centre, radius), Qt::IntersectClip);
    MarksAlong(painter, centre, 1.3, 0, [&](QPainter& p, double along) {
        Rng rng(static_cast<std::uint64_t>(std::lround(along * 13)) + 5);
        for (int i = 0; i < 5; ++i) {
            p.setPen(QPen(Shade(stone, rng.Real(0.6, 1.3)), 1.1));
            p.drawPoint(QPointF(0, rng.Real(-radius, radius)));
        }
    });
    painter.restore();
}

class RailLook final : public PipeLook {
public:
    void Tile(QPainter& painter, PieceKind kind) const override {
        if (kind == PieceKind::Fixed) {
            RaisedTile(painter, QColor(50, 48, 50), QColor(108, 104, 104), QColor(16, 16, 18), 61,
                       0.25);
            CornerBolts(painter, QColor(226, 190, 70));
        } else {
            GrassTile(painter, QColor(32, 64, 30), 62);
        }
    }

    void Run(QPainter& painter, const QPainterPath& centre, PieceKind kind) const override {
        if (kind == PieceKind::Fixed) {
            Ballast(painter, centre, QColor(96, 92, 88), 13);
            ConcreteSleepers(painter, centre);
            Rails(painter, centre, kHeavyOuter, QColor(170, 176, 190));
            Channel(painter, centre, kBallastEdge, kBallast);
            return;
        }
        Ballast(painter, centre, QColor(160, 152, 138), 11.5);
        Sleepers(painter, centre, 11, 1);
        Rails(painter, centre, kRailOuter, QColor(186, 192, 204));
        Channel(painter, centre, kBallastEdge, kBallast);
        painter.save();
        painter.setClipPath(TubeArea(centre, kRailInner), Qt::IntersectClip);
        Sleepers(painter, centre, kRailInner, 0.22);
        painter.restore();
    }

    void SourceBody(QPainter& painter, Side outlet) const override {
        // A railway water tower seen from above: a wooden tank with iron hoops.
        SourceTank(painter, outlet,
                   {QColor(150, 96, 60), QColor(50, 30, 16), 16, QColor(60, 60, 66)});
    }
};

}  // namespace

std::unique_ptr<PipeLook> RailPipes() {
    return std::make_unique<RailLook>();
}

}  // namespace dromly::art
