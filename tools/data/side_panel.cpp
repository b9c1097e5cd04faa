// The frame around the board and the panel at its right: sockets and trays
// around the places where the game draws its score, badge, result picture,
// queue and buttons, never inside them.

#include <QLinearGradient>
#include <QRadialGradient>

#include "art_kit.h"
#include "backgrounds.h"
#include "board_layout.h"

namespace dromly::art {

namespace {

// The score's digits are drawn on this; the gaps between them show it too.
const QColor kDisplay(16, 20, 18);

void Sunken(QPainter& painter, const QRect& rect, const PanelColours& c, const QBrush& inside) {
    painter.fillRect(rect, inside);
    Bevel(painter, rect, Shade(c.dark, 0.8), c.light, 2);
}

void Raised(QPainter& painter, const QRect& rect, const PanelColours& c, const QColor& face) {
    QLinearGradient g(0, rect.top(), 0, rect.bottom());
    g.setColorAt(0, Mix(face, Qt::white, 0.12));
    g.setColorAt(1, Shade(face, 0.88));
    painter.fillRect(rect, g);
    Bevel(painter, rect, c.light, c.dark, 1);
}

void Face(QPainter& painter, const PanelColours& c) {
    QLinearGradient g(0, 0, 0, kSurfaceHeight);
    g.setColorAt(0, Mix(c.face, Qt::white, 0.1));
    g.setColorAt(1, Shade(c.face, 0.85));
    painter.fillRect(0, 0, kSurfaceWidth, kSurfaceHeight, g);
    Rng rng(77);
    for (int i = 0; i < 1800; ++i) {
        painter.setPen(QColor(0, 0, 0, rng.Int(6, 20)));
        painter.drawPoint(rng.Int(0, kSurfaceWidth - 1), rng.Int(0, kSurfaceHeight - 1));
    }
    Bevel(painter, QRect(0, 0, kSurfaceWidth, kSurfaceHeight), c.light, c.dark, 1);
    // The board sits in a sunken well.
    Bevel(painter, kBoard.adjusted(-2, -2, 2, 2), Shade(c.dark, 0.7), c.light, 2);
}

void Title(QPainter& painter, const PanelColours& c) {
    const QRect box(kPanel.x(), 8, kPanel.width(), 34);
    QLinearGradient fill(0, box.top() + 6, 0, box.bottom() - 6);
    fill.setColorAt(0, Mix(c.accent, Qt::white, 0.6));
    fill.setColorAt(1, c.accent);
    OutlinedText(painter, box, Lettering("IPAPGothic", 24, QFont::Bold), "Dromly", fill, c.dark,
                 3.5);
    // A plain engraved rule under the name, nothing that reads as a meter;
    // below it, two lines of the face are left for the notes the player
    // may ask for.
    const int y = kNoteLines.top() - 2;
    painter.fillRect(QRect(662, y, 81, 1), c.dark);
    painter.fillRect(QRect(662, y + 1, 81, 1), c.light);
}

void BadgeSocket(QPainter& painter, const PanelColours& c, Words words) {
    Sunken(painter, kBadgePlace.adjusted(-3, -3, 3, 3), c, Shade(c.face, 0.7));
    // Stage 1 has no badge: the empty socket shows an engraved 1 instead.
    painter.setPen(QPen(Shade(c.face, 0.5), 1.2));
    painter.setBrush(Shade(c.face, 0.8));
    painter.drawEllipse(QRectF(kBadgePlace).adjusted(2, 2, -2, -2));
    OutlinedText(painter, QRectF(kBadgePlace), Lettering("IPAPGothic", 15, QFont::Bold), "1",
                 Shade(c.face, 0.55), Mix(c.face, Qt::white, 0.15), 1);
    painter.setPen(c.ink);
    painter.setFont(Lettering("IPAPGothic", 14, QFont::Bold));
    painter.drawText(QRect(kBadgePlace.right() + 6, kBadgePlace.top(), 52, kBadgePlace.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, words == Words::English ? "Stage" : "段階");
}

void ScoreWindow(QPainter& painter, const PanelColours& c) {
    const QRect frame = kScoreRow.adjusted(-5, -5, 5, 5);
    Raised(painter, frame.adjusted(-2, -2, 2, 2), c, c.accent);
    Sunken(painter, frame, c, kDisplay);
}

void StartPlate(QPainter& painter, const PanelColours& c) {
    Raised(painter, kStartButton.adjusted(-6, -5, 6, 5), c, Mix(c.face, c.accent, 0.35));
}

void ResultWindow(QPainter& painter, const PanelColours& c) {
    const QRect inside = kResultPlace;
    QRadialGradient glow(inside.center(), inside.width() * 0.6);
    glow.setColorAt(0, Mix(c.face, c.accent, 0.25));
    glow.setColorAt(1, Shade(c.face, 0.6));
    Sunken(painter, inside.adjusted(-3, -3, 3, 3), c, glow);
    // A faint drop, all the window shows while a game runs.
    QPainterPath drop;
    const QPointF tip(inside.center().x() + 0.5, inside.top() + 12);
    drop.moveTo(tip);
    drop.cubicTo(tip + QPointF(6, 10), tip + QPointF(10, 16), tip + QPointF(0, 30));
    drop.cubicTo(tip + QPointF(-10, 16), tip + QPointF(-6, 10), tip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.drawPath(drop);
}

void QueueTrays(QPainter& painter, const PanelColours& c, Words words) {
    const QRect next(kQueuePlaces[0].x() - 5, kQueuePlaces[0].y() - 5, kCell + 10,
                     kSkipButton.bottom() + 3 - kQueuePlaces[0].y() + 5);
    const QRect later(next.x(), next.bottom() + 1, next.width(),
                      kQueuePlaces[3].bottom() + 5 - next.bottom());
    Raised(painter, next.adjusted(-2, -2, 2, 0), c, c.accent);
    Sunken(painter, next, c, Shade(c.face, 0.75));
    Sunken(painter, later, c, Shade(c.face, 0.62));
    for (const QRect& place : kQueuePlaces) {
        Bevel(painter, place.adjusted(-1, -1, 1, 1), Shade(c.dark, 0.7), c.light, 1);
    }
    painter.setPen(c.ink);
    const QRect label(kPanel.x() + 2, kQueuePlaces[0].y() + 2, 26, 36);
    if (words == Words::English) {
        // Too long to stand across the tray: it reads upwards beside it.
        painter.save();
        painter.setFont(Lettering("IPAPGothic", 12, QFont::Bold));
        painter.translate(label.center() + QPointF(0.5, 0.5));
        painter.rotate(-90);
        painter.drawText(
            QRectF(-label.height() / 2.0, -label.width() / 2.0, label.height(), label.width()),
            Qt::AlignCenter, "Next");
        painter.restore();
    } else {
        painter.setFont(Lettering("IPAPGothic", 13, QFont::Bold));
        painter.drawText(label, Qt::AlignCenter, "つ\nぎ");
    }
    // Chevrons: the coming pieces move up towards the next one.
    painter.setPen(QPen(Mix(c.ink, c.face, 0.4), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 1; i < 4; ++i) {
        const QPointF m(kPanel.x() + 15, kQueuePlaces[i].center().y() + 0.5);
        painter.drawPolyline(
            QPolygonF({m + QPointF(-5, 3), m + QPointF(0, -2), m + QPointF(5, 3)}));
    }
}

void Footer(QPainter& painter, const PanelColours& c) {
    painter.setPen(Mix(c.ink, c.face, 0.35));
    painter.setFont(Lettering("IPAPGothic", 11));
    painter.drawText(QRect(kPanel.x() + 4, kSettingsButton.top(),
                           kSettingsButton.left() - kPanel.x() - 8, kSettingsButton.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, "Ver1.2");
}

}  // namespace

void SidePanel(QPainter& painter, const PanelColours& c, Words words) {
    painter.save();
    Title(painter, c);
    BadgeSocket(painter, c, words);
    ScoreWindow(painter, c);
    StartPlate(painter, c);
    ResultWindow(painter, c);
    QueueTrays(painter, c, words);
    Footer(painter, c);
    painter.restore();
}

void PanelFace(QPainter& painter, const PanelColours& c) {
    Face(painter, c);
}

}  // namespace dromly::art
