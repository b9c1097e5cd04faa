// The celebration's stage: under a striped big top, spotlights fall on a
// circus ring strewn with confetti; bunting above and the reward's lettering.

#include <cmath>
#include <numbers>

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>

#include "art_kit.h"
#include "board_layout.h"
#include "celebration.h"

namespace dromly::art {

namespace {

const QPointF kPeak(190, -60);  // where the tent's stripes meet, above the picture

void Canopy(QPainter& painter) {
    const QRectF all(kBackdrop);
    painter.fillRect(all, QColor(120, 16, 30));
    constexpr int kStripes = 18;
    for (int i = 0; i < kStripes; ++i) {
        // Each of the 18 steps spans 10 degrees, and the cream stripe takes the first 5: for i = 0
        // it runs from 0 to 5 degrees, and the red beneath shows from 5 to 10. With y pointing
        // down, 0 to pi sweeps from the right through straight down to the left.
        const double a0 = std::numbers::pi * i / kStripes,
                     a1 = std::numbers::pi * (i + 0.5) / kStripes;
        QPainterPath stripe(kPeak);
        stripe.lineTo(kPeak + QPointF(std::cos(a0), std::sin(a0)) * 600);
        stripe.lineTo(kPeak + QPointF(std::cos(a1), std::sin(a1)) * 600);
        stripe.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 236, 214));
        painter.drawPath(stripe);
    }
    // The tent's far wall is in shade; the light gathers in the middle.
    QRadialGradient shade(QPointF(190, 150), 260);
    shade.setColorAt(0, QColor(40, 0, 20, 40));
    shade.setColorAt(1, QColor(30, 0, 20, 200));
    painter.fillRect(all, shade);
}

void Bunting(QPainter& painter) {
    const QColor flags[] = {QColor(255, 210, 40), QColor(40, 150, 240), QColor(60, 190, 90),
                            QColor(240, 80, 150)};
    QPainterPath rope(QPointF(-5, 52));
    // The control point only pulls the curve: halfway along, the rope hangs at 52/4 + 88/2 + 52/4
    // = 70, not 88. The flag there ends at 85, just above the second line of lettering, whose box
    // begins at 88.
    rope.quadTo(190, 88, 385, 52);
    painter.setPen(QPen(QColor(60, 30, 10), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(rope);
    for (int i = 0; i < 15; ++i) {
        const double t = (i + 0.5) / 15;
        const QPointF p = rope.pointAtPercent(t);
        QPainterPath flag(p + QPointF(-8, 0));
        flag.lineTo(p + QPointF(8, 0));
        flag.lineTo(p + QPointF(0, 15));
        flag.closeSubpath();
        painter.setPen(QPen(QColor(0, 0, 0, 80), 0.6));
        painter.setBrush(flags[i % 4]);
        painter.drawPath(flag);
    }
}

void Ring(QPainter& painter) {
    const QRectF ring(10, 196, 360, 124);
    // The gradient is round with a radius of 180, but the ring is only 62 high from its centre.
    // The edge colour is reached at the far left and right, while top and bottom get about a third
    // of the way.
    QRadialGradient sawdust(ring.center(), ring.width() / 2);
    sawdust.setColorAt(0, QColor(238, 204, 140));
    sawdust.setColorAt(1, QColor(190, 140, 80));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 20, 20));
    // The three ellipses go down from largest to smallest, each leaving a rim of the one before:
    // about 2 of dark edge and 6 of red curb at the sides. In the opposite order the larger would
    // hide the smaller.
    painter.drawEllipse(ring.adjusted(-8, -6, 8, 6));
    QLinearGradient curb(0, ring.top() - 6, 0, ring.bottom());
    curb.setColorAt(0, QColor(230, 60, 50));
    curb.setColorAt(1, QColor(130, 20, 20));
    painter.setBrush(curb);
    painter.drawEllipse(ring.adjusted(-6, -5, 6, 5));
    painter.setPen(QPen(QColor(255, 214, 90), 1.6));
    painter.setBrush(sawdust);
    painter.drawEllipse(ring);
}

