#include "comfort_overlays.h"

#include <QPainter>
#include <QPainterPath>

#include "board_surface.h"
#include "game/geometry.h"
#include "overlay_art.h"

namespace dromly {
namespace {

const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");

constexpr QRect kField{kBoardLeft, kBoardTop, kColumns* kCellSize, kRows* kCellSize};
constexpr QRect kMuteMarkPlace{692, 471, 22, 17};
// Between the score window and the Start plate there are only 7 rows, so the
// note stands in the strip left of the plate, under the score row's start.
constexpr QRect kAdvanceNotePlace{648, 148, 28, 32};

QRect CellRect(int cell) {
    const Rect square = CellSquare(cell);
    return {square.left, square.top, square.width(), square.height()};
}

}  // namespace

void FixedOverlay::SetShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    surface_.ShowChanged(area_);
}

void FixedOverlay::Refresh() {
    if (shown_) surface_.ShowChanged(area_);
}

void FixedOverlay::MoveTo(QRect area) {
    if (shown_) surface_.ShowChanged(area_);
    area_ = area;
    if (shown_) surface_.ShowChanged(area_);
}

PauseCover::PauseCover(BoardSurface& surface) : FixedOverlay(surface, kField) {}

void PauseCover::Paint(QPainter& painter, const QImage& backBuffer) const {
    const OverlayColours c = ColoursOf(backBuffer);
    const QRect area = Area();
    painter.fillRect(area, c.face);
    Edge(painter, area, c.light, c.dark, 2);
    // A raised plate in the middle carries the word, as the panel's plates do.
    const QRect plate(area.center().x() - 130, area.center().y() - 60, 261, 120);
    painter.fillRect(plate, c.face.lighter(108));
    Edge(painter, plate.adjusted(-2, -2, 2, 2), c.dark, c.light, 2);
    Edge(painter, plate, c.light, c.dark, 2);
    painter.setFont(Lettering(kGothic, 44, true));
    OutlinedText(painter, plate.adjusted(0, 10, 0, -50), QStringLiteral("一時停止"), c.ink,
                 c.shade);
    painter.setFont(Lettering(kGothic, 18, true));
    painter.setPen(c.ink);
    painter.drawText(plate.adjusted(0, 70, 0, -12), Qt::AlignCenter, QStringLiteral("P で再開"));
}

MuteMark::MuteMark(BoardSurface& surface) : FixedOverlay(surface, kMuteMarkPlace) {}

// In the faded ink of "Ver1.2" beside it.
void MuteMark::Paint(QPainter& painter, const QImage& backBuffer) const {
    const OverlayColours c = ColoursOf(backBuffer);
    const QColor ink = c.faint;
    const QRectF a = Area();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath speaker;
    const double mid = a.center().y();
    speaker.moveTo(a.left() + 1, mid - 3);
    speaker.lineTo(a.left() + 5, mid - 3);
    speaker.lineTo(a.left() + 10, mid - 7.5);
    speaker.lineTo(a.left() + 10, mid + 7.5);
    speaker.lineTo(a.left() + 5, mid + 3);
    speaker.lineTo(a.left() + 1, mid + 3);
    speaker.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(speaker);
    painter.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    const QPointF cross(a.left() + 16.5, mid);
    painter.drawLine(cross + QPointF(-3.5, -3.5), cross + QPointF(3.5, 3.5));
    painter.drawLine(cross + QPointF(-3.5, 3.5), cross + QPointF(3.5, -3.5));
}

KeyCursor::KeyCursor(BoardSurface& surface) : FixedOverlay(surface, CellRect(1)) {}

void KeyCursor::ShowAt(int cell) {
    MoveTo(CellRect(cell));
    SetShown(true);
}

void KeyCursor::Paint(QPainter& painter, const QImage&) const {
    Edge(painter, Area(), QColor(255, 204, 0), QColor(255, 204, 0), 2);
}

DelayCountdown::DelayCountdown(BoardSurface& surface, QRect resultPlace,
                               std::function<int()> secondsLeft)
    : NumberNote(surface, resultPlace, std::move(secondsLeft)) {}

void DelayCountdown::Paint(QPainter& painter, const QImage& backBuffer) const {
    const OverlayColours c = ColoursOf(backBuffer);
    const QRect a = Area();
    const QColor cream = c.ink;
    painter.setFont(Lettering(kGothic, 12, true));
    OutlinedText(painter, QRect(a.left(), a.top() + 3, a.width(), 14), QStringLiteral("流水まで"),
                 cream, c.shade);
    painter.setFont(Lettering(kGothic, 26, true));
    OutlinedText(painter, QRect(a.left(), a.top() + 18, a.width() - 22, 34),
                 QString::number(Value()), cream, c.shade);
    painter.setFont(Lettering(kGothic, 14, true));
    OutlinedText(painter, QRect(a.right() - 30, a.top() + 28, 24, 20), QStringLiteral("秒"), cream,
                 c.shade);
}

AdvanceScoreNote::AdvanceScoreNote(BoardSurface& surface, std::function<int()> advanceScore)
    : NumberNote(surface, kAdvanceNotePlace, std::move(advanceScore)) {}

void AdvanceScoreNote::Paint(QPainter& painter, const QImage& backBuffer) const {
    const OverlayColours c = ColoursOf(backBuffer);
    const QRect a = Area();
    painter.setPen(c.ink);
    painter.setFont(Lettering(kGothic, 12, true));
    painter.drawText(QRect(a.left(), a.top() + 2, a.width(), 14), Qt::AlignCenter,
                     QStringLiteral("昇進"));
    painter.setFont(Lettering(kGothic, 11, true));
    painter.drawText(QRect(a.left(), a.top() + 17, a.width(), 13), Qt::AlignCenter,
                     QString::number(Value()));
}

}  // namespace dromly
