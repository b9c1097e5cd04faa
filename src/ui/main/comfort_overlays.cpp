/*
 * Draws what lies over the board: the pause's cover, the mute mark, the keyboard cursor, the note
 * lines, the countdown and the splash of leaked water. They share one scheme: each has a rectangle
 * and a shown flag, and a change to either asks the BoardSurface to repaint that rectangle. The
 * Paint methods draw there with the painter they are handed, and those in the panel's look take
 * their colours from the BackBuffer image at every painting. What is drawn must therefore stay
 * inside the rectangle, or traces of it could be left behind.
 */
#include "comfort_overlays.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include "board_surface.h"
#include "game/geometry.h"
#include "game/panel_places.h"
#include "game/picture_sizes.h"
#include "overlay_art.h"
#include "platform/to_qrect.h"

namespace dromly {
namespace {

const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");

// The overlays' words, in the language the game speaks.
struct Words {
    // Gives tr() the context "dromly::ComfortOverlays". The translations are found under that
    // name, so changing it here alone would lose them.
    Q_DECLARE_TR_FUNCTIONS(dromly::ComfortOverlays)
};

constexpr QRect kField{kBoardLeft, kBoardTop, kColumns * kCellSize, kRows * kCellSize};
constexpr QRect kMuteMarkPlace{692, 471, 22, 17};
constexpr PictureSize kSurface = ListedSize(PictureId::BackBuffer);

// One of the note lines under the title, in the panel's own lettering.
void PaintNoteLine(QPainter& painter, const QImage& backBuffer, QRect line, const QString& text) {
    painter.setPen(ColoursOf(backBuffer).ink);
    painter.setFont(Lettering(kGothic, 12, true));
    painter.drawText(line, Qt::AlignCenter, text);
}

QRect CellRect(int cell) {
    const Rect square = CellSquare(cell);
    return {square.left, square.top, square.width(), square.height()};
}

}  // namespace

// The flag changes before the repaint is asked for, and a call that changes nothing asks for none.
// New content under an unchanged flag therefore needs Refresh.
void FixedOverlay::SetShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    surface_.ShowChanged(area_);
}

void FixedOverlay::Refresh() {
    if (shown_) surface_.ShowChanged(area_);
}

void FixedOverlay::MoveTo(QRect area) {
    // The old place has to be repainted before `area_` is overwritten, or the overlay would stay
    // visible there. A hidden overlay just takes the new place.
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
    // Two edges with their colours swapped, the outer one starting 2 pixels further out, set the
    // plate off from the cover.
    Edge(painter, plate.adjusted(-2, -2, 2, 2), c.dark, c.light, 2);
    Edge(painter, plate, c.light, c.dark, 2);
    painter.setFont(Lettering(kGothic, 44, true));
    // The plate is 120 high: the word gets the 60 pixels from 10 to 70 and the hint below the 38
    // from 70 to 108, so their boxes meet without overlapping.
    OutlinedText(painter, plate.adjusted(0, 10, 0, -50), Words::tr("一時停止"), c.ink, c.shade);
    painter.setFont(Lettering(kGothic, 18, true));
    painter.setPen(c.ink);
    painter.drawText(plate.adjusted(0, 70, 0, -12), Qt::AlignCenter, Words::tr("P で再開"));
}

MuteMark::MuteMark(BoardSurface& surface) : FixedOverlay(surface, kMuteMarkPlace) {}

// In the faded ink of "Ver1.2" beside it.
void MuteMark::Paint(QPainter& painter, const QImage& backBuffer) const {
    const OverlayColours c = ColoursOf(backBuffer);
    const QColor ink = c.faint;
    // Taken as QRectF for an exact middle: 17 pixels of height put it at 8.5, so the cone's 7.5
    // each way leaves one pixel free above and below.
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
    // The arms reach from 13 to 20 across, and the round pen adds 0.9 at each end, which still
    // fits the mark's width of 22.
    const QPointF cross(a.left() + 16.5, mid);
    painter.drawLine(cross + QPointF(-3.5, -3.5), cross + QPointF(3.5, 3.5));
    painter.drawLine(cross + QPointF(-3.5, 3.5), cross + QPointF(3.5, -3.5));
}

KeyCursor::KeyCursor(BoardSurface& surface) : FixedOverlay(surface, CellRect(1)) {}

void KeyCursor::ShowAt(int cell) {
    // Moving first means a hidden cursor never appears at its old cell. If it is already shown,
    // MoveTo does the repainting and SetShown returns early.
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
    // Read once, so that the choice of style and the digits drawn agree.
    const int seconds = Value();
    painter.setFont(Lettering(kGothic, 12, true));
    OutlinedText(painter, QRect(a.left(), a.top() + 3, a.width(), 14), Words::tr("水が出るまで"),
                 cream, c.shade);
    if (seconds > kFinalSeconds) {
        painter.setFont(Lettering(kGothic, 26, true));
        OutlinedText(painter, QRect(a.left(), a.top() + 18, a.width() - 22, 34),
                     QString::number(seconds), cream, c.shade);
    } else {
        // Told apart by size, shape and lightness, not by hue alone: a dark
        // number, larger, on a light disc, as plain to every eye.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // In a place 90 wide the disc with its ring ends at 57.5, just short of the unit's box,
        // which starts at 59.
        const QRectF disc(a.left() + 19.5, a.top() + 17.5, 37, 37);
        painter.setPen(QPen(QColor(40, 22, 0), 2));
        painter.setBrush(QColor(255, 222, 70));
        painter.drawEllipse(disc);
        // Ends the smoothing and the disc's brush here, before the digits and the unit are drawn.
        painter.restore();
        painter.setPen(QColor(30, 16, 0));
        painter.setFont(Lettering(kGothic, 32, true));
        painter.drawText(disc.toRect().adjusted(0, 1, 1, 1), Qt::AlignCenter,
                         QString::number(seconds));
    }
    painter.setFont(Lettering(kGothic, 14, true));
    OutlinedText(painter, QRect(a.right() - 30, a.top() + 28, 24, 20), Words::tr("秒"), cream,
                 c.shade);
}

