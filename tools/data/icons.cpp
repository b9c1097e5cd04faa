/*
 * Paints the application icon in a fixed 64-unit square and lets the painter's scale fit it to the
 * pixel size asked for, so one set of coordinates serves every size. The layers go tile, pipe,
 * drop, rim, and each covers part of what lies beneath it. WriteIcons renders and saves one
 * picture per size and stops at the first that fails.
 */
#include "icons.h"

#include <QDir>
#include <QLinearGradient>
#include <QRadialGradient>

#include "art_kit.h"

namespace dromly::art {

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

constexpr QRectF kTile(2, 2, 60, 60);
constexpr double kTileRadius = 12;

void Tile(QPainter& painter) {
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, QColor(60, 110, 170));
    g.setColorAt(1, QColor(20, 40, 80));
    painter.setPen(Qt::NoPen);
    painter.setBrush(g);
    painter.drawRoundedRect(kTile, kTileRadius, kTileRadius);
}

// Drawn last, so the pipe's ends tuck under the tile's rim.
void TileRim(QPainter& painter) {
    // The pen straddles the tile's edge, so the pipe's clip would cut off its outer half.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(12, 24, 50), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(kTile, kTileRadius, kTileRadius);
}

void PipeBend(QPainter& painter) {
    // Both ends lie well outside the tile, so the caller's clip decides where the pipe stops and
    // no flat cap shows.
    QPainterPath centre(QPointF(-20, 26));
    centre.lineTo(26, 26);
    centre.quadTo(38, 26, 38, 38);
    centre.lineTo(38, 90);
    // Twelve strokes, 20 down to 9 wide, each leave half a unit of their colour on either side; t
    // runs from 0 to 11/12, dark to light.
    for (double w = 20; w > 8; w -= 1) {
        const double t = (20 - w) / 12;
        painter.setPen(QPen(Mix(QColor(90, 100, 116), QColor(240, 244, 250), t), w, Qt::SolidLine,
                            Qt::FlatCap, Qt::RoundJoin));
        painter.drawPath(centre);
    }
    painter.setPen(QPen(QColor(40, 130, 255), 8, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(centre);
    painter.setPen(QPen(QColor(160, 220, 255), 2.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(centre.translated(-1.5, -1.5));
}

void Drop(QPainter& painter) {
    QPainterPath drop;
    drop.moveTo(50, 6);
    drop.cubicTo(54, 14, 60, 19, 60, 25);
    // Starts at (60, 25), where the curve ended, and sweeps clockwise through the bottom to (40,
    // 25).
    drop.arcTo(QRectF(40, 15, 20, 20), 0, -180);
    drop.cubicTo(40, 19, 46, 14, 50, 6);
    QRadialGradient g(47, 20, 12);
    g.setColorAt(0, QColor(200, 240, 255));
    g.setColorAt(1, QColor(30, 120, 240));
    painter.setPen(QPen(QColor(10, 50, 120), 1.2));
    painter.setBrush(g);
    painter.drawPath(drop);
}

}  // namespace

QImage AppIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    SmoothPainter(painter);
    painter.scale(size / 64.0, size / 64.0);
    Tile(painter);
    painter.setClipPath([] {
        QPainterPath p;
        p.addRoundedRect(kTile, kTileRadius, kTileRadius);
        return p;
    }());
    PipeBend(painter);
    Drop(painter);
    TileRim(painter);
    return icon;
}

// On failure `error` holds the path that could not be written, and icons saved before it stay on
// disk.
bool WriteIcons(const QString& dir, QString& error) {
    for (int size : kIconSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(dir).arg(size);
        const QString path = folder + "/org.dromly.Dromly.png";
        if (!QDir().mkpath(folder) || !AppIcon(size).save(path, "PNG")) {
            error = path;
            return false;
        }
    }
    return true;
}

}  // namespace dromly::art
