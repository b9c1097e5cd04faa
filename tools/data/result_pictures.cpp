// The result pictures shown beside the board when a game ends: "ome.bmp" for
// a stage cleared and "go.bmp" for a game over, both fitting the 89 x 56
// place of the result widget.

#include <QLinearGradient>

#include "art_kit.h"
#include "pictures.h"

namespace dromly::art {

namespace {

constexpr int kWidth = 89;
constexpr int kHeight = 56;

QImage Plate(const QColor& top, const QColor& bottom, const QColor& edge) {
    QImage image = NewPicture(kWidth, kHeight, bottom);
    QPainter painter(&image);
    SmoothPainter(painter);
    QLinearGradient g(0, 0, 0, kHeight);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    painter.fillRect(Bounds(image), g);
    painter.setPen(QPen(edge, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1, 1, kWidth - 2, kHeight - 2), 5, 5);
    return image;
}

}  // namespace

QImage ClearedPicture(Words words) {
    QImage image = Plate(QColor(255, 248, 200), QColor(255, 196, 80), QColor(190, 90, 20));
    QPainter painter(&image);
    SmoothPainter(painter);
    // Sparkles in the corners, behind the lettering.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    for (const QPointF& at : {QPointF(8, 8), QPointF(81, 9), QPointF(7, 47), QPointF(82, 47)}) {
        painter.drawPath(Star(4.5, 1.3, 4).translated(at));
    }
    const bool english = words == Words::English;
    // The English words are wider: a size smaller keeps them off the rim.
    OutlinedText(painter, QRectF(0, 3, kWidth, 26),
                 Lettering("IPAPGothic", english ? 17 : 19, QFont::Bold),
                 english ? "Well done" : "おめでとう", QColor(220, 40, 40), Qt::white, 3);
    OutlinedText(painter, QRectF(0, 29, kWidth, 24), Lettering("IPAPGothic", 14, QFont::Bold),
                 english ? "Stage clear" : "ステージクリア", QColor(40, 60, 160), Qt::white, 3);
    return image;
}

QImage GameOverPicture(Words words) {
    QImage image = Plate(QColor(70, 80, 110), QColor(20, 22, 40), QColor(150, 160, 200));
    QPainter painter(&image);
    SmoothPainter(painter);
    OutlinedText(painter, QRectF(0, 3, kWidth, 26), Lettering("IPAPGothic", 20, QFont::Bold),
                 words == Words::English ? "Game" : "ゲーム", QColor(255, 220, 90),
                 QColor(60, 20, 0), 3);
    OutlinedText(painter, QRectF(0, 28, kWidth, 26), Lettering("IPAPGothic", 20, QFont::Bold),
                 words == Words::English ? "Over" : "オーバー", QColor(255, 220, 90),
                 QColor(60, 20, 0), 3);
    return image;
}

}  // namespace dromly::art
