#pragma once
// The board surface: shows what BackBuffer holds and hands every mouse press
// (any button, the second press of a double-click too) to the game.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <QWidget>

#include "platform/picture.h"

class QPainter;
class QRegion;

namespace dromly {

class BoardOverlay;
class XWindowPut;

// While enabled (a game runs) the surface keeps the keyboard focus: Tab does
// not move it on. The keys of keyboard play act on it (game_keys.h).
class BoardSurface final : public QWidget {
    Q_OBJECT
public:
    BoardSurface(const Picture& backBuffer, QWidget* parent);
    ~BoardSurface() override;

    // Painted over BackBuffer in the order added; each overlay asks for its
    // own repaints (ShowChanged) when it comes, goes or moves.
    void AddOverlay(const BoardOverlay* overlay);
    // Repaints `area` of the board, in the game's own pixels.
    void ShowChanged(QRect area);
    // Shows `areas` (the game's own pixels) on the screen at once, copied from
    // BackBuffer straight into the window's backing store wherever nothing is
    // drawn over them; the rest as ShowChanged does. For the few small
    // rectangles of a water tick.
    void ShowNow(std::span<const QRect> areas);
    // The pixels ShowNow has copied straight so far, in the surface's own.
    std::int64_t PixelsShownStraight() const { return shownStraight_; }

    // Shows the board `scale` times its size (a fullscreen window), from
    // `backBuffer`: the game's BackBuffer or a copy of it held at another
    // scale. Presses still name the game's own pixels.
    void ShowAtScale(int scale, const Picture& backBuffer);
    int Scale() const { return scale_; }
    // Whether it has painted yet (FirstPainted has been sent).
    bool Painted() const { return painted_; }

Q_SIGNALS:
    void Pressed(int x, int y);
    // Once, when the surface has painted for the first time.
    void FirstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void PaintBackBuffer(QPainter& painter, const QRegion& region) const;
    // Whether `area` (the surface's coordinates) may be shown straight from
    // BackBuffer: no overlay and no other widget over it.
    bool NothingOver(QRect area) const;
    bool MayCopyStraight() const;
    bool CopyStraight(std::span<const QRect> areas);
    XWindowPut* WindowPut();

    const Picture* backBuffer_;
    int scale_ = 1;
    std::vector<const BoardOverlay*> overlays_;
    bool painted_ = false;
    std::int64_t shownStraight_ = 0;
    std::unique_ptr<XWindowPut> toX_;  // null when not under X, or not for this window
    WId putWindow_ = 0;                // the X window toX_ was made for
    // Put straight since the backing store last sent them, in the window's
    // coordinates: the bounds of the water's and of the score's.
    QRect heldOnBoard_, heldBeside_;
    int ticksHeld_ = 0;
};

}  // namespace dromly
