#pragma once
// The summary of a finished game, one of the guides: a plate over the board
// (never drawn into BackBuffer) that says whether the stage was cleared, the
// cells the water ran through, the points from the player's pieces and from
// the fixed pipes, the skips and what they cost, and the total against the
// advance score; and, when the game entered the best kept of its list, its
// rank. It stays until the next Start or a click on it.

#include <optional>

#include <QObject>
#include <QStringList>

#include "comfort_overlays.h"

namespace dromly {

class Game;

// What the summary tells, from the game's own tally.
struct SummaryFigures {
    int stage = 1;         // the stage the game was played at
    bool cleared = false;  // its score passed the advance score
    int ownCells = 0, fixedCells = 0;
    int sourcePoints = 0, ownPoints = 0, fixedPoints = 0;
    int skips = 0, skipCost = 0;
    int total = 0, target = 0;
    std::optional<int> rank;  // in its best list, when it is among the kept
    bool ofToday = false;     // the list is today's board's
    friend bool operator==(const SummaryFigures&, const SummaryFigures&) = default;
};

// The figures of the game `game` has just ended, played at `stagePlayed`.
SummaryFigures FiguresOf(const Game& game, int stagePlayed, std::optional<int> rank, bool ofToday);

// The heading, then the lines, as the plate shows them.
QStringList SummaryLines(const SummaryFigures& figures);

class BoardSurface;

class SummaryPlate final : public FixedOverlay {
public:
    static constexpr int kWidth = 460;
    explicit SummaryPlate(BoardSurface& surface);
    // Shown with `figures`, in the middle of the field or, when the splash
    // would lie under it there, above or below.
    void ShowFor(const SummaryFigures& figures, std::optional<QRect> keepClear);
    const SummaryFigures& Figures() const { return figures_; }
    void Paint(QPainter& painter, const QImage& backBuffer) const override;

private:
    SummaryFigures figures_;
    QStringList lines_;
};

// The plate, and the click that puts it away: a press on it between games.
class GameSummary final : public QObject {
public:
    explicit GameSummary(BoardSurface& surface);

    const BoardOverlay& Overlay() const { return plate_; }
    bool Shown() const { return plate_.Shown(); }
    const SummaryFigures& Figures() const { return plate_.Figures(); }
    void Show(const SummaryFigures& figures, std::optional<QRect> keepClear) {
        plate_.ShowFor(figures, keepClear);
    }
    void Hide() { plate_.SetShown(false); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoardSurface& surface_;
    SummaryPlate plate_;
};

}  // namespace dromly
