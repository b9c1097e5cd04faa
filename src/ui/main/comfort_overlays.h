#pragma once
// The pictures of the player's comforts, each shown over the board surface
// only while the comfort is in use: the pause's cover, the muted-speaker
// mark, the keyboard cursor, the seconds left of the start delay, the
// advance score, the best score and the splash where the water stopped.

#include <functional>
#include <optional>

#include "board_overlay.h"
#include "game/directions.h"

namespace dromly {

class BoardSurface;

// An overlay in a fixed place that is shown or not.
class FixedOverlay : public BoardOverlay {
public:
    FixedOverlay(BoardSurface& surface, QRect area) : surface_(surface), area_(area) {}
    bool Shown() const override { return shown_; }
    QRect Area() const override { return area_; }
    void SetShown(bool shown);
    // Repaints what it shows, when that may have changed.
    void Refresh();

protected:
    void MoveTo(QRect area);

private:
    BoardSurface& surface_;
    QRect area_;
    bool shown_ = false;
};

// A plain panel over the whole field of cells: "一時停止", "P で再開".
class PauseCover final : public FixedOverlay {
public:
    explicit PauseCover(BoardSurface& surface);
    void Paint(QPainter& painter, const QImage& backBuffer) const override;
};

// A small crossed-out speaker beside "Ver1.2".
class MuteMark final : public FixedOverlay {
public:
    explicit MuteMark(BoardSurface& surface);
    void Paint(QPainter& painter, const QImage& backBuffer) const override;
};

// A bright 2-pixel frame on the edge of one cell.
class KeyCursor final : public FixedOverlay {
public:
    explicit KeyCursor(BoardSurface& surface);
    void ShowAt(int cell);
    void Paint(QPainter& painter, const QImage& backBuffer) const override;
};

// A number of the running game, told by `value` at each paint.
class NumberNote : public FixedOverlay {
public:
    NumberNote(BoardSurface& surface, QRect area, std::function<int()> value)
        : FixedOverlay(surface, area), value_(std::move(value)) {}

protected:
    int Value() const { return value_(); }

private:
    std::function<int()> value_;
};

// "水が出るまで N 秒" in the place of the result picture, hidden while a
// game runs. In the last seconds the number stands larger on a bright disc.
class DelayCountdown final : public NumberNote {
public:
    static constexpr int kFinalSeconds = 3;
    DelayCountdown(BoardSurface& surface, QRect resultPlace, std::function<int()> secondsLeft);
    void Paint(QPainter& painter, const QImage& backBuffer) const override;
};

// "昇進 N 点" on the first note line under the title.
class AdvanceScoreNote final : public NumberNote {
public:
    AdvanceScoreNote(BoardSurface& surface, std::function<int()> advanceScore);
    void Paint(QPainter& painter, const QImage& backBuffer) const override;
};

// "最高 N 点" on the second note line: the best score kept for the difficulty
// now set; "今日最高 N 点" while today's board deals, the best of the day's.
class BestScoreNote final : public FixedOverlay {
public:
    explicit BestScoreNote(BoardSurface& surface);
    // None while no game of this list has been kept.
    void SetBest(std::optional<int> best, bool ofToday);
    void Paint(QPainter& painter, const QImage& backBuffer) const override;

private:
    std::optional<int> best_;
    bool ofToday_ = false;
};

// A splash of water on the side of the cell where the water stopped.
class LeakSplash final : public FixedOverlay {
public:
    static constexpr int kSize = 32;  // the square it is drawn in
    explicit LeakSplash(BoardSurface& surface);
    void ShowAt(int cell, Side side);
    void Paint(QPainter& painter, const QImage& backBuffer) const override;

private:
    Side side_ = Side::Right;
};

}  // namespace dromly
