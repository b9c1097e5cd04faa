// "kozi1.bmp": a craggy boulder sitting on a patch of earth, blocking its cell.

#include <cmath>
#include <numbers>
#include <vector>

#include <QLinearGradient>
#include <QRadialGradient>

#include "art_kit.h"
#include "board_layout.h"
#include "pictures.h"

namespace dromly::art {

namespace {

const QPointF kCentre(20, 21);

// Corners sit 45 degrees apart with at most about 7 degrees of jitter either way, so they keep
// their order round the centre and the outline cannot cross itself. The 0.88 flattens the boulder
// slightly.
std::vector<QPointF> Outline(Rng& rng) {
    std::vector<QPointF> corners;
    constexpr int kCorners = 8;
    for (int i = 0; i < kCorners; ++i) {
        const double a = i * 2 * std::numbers::pi / kCorners + rng.Real(-0.12, 0.12);
        const double r = rng.Real(13.5, 16.5);
        corners.push_back(kCentre + QPointF(r * std::cos(a), r * 0.88 * std::sin(a)));
    }
    return corners;
}

void Earth(QPainter& painter, Rng& rng) {
    const QColor soil(104, 86, 64);
    painter.fillRect(0, 0, kCell, kCell, soil);
    for (int i = 0; i < 420; ++i) {
        painter.setPen(Shade(soil, rng.Real(0.75, 1.25)));
        painter.drawPoint(QPointF(rng.Real(0, kCell), rng.Real(0, kCell)));
    }
    Bevel(painter, QRect(0, 0, kCell, kCell), Mix(soil, Qt::white, 0.3), Shade(soil, 0.5), 2);
}

// Each facet between the middle and two neighbouring corners is lit by how
// much it faces the top left.
void Facets(QPainter& painter, const std::vector<QPointF>& corners) {
    // The facets meet at (17, 17), up and left of the centre, which makes those on that side
    // shorter.
    const QPointF top = kCentre + QPointF(-3, -4);
    const QColor stone(150, 148, 140);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The modulo joins the last corner back to the first.
        const QPointF a = corners[i], b = corners[(i + 1) % corners.size()];
        const QPointF mid = (a + b) / 2 - kCentre;
        // Runs from about 1.41 for a facet towards the top left to -1.41 towards the bottom right,
        // so the shade factor below goes from about 1.22 down to 0.38.
        const double facing = (-mid.x() - mid.y()) / std::hypot(mid.x(), mid.y());
        QPolygonF facet({top, a, b});
        painter.setPen(QPen(Shade(stone, 0.55), 0.5));
        painter.setBrush(Shade(stone, 0.8 + 0.3 * facing));
        painter.drawPolygon(facet);
    }
}

// Round the facets into one mass: light from the top left, shade below.
void Volume(QPainter& painter, const QPolygonF& rock) {
    // The light fades to nothing 12 pixels from (14, 14), then darkens towards 24, over the lower
    // right.
    QRadialGradient light(kCentre + QPointF(-6, -7), 24);
    light.setColorAt(0, QColor(255, 255, 250, 90));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 110));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPolygon(rock);
}

}  // namespace

QImage ObstaclePicture() {
    QImage image = NewPicture(kCell, kCell, Qt::black);
    QPainter painter(&image);
    SmoothPainter(painter);
    // A fixed seed gives the same picture on every run. Earth and Outline share the generator, so
    // changing how many numbers Earth draws also changes the boulder's shape.
    Rng rng(99);
    Earth(painter, rng);
    const std::vector<QPointF> corners = Outline(rng);
    const QPolygonF rock(QList<QPointF>(corners.begin(), corners.end()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 100));
    // The shadow goes down before the facets, which leave only its lower right edge showing.
    painter.drawPolygon(rock.translated(2.5, 3));
    Facets(painter, corners);
    Volume(painter, rock);
    painter.setPen(QPen(QColor(36, 34, 30), 1.1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(rock);
    // A crack and a tuft of moss.
    painter.setPen(QPen(QColor(50, 48, 44), 0.8));
    painter.drawPolyline(QPolygonF({{24, 10}, {22, 15}, {25, 19}, {23, 24}}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 130, 50, 200));
    painter.drawEllipse(QPointF(12, 30), 4, 2.2);
    painter.drawEllipse(QPointF(29, 31), 3, 1.8);
    return image;
}

}  // namespace dromly::art
