#include "pipe_paint.h"

#include "art_kit.h"
#include "board_layout.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace dromly::art {

namespace {

constexpr double kChannelHalf = (kChannelLast - kChannelFirst + 1) / 2.0;  // 3
constexpr double kCentre = kChannelFirst + kChannelHalf;                    // 20

}  // namespace

void StrokeAlong(QPainter& painter, const QPainterPath& centre, double width, const QBrush& brush,
                 Qt::PenJoinStyle join) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(brush, width, Qt::SolidLine, Qt::FlatCap, join));
  painter.drawPath(centre);
  painter.restore();
}

void ShadedTube(QPainter& painter, const QPainterPath& centre, double outer, const QColor& rim,
                const QColor& crest) {
  // Concentric strokes follow bends, where a gradient across the way could not.
  for (double r = outer; r > kChannelHalf; r -= 0.5) {
    const double t = (outer - r) / (outer - kChannelHalf);
    const double light = std::sin(t * 3.14159 * 0.5);
    StrokeAlong(painter, centre, 2 * r, Mix(rim, crest, light));
  }
}

void TubeShadow(QPainter& painter, const QPainterPath& centre, double outer, int alpha) {
  painter.save();
  painter.translate(1.5, 2);
  for (int i = 0; i < 3; ++i) {
    StrokeAlong(painter, centre, 2 * outer + 3 - 2 * i, QColor(0, 0, 0, alpha / 3));
  }
  painter.restore();
}

void Channel(QPainter& painter, const QPainterPath& centre, const QColor& floor) {
  StrokeAlong(painter, centre, 2 * kChannelHalf, floor, Qt::MiterJoin);
}

void RaisedTile(QPainter& painter, const QColor& face, const QColor& light, const QColor& dark,
                unsigned seed, double grain) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  QLinearGradient gradient(0, 0, kCell, kCell);
  gradient.setColorAt(0, Shade(face, 1.06));
  gradient.setColorAt(1, Shade(face, 0.92));
  painter.fillRect(0, 0, kCell, kCell, gradient);
  Rng rng(seed);
  for (int i = 0; i < 260; ++i) {
    const int x = rng.Int(1, kCell - 2);
    const int y = rng.Int(1, kCell - 2);
    const double f = 1 + rng.Real(-grain, grain);
    painter.setPen(Shade(face, f));
    painter.drawPoint(x, y);
  }
  Bevel(painter, QRect(0, 0, kCell, kCell), light, dark, 2);
  painter.restore();
}

void CornerBolts(QPainter& painter, const QColor& metal) {
  const QPointF corners[] = {{5.5, 5.5}, {34.5, 5.5}, {5.5, 34.5}, {34.5, 34.5}};
  painter.save();
  for (const QPointF& c : corners) {
    QRadialGradient g(c - QPointF(0.8, 0.8), 3.2);
    g.setColorAt(0, Mix(metal, Qt::white, 0.7));
    g.setColorAt(0.6, metal);
    g.setColorAt(1, Shade(metal, 0.45));
    painter.setPen(QPen(QColor(0, 0, 0, 120), 0.6));
    painter.setBrush(g);
    painter.drawEllipse(c, 2.6, 2.6);
    painter.setPen(QPen(Shade(metal, 0.4), 0.8));
    painter.drawLine(c + QPointF(-1.4, 1.4), c + QPointF(1.4, -1.4));
  }
  painter.restore();
}

double SideAngle(Side side) {
  return 90.0 * static_cast<int>(side);
}

void SourceTank(QPainter& painter, Side outlet, const QColor& body, const QColor& rim,
                const QColor& arrow) {
  const QPointF c(kCentre, kCentre);
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 70));
  painter.drawEllipse(c + QPointF(1.5, 2), 12.5, 12.5);
  QRadialGradient g(c - QPointF(4, 4), 16);
  g.setColorAt(0, Mix(body, Qt::white, 0.55));
  g.setColorAt(0.55, body);
  g.setColorAt(1, Shade(body, 0.55));
  painter.setBrush(g);
  painter.setPen(QPen(rim, 1.5));
  painter.drawEllipse(c, 11.5, 11.5);
  // The arrow names the outlet's side at a glance.
  painter.translate(c);
  painter.rotate(SideAngle(outlet));
  QPainterPath head;
  head.moveTo(9, 0);
  head.lineTo(0, -7);
  head.lineTo(0, -3);
  head.lineTo(-7, -3);
  head.lineTo(-7, 3);
  head.lineTo(0, 3);
  head.lineTo(0, 7);
  head.closeSubpath();
  painter.setPen(QPen(Shade(arrow, 0.5), 1));
  painter.setBrush(arrow);
  painter.drawPath(head);
  painter.restore();
}

}  // namespace dromly::art
