// "劣化": old iron pipes gone to rust on dark cracked concrete; the fixed ones
// are copper grown green with verdigris, on old red brick-coloured concrete.

#include <cmath>

#include "art_kit.h"
#include "pipe_look.h"
#include "pipe_marks.h"
#include "pipe_paint.h"
#include "source_tank.h"
#include "tile_textures.h"

namespace dromly::art {

namespace {

const QColor kFloorEdge(176, 164, 142);  // the empty channel, grimy
const QColor kFloor(204, 194, 172);
const QColor kLip(40, 24, 14);

// Rim and crest shade the tube and, slightly darkened, its collars. Blotches picks a spot by an
// index from 0 to 2, so all three need a colour.
struct Corrosion {
    QColor rim, crest;
    QColor spots[3];
};

const Corrosion kRust{QColor(58, 28, 14),
                      QColor(160, 84, 40),
                      {QColor(214, 120, 44), QColor(84, 40, 20), QColor(150, 70, 34)}};
const Corrosion kVerdigris{QColor(28, 70, 62),
                           QColor(118, 196, 166),
                           {QColor(160, 220, 190), QColor(140, 84, 44), QColor(60, 130, 110)}};

// Blotches on the pipe's flanks, different at every step but the same on
// every run.
void Blotches(QPainter& painter, const QPainterPath& centre, const Corrosion& c) {
    painter.save();
    // A blotch may be centred right at 8.5 from the centre line; without the clip it would spill
    // onto the tile.
    painter.setClipPath(TubeArea(centre, 8.5), Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    MarksAlong(painter, centre, 1.7, 0.4, [&c](QPainter& p, double along) {
        // Seeding from the distance along the path, not from one running generator, ties each
        // blotch to its place: at 1.7 the seed is 17 + 7 = 24.
        Rng rng(static_cast<std::uint64_t>(std::lround(along * 10)) + 7);
        // The distance picks a spot between channel and rim, the sign one of the two flanks.
        const double across = rng.Real(3.6, 8.5) * (rng.Int(0, 1) ? 1 : -1);
        QColor spot = c.spots[rng.Int(0, 2)];
        spot.setAlpha(rng.Int(120, 230));
        p.setBrush(spot);
        p.drawEllipse(QPointF(rng.Real(-1, 1), across), rng.Real(0.6, 1.8), rng.Real(0.5, 1.3));
    });
    painter.restore();
}

class RustyLook final : public PipeLook {
public:
    void Tile(QPainter& painter, PieceKind kind) const override {
        if (kind == PieceKind::Fixed) {
            ConcreteTile(painter, QColor(82, 44, 36), 31);
            CornerBolts(painter, QColor(150, 80, 40));
        } else {
            ConcreteTile(painter, QColor(86, 84, 82), 32);
        }
    }

    void Run(QPainter& painter, const QPainterPath& centre, PieceKind kind) const override {
        const Corrosion& c = kind == PieceKind::Fixed ? kVerdigris : kRust;
        // Each layer covers part of the one before. The collars lie over the blotches, and the lip
        // and channel come last to cover blotches that reach inwards.
        TubeShadow(painter, centre, 8.5);
        ShadedTube(painter, centre, 8.5, c.rim, c.crest);
        Blotches(painter, centre, c);
        Collars(painter, centre, 10, 3.5, Shade(c.rim, 0.9), Shade(c.crest, 0.85));
        StrokeAlong(painter, centre, 8, kLip, Qt::MiterJoin);
        Channel(painter, centre, kFloorEdge, kFloor);
    }

    void SourceBody(QPainter& painter, Side outlet) const override {
        // With 0 staves the wall gets no stave lines; the hoop is still drawn, and the arrow keeps
        // its default white.
        SourceTank(painter, outlet,
                   {QColor(150, 80, 40), QColor(50, 24, 10), 0, QColor(90, 44, 20)});
    }
};

}  // namespace

std::unique_ptr<PipeLook> RustyPipes() {
    return std::make_unique<RustyLook>();
}

}  // namespace dromly::art
