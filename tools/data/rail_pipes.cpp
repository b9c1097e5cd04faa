// "線路": railway track, two rails on wooden sleepers over ballast, through
// grass; the fixed ones are tram rails set in cobbles.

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

constexpr double kRailInner = 3;  // the rails cover positions 14..16 and 23..25
constexpr double kRailOuter = 6;

// Each rail: dark flanks and a polished running surface along its top.
void Rails(QPainter& painter, const QPainterPath& centre, const QColor& steel) {
    ProfiledTube(painter, centre, kRailInner, kRailOuter, [&steel](double r) {
        const double t = std::clamp(1 - std::abs(r - 4.5) / 1.5, 0.0, 1.0);
        return Mix(Shade(steel, 0.3), Mix(steel, Qt::white, 0.8), t * t);
    });
}

// Tram rails are sunk in a dark groove through the paving.
void Groove(QPainter& painter, const QPainterPath& centre) {
    StrokeAlong(painter, centre, 2 * kRailOuter + 6, QColor(70, 70, 78));
    StrokeAlong(painter, centre, 2 * kRailOuter + 3, QColor(28, 28, 32));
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

void Ballast(QPainter& painter, const QPainterPath& centre) {
    StrokeAlong(painter, centre, 25, QColor(120, 112, 100));
    StrokeAlong(painter, centre, 23, QColor(160, 152, 138));
    painter.save();
    painter.setClipPath(TubeArea(centre, 11.5), Qt::IntersectClip);
    MarksAlong(painter, centre, 1.3, 0, [](QPainter& p, double along) {
        Rng rng(static_cast<std::uint64_t>(std::lround(along * 13)) + 5);
        for (int i = 0; i < 5; ++i) {
            p.setPen(QPen(Shade(QColor(160, 152, 138), rng.Real(0.6, 1.3)), 1.1));
            p.drawPoint(QPointF(0, rng.Real(-11.5, 11.5)));
        }
    });
    painter.restore();
}

class RailLook final : public PipeLook {
public:
    void Tile(QPainter& painter, PieceKind kind) const override {
        if (kind == PieceKind::Fixed) {
            CobbleTile(painter, QColor(104, 106, 120), 61);
        } else {
            GrassTile(painter, QColor(86, 138, 64), 62);
        }
    }

    void Run(QPainter& painter, const QPainterPath& centre, PieceKind kind) const override {
        const bool tram = kind == PieceKind::Fixed;
        if (!tram) {
            Ballast(painter, centre);
            Sleepers(painter, centre, 11, 1);
        } else {
            Groove(painter, centre);
        }
        Rails(painter, centre, tram ? QColor(150, 156, 170) : QColor(186, 192, 204));
        Channel(painter, centre, kBallastEdge, kBallast);
        if (!tram) {
            painter.save();
            painter.setClipPath(TubeArea(centre, kRailInner), Qt::IntersectClip);
            Sleepers(painter, centre, kRailInner, 0.22);
            painter.restore();
        }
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
