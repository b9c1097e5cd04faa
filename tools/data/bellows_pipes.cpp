// "蛇腹": corrugated hoses, ribbed all along, clamped at the cell's edges;
// the fixed ones are orange rubber bellows with black clamps.

#include "art_kit.h"
#include "pipe_look.h"
#include "pipe_marks.h"
#include "pipe_paint.h"
#include "source_tank.h"

namespace dromly::art {

namespace {

const QColor kFloorEdge(146, 136, 118);  // the empty channel, in warm shade
const QColor kFloor(180, 170, 150);
const QColor kLip(26, 28, 32);

struct Hose {
    QColor rim, crest, groove, clamp;
};

// Colours for every kind but Fixed, which takes kRubber.
const Hose kDuct{QColor(56, 60, 68), QColor(214, 220, 228), QColor(40, 42, 48),
                 QColor(170, 176, 186)};
const Hose kRubber{QColor(120, 40, 8), QColor(255, 160, 76), QColor(90, 26, 4), QColor(50, 50, 54)};

// Each rib is a bulge across the hose with a groove before the next one.
void Ribs(QPainter& painter, const QPainterPath& centre, const Hose& hose) {
    painter.save();
    // The groove lines are straight and run the full width, so the clip trims whatever would stick
    // out of the hose in a bend. Intersecting keeps a clip the painter already has.
    painter.setClipPath(TubeArea(centre, 9.5), Qt::IntersectClip);
    MarksAlong(painter, centre, 3.2, 0.6, [&hose](QPainter& p, double) {
        p.setPen(QPen(hose.groove, 0.9));
        p.drawLine(QPointF(0, -9.5), QPointF(0, 9.5));
        p.setPen(QPen(Mix(hose.crest, Qt::white, 0.4), 0.6));
        // The highlight sits 1.2 beyond the groove and stops short of its ends, so the rib looks
        // rounded.
        p.drawLine(QPointF(1.2, -8), QPointF(1.2, 8));
    });
    painter.restore();
}

class BellowsLook final : public PipeLook {
public:
    void Tile(QPainter& painter, PieceKind kind) const override {
        if (kind == PieceKind::Fixed) {
            RaisedTile(painter, QColor(36, 44, 68), QColor(90, 104, 140), QColor(14, 18, 30), 51,
                       0.05);
            CornerBolts(painter, QColor(190, 196, 206));
        } else {
            RaisedTile(painter, QColor(60, 64, 72), QColor(118, 124, 134), QColor(26, 28, 32), 52,
                       0.04);
        }
    }

    // Paints from the bottom up, so the order matters: ribs need the shaded tube beneath them, and
    // the collars cover the ribs where they clamp. Shadow, tube and the clip in Ribs share the
    // value 9.5 and must change together; the collars take 10.5 to stand out from the hose.
    void Run(QPainter& painter, const QPainterPath& centre, PieceKind kind) const override {
        const Hose& hose = kind == PieceKind::Fixed ? kRubber : kDuct;
        TubeShadow(painter, centre, 9.5);
        ShadedTube(painter, centre, 9.5, hose.rim, hose.crest);
        Ribs(painter, centre, hose);
        Collars(painter, centre, 10.5, 3, Shade(hose.clamp, 0.45), hose.clamp);
        StrokeAlong(painter, centre, 8, kLip, Qt::MiterJoin);
        Channel(painter, centre, kFloorEdge, kFloor);
    }

    void SourceBody(QPainter& painter, Side outlet) const override {
        SourceTank(painter, outlet,
                   {QColor(80, 84, 92), QColor(20, 22, 26), 0, QColor(200, 206, 214)});
    }
};

}  // namespace

// The caller owns the look. It has no fields, so one object can draw any number of pieces.
std::unique_ptr<PipeLook> BellowsPipes() {
    return std::make_unique<BellowsLook>();
}

}  // namespace dromly::art
