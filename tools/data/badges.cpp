// "lev-2.bmp" and "lev-3.bmp": the stage badge, a medal on an enamel plate
// that fills its whole square, so it sits well on every panel: silver on
// blue for stage 2, gold on red for stage 3.

#include <QLinearGradient>
#include <QRadialGradient>

#include "art_kit.h"
#include "pictures.h"

namespace dromly::art {

namespace {

constexpr int kSize = 25;

struct Finish {
    QColor plate;
    QColor metal;
};

void Plate(QPainter& painter, const QColor& plate) {
    QLinearGradient g(0, 0, 0, kSize);
    g.setColorAt(0, Mix(plate, Qt::white, 0.25));
    g.setColorAt(1, Shade(plate, 0.7));
    painter.fillRect(0, 0, kSize, kSize, g);
    Bevel(painter, QRect(0, 0, kSize, kSize), Mix(plate, Qt::white, 0.5), Shade(plate, 0.4), 1);
}

void Medal(QPainter& painter, const QColor& metal, int stage) {
    QRadialGradient g(9, 8, 15);
    g.setColorAt(0, Mix(metal, Qt::white, 0.75));
    g.setColorAt(0.55, metal);
    g.setColorAt(1, Shade(metal, 0.5));
    painter.setPen(QPen(Shade(metal, 0.35), 1));
    painter.setBrush(g);
    painter.drawEllipse(QRectF(2.5, 2.5, kSize - 5, kSize - 5));
    painter.setPen(QPen(Shade(metal, 0.6), 0.7));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(4.5, 4.5, kSize - 9, kSize - 9));
    OutlinedText(painter, QRectF(0, 0.5, kSize, kSize), Lettering("IPAPGothic", 15, QFont::Bold),
                 QString::number(stage), Shade(metal, 0.3), Mix(metal, Qt::white, 0.6), 1.6);
}

}  // namespace

QImage StageBadge(int stage) {
    const Finish finish = stage >= 3 ? Finish{QColor(170, 30, 40), QColor(245, 196, 60)}
                                     : Finish{QColor(30, 70, 160), QColor(206, 214, 226)};
    QImage image = NewPicture(kSize, kSize, finish.plate);
    QPainter painter(&image);
    SmoothPainter(painter);
    Plate(painter, finish.plate);
    Medal(painter, finish.metal, stage);
    return image;
}

}  // namespace dromly::art