void Spotlights(QPainter& painter) {
    for (const auto& [from, to] : {std::pair{QPointF(20, -10), QPointF(152, 196)},
                                   std::pair{QPointF(360, -10), QPointF(292, 292)}}) {
        QPainterPath cone(from + QPointF(-6, 0));
        cone.lineTo(from + QPointF(6, 0));
        cone.lineTo(to + QPointF(40, 0));
        cone.lineTo(to + QPointF(-40, 0));
        cone.closeSubpath();
        QLinearGradient light(from, to);
        light.setColorAt(0, QColor(255, 255, 220, 90));
        light.setColorAt(1, QColor(255, 255, 220, 30));
        painter.setPen(Qt::NoPen);
        painter.setBrush(light);
        painter.drawPath(cone);
        // The glow is spent at 44, inside the ellipse's half width of 50, so the pool has no hard
        // edge to left and right.
        QRadialGradient pool(to, 44);
        pool.setColorAt(0, QColor(255, 255, 230, 110));
        pool.setColorAt(1, QColor(255, 255, 230, 0));
        painter.setBrush(pool);
        painter.drawEllipse(to, 50, 14);
    }
}

void Confetti(QPainter& painter, Rng& rng) {
    const QColor colours[] = {QColor(255, 220, 60), QColor(80, 200, 255), QColor(255, 110, 160),
                              QColor(120, 230, 120), QColor(255, 255, 255)};
    painter.setPen(Qt::NoPen);
    // 120 is the number of tries, as those landing near an animal are dropped. A dropped try draws
    // no angle or colour, so moving an animal's place can also shift the pieces that follow.
    for (int i = 0; i < 120; ++i) {
        const QPointF at(rng.Real(0, kBackdrop.width()), rng.Real(70, kBackdrop.height()));
        // Keep clear of the animals, whose frames are cut from here.
        if (QRectF(kClownPlace).adjusted(-4, -4, 4, 4).contains(at) ||
            QRectF(kDogPlace).adjusted(-4, -4, 4, 4).contains(at)) {
            continue;
        }
        painter.save();
        painter.translate(at);
        painter.rotate(rng.Real(0, 180));
        painter.setBrush(colours[rng.Int(0, 4)]);
        // However it is turned, a piece reaches at most sqrt(5), about 2.2, from its centre, so
        // the margin of 4 keeps it out of the frames. Half a turn is range enough, as the piece
        // looks the same after 180 degrees.
        painter.drawRect(QRectF(-2, -1, 4, 2));
        painter.restore();
    }
}

void Headline(QPainter& painter, Words words) {
    QLinearGradient gold(0, 14, 0, 50);
    gold.setColorAt(0, QColor(255, 250, 200));
    gold.setColorAt(0.5, QColor(255, 214, 60));
    gold.setColorAt(1, QColor(220, 140, 20));
    OutlinedText(
        painter, QRectF(0, 6, kBackdrop.width(), 48), Lettering("IPAPGothic", 38, QFont::Bold),
        words == Words::English ? "Well done!" : "おめでとう！", gold, QColor(90, 10, 20), 5);
    OutlinedText(painter, QRectF(0, 88, kBackdrop.width(), 24),
                 Lettering(words == Words::English ? "IPAPMincho" : "IPAMincho", 19, QFont::Bold),
                 words == Words::English ? "All stages cleared" : "全ステージ突破", Qt::white,
                 QColor(90, 10, 20), 4);
}

}  // namespace

QImage CelebrationScene(Words words) {
    QImage image = NewPicture(kBackdrop.width(), kBackdrop.height(), Qt::black);
    QPainter painter(&image);
    SmoothPainter(painter);
    // The scene is drawn afresh for each animal's strip and for the backdrop in either language;
    // with one fixed seed the confetti lies alike in all of them.
    Rng rng(8);
    // From back to front: the beams fall across the ring, the bunting hangs before the beams, and
    // the lettering comes last so that no confetti covers it.
    Canopy(painter);
    Ring(painter);
    Spotlights(painter);
    Bunting(painter);
    Confetti(painter, rng);
    Headline(painter, words);
    return image;
}

}  // namespace dromly::art