AdvanceScoreNote::AdvanceScoreNote(BoardSurface& surface, std::function<int()> advanceScore)
    : NumberNote(surface, ToQRect(kAdvanceNoteLine), std::move(advanceScore)) {}

void AdvanceScoreNote::Paint(QPainter& painter, const QImage& backBuffer) const {
    PaintNoteLine(painter, backBuffer, Area(), Words::tr("昇進 %1 点").arg(Value()));
}

BestScoreNote::BestScoreNote(BoardSurface& surface)
    : FixedOverlay(surface, ToQRect(kBestNoteLine)) {}

void BestScoreNote::SetBest(std::optional<int> best, bool ofToday) {
    // Two empty scores count as equal, while none and 0 differ: the first is painted as a dash,
    // the second as a number.
    if (best == best_ && ofToday == ofToday_) return;
    best_ = best;
    ofToday_ = ofToday;
    Refresh();
}

void BestScoreNote::Paint(QPainter& painter, const QImage& backBuffer) const {
    const QString best = best_ ? QString::number(*best_) : Words::tr("―");
    PaintNoteLine(painter, backBuffer, Area(),
                  (ofToday_ ? Words::tr("今日最高 %1 点") : Words::tr("最高 %1 点")).arg(best));
}

LeakSplash::LeakSplash(BoardSurface& surface) : FixedOverlay(surface, CellRect(1)) {}

// Centred on the middle of the water's channel where it meets the cell's side.
void LeakSplash::ShowAt(int cell, Side side) {
    const Rect square = CellSquare(cell);
    // The added 1 makes the halving round up: a channel from 20 to 27 would give 24, the line
    // between its two middle pixels.
    constexpr int kChannelMiddle = (kChannelFirst + kChannelLast + 1) / 2;
    QPoint at;
    switch (side) {
        case Side::Right: at = {square.right, square.top + kChannelMiddle}; break;
        case Side::Bottom: at = {square.left + kChannelMiddle, square.bottom}; break;
        case Side::Left: at = {square.left, square.top + kChannelMiddle}; break;
        case Side::Top: at = {square.left + kChannelMiddle, square.top}; break;
    }
    // Stored before the repaints below are asked for, so that they draw the new direction, even
    // where two cells share a side and the place stays the same.
    side_ = side;
    // On the board's rim it moves in just enough to be seen whole.
    const int half = kSize / 2;
    // A left edge of -5 becomes 0, which shifts the whole splash 5 pixels inwards, as Paint works
    // from the area's centre. std::clamp needs its bounds in order, so kSize may not exceed the
    // surface.
    const QPoint topLeft(std::clamp(at.x() - half, 0, kSurface.width - kSize),
                         std::clamp(at.y() - half, 0, kSurface.height - kSize));
    MoveTo(QRect(topLeft, QSize(kSize, kSize)));
    SetShown(true);
}

// Drops thrown out of the cell, fanned around the way the water was going:
// light water ringed in dark, on a pale halo, so that it shows on every
// background and every pipe.
void LeakSplash::Paint(QPainter& painter, const QImage&) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(Area()).center());
    // Positive angles turn clockwise in Qt, so side number 1 leaves the drops pointing right and
    // number 2 turns them by 90 degrees to point down.
    painter.rotate(90.0 * (Number(side_) - 1));  // drawn for the right side, then turned
    struct Drop {
        double angle, reach, radius;
    };
    // Angles are in degrees from the water's direction, and the side drops come in mirrored pairs.
    // The farthest drop reaches 10.5 + 2.3, plus 2.6 of halo, so 15.4 from the centre; kSize has
    // to leave that much room on every side, as the splash can be turned.
    constexpr Drop kDrops[] = {{0, 3.5, 4.0},   {-24, 5, 2.9},  {24, 5, 2.9},    {0, 10.5, 2.3},
                               {-40, 9.5, 2.0}, {40, 9.5, 2.0}, {-75, 7.5, 1.7}, {75, 7.5, 1.7}};
    const struct {
        double grow;
        QColor colour;
    } kLayers[] = {
        {2.6, QColor(255, 255, 255, 170)}, {1.3, QColor(0, 36, 100)}, {0, QColor(110, 195, 255)}};
    painter.setPen(Qt::NoPen);
    // Each layer is finished for all drops before the next begins, so no drop's halo or dark ring
    // covers a neighbour's light water. The first drop is drawn with radius 6.6, then 5.3, then
    // 4.0.
    for (const auto& layer : kLayers) {
        painter.setBrush(layer.colour);
        for (const Drop& d : kDrops) {
            const double rad = d.angle * 3.14159265358979 / 180.0;
            const QPointF at(d.reach * std::cos(rad), d.reach * std::sin(rad));
            painter.drawEllipse(at, d.radius + layer.grow, d.radius + layer.grow);
        }
    }
    // Glints on the two drops straight ahead, at 3.5 and 10.5. They are drawn before the restore
    // and so turn with the splash.
    painter.setBrush(QColor(240, 250, 255));
    painter.drawEllipse(QPointF(2.6, -1.4), 1.3, 1.3);
    painter.drawEllipse(QPointF(10, -0.9), 0.8, 0.8);
    painter.restore();
}

}  // namespace dromly
