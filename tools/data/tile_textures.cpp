/*
 * Fills one cell with a wood, grass, cobble or concrete texture made from a base colour and a
 * seed. Each painter lays a ground, scatters random detail over it and finishes with the same
 * bevel, which has to come last to cover the detail at the rim. Random values are drawn in
 * sequence, so adding or removing one changes all the detail after it.
 */
#include "tile_textures.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include "art_kit.h"
#include "board_layout.h"
#include "pipe_paint.h"

namespace dromly::art {

namespace {

void Edge(QPainter& painter, const QColor& face) {
    Bevel(painter, QRect(0, 0, kCell, kCell), Mix(face, Qt::white, 0.35), Shade(face, 0.45), 2);
}

}  // namespace

void WoodTile(QPainter& painter, const QColor& wood, unsigned seed) {
    Rng rng(seed);
    painter.save();
    constexpr int kBoards = 3;
    for (int b = 0; b < kBoards; ++b) {
        // Dividing by a double keeps the boards at 13.33 pixels; whole-number division would give
        // 13 and leave a strip bare at the bottom.
        const QRectF board(0, b * kCell / double(kBoards), kCell, kCell / double(kBoards));
        const QColor tone = Shade(wood, rng.Real(0.88, 1.1));
        QLinearGradient g(0, board.top(), 0, board.bottom());
        g.setColorAt(0, Shade(tone, 1.1));
        g.setColorAt(1, Shade(tone, 0.9));
        painter.fillRect(board, g);
        for (int line = 0; line < 5; ++line) {
            // The margin equals the largest bend of the grain, so a line stays within its own
            // board.
            const double y = board.top() + rng.Real(1.5, board.height() - 1.5);
            QPainterPath grain(QPointF(0, y));
            grain.cubicTo(13, y + rng.Real(-1.5, 1.5), 27, y + rng.Real(-1.5, 1.5), 40, y);
            painter.setPen(QPen(Shade(tone, rng.Real(0.7, 0.85)), 0.6));
            painter.drawPath(grain);
        }
        painter.setPen(QPen(Shade(wood, 0.45), 1));
        // Half a pixel up, the seam lies wholly inside this board; otherwise the next board's fill
        // would cover its lower half.
        painter.drawLine(QPointF(0, board.bottom() - 0.5), QPointF(kCell, board.bottom() - 0.5));
    }
    painter.restore();
    Edge(painter, wood);
}

void GrassTile(QPainter& painter, const QColor& grass, unsigned seed) {
    Rng rng(seed);
    painter.fillRect(0, 0, kCell, kCell, grass);
    painter.save();
    for (int i = 0; i < 220; ++i) {
        const QPointF root(rng.Real(0, kCell), rng.Real(0, kCell));
        // Blades lean up to 1.5 either way but always grow upwards, by 2 to 4 pixels.
        const QPointF tip = root + QPointF(rng.Real(-1.5, 1.5), -rng.Real(2, 4));
        painter.setPen(QPen(Shade(grass, rng.Real(0.7, 1.35)), 0.8));
        painter.drawLine(root, tip);
    }
    painter.restore();
    Edge(painter, grass);
}

void CobbleTile(QPainter& painter, const QColor& stone, unsigned seed) {
    Rng rng(seed);
    painter.fillRect(0, 0, kCell, kCell, Shade(stone, 0.45));
    painter.save();
    constexpr double kStep = 8;
    for (int row = 0; row < 5; ++row) {
        const double shift = (row % 2) * kStep / 2;
        // Odd rows shift by 4, so column -1 is needed there: its cobble spans -3.2 to 3.2 and
        // fills the left edge. In even rows that column falls outside the tile.
        for (int col = -1; col < 6; ++col) {
            const QRectF cobble(col * kStep + shift + 0.8, row * kStep + 0.8, kStep - 1.6,
                                kStep - 1.6);
            const QColor tone = Shade(stone, rng.Real(0.85, 1.12));
            QRadialGradient g(cobble.topLeft() + QPointF(2.5, 2.5), kStep);
            g.setColorAt(0, Mix(tone, Qt::white, 0.3));
            g.setColorAt(1, Shade(tone, 0.75));
            painter.setPen(Qt::NoPen);
            painter.setBrush(g);
            painter.drawRoundedRect(cobble, 2.5, 2.5);
        }
    }
    painter.restore();
    Edge(painter, stone);
}

void ConcreteTile(QPainter& painter, const QColor& concrete, unsigned seed) {
    Rng rng(seed);
    painter.fillRect(0, 0, kCell, kCell, concrete);
    painter.save();
    for (int i = 0; i < 500; ++i) {
        painter.setPen(Shade(concrete, rng.Real(0.8, 1.18)));
        painter.drawPoint(QPointF(rng.Real(0, kCell), rng.Real(0, kCell)));
    }
    for (int i = 0; i < 3; ++i) {
        const QPointF c(rng.Real(4, 36), rng.Real(4, 36));
        // The stain is fully clear at its own radius of 5 to 10 and stays clear beyond it, so the
        // fixed ellipse of radius 10 holds every size without a hard edge.
        QRadialGradient stain(c, rng.Real(5, 10));
        stain.setColorAt(0, QColor(70, 50, 30, 70));
        stain.setColorAt(1, QColor(70, 50, 30, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(stain);
        painter.drawEllipse(c, 10, 10);
    }
    // Four steps of 2 to 6 to the right from a start at 0 to 10 end the crack between 8 and 34,
    // short of the right edge.
    QPainterPath crack(QPointF(rng.Real(0, 10), rng.Real(28, 40)));
    for (int i = 0; i < 4; ++i) {
        crack.lineTo(crack.currentPosition() + QPointF(rng.Real(2, 6), rng.Real(-5, 2)));
    }
    painter.setPen(QPen(Shade(concrete, 0.5), 0.7));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(crack);
    painter.restore();
    Edge(painter, concrete);
}

}  // namespace dromly::art
