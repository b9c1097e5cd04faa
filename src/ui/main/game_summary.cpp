/*
 * Turns the tally of a finished game into a plate of text over the board. FiguresOf copies the
 * numbers out of the game, SummaryLines words them, and SummaryPlate sizes itself to those lines,
 * picks a place and paints them. GameSummary owns the plate and filters the board's events to put
 * it away at a press. The plate's area is in the board's unscaled units, so a press is divided by
 * the surface's scale before the two are compared.
 */
#include "game_summary.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "board_surface.h"
#include "game/game.h"
#include "game/geometry.h"
#include "game/scoring.h"
#include "game/stages.h"
#include "overlay_art.h"

namespace dromly {
namespace {

const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");

// The summary's words, in the language the game speaks.
struct Words {
    // Provides a static tr() with this context for the free functions below, which have no class
    // to take one from.
    Q_DECLARE_TR_FUNCTIONS(dromly::GameSummary)
};

constexpr QRect kField{kBoardLeft, kBoardTop, kColumns * kCellSize, kRows * kCellSize};
constexpr int kHeadingHeight = 40;
constexpr int kLineHeight = 21;
constexpr int kMargin = 14;

// `lines` counts the heading too, which has its own height: 7 lines give 28 + 40 + 6 × 21 = 194.
int HeightFor(int lines) {
    return 2 * kMargin + kHeadingHeight + (lines - 1) * kLineHeight;
}

}  // namespace

SummaryFigures FiguresOf(const Game& game, int stagePlayed, std::optional<int> rank, bool ofToday) {
    const GameTallyT& t = game.Tally;
    SummaryFigures f;
    f.stage = stagePlayed;
    // Reaching the target exactly is not enough; the score must pass it.
    f.cleared = game.Score > game.TargetScore;
    f.ownCells = CellsOfLines(t.OwnPipeLines);
    f.fixedCells = CellsOfLines(t.FixedPipeLines);
    f.sourcePoints = t.SourcePoints;
    f.ownPoints = t.OwnPipePoints;
    f.fixedPoints = t.FixedPipePoints;
    f.skips = t.Skips;
    // Kept as a positive amount, since the text puts the minus sign before it.
    f.skipCost = t.Skips * kSkipCost;
    f.total = game.Score;
    f.target = game.TargetScore;
    f.rank = rank;
    f.ofToday = ofToday;
    return f;
}

QStringList SummaryLines(const SummaryFigures& f) {
    QStringList lines;
    lines << (f.cleared ? Words::tr("段階 %1 クリア！").arg(f.stage)
                        : Words::tr("段階 %1 クリアならず").arg(f.stage));
    lines << Words::tr("水が通ったマス %1（自分のパイプ %2、固定パイプ %3）")
                 .arg(f.ownCells + f.fixedCells)
                 .arg(f.ownCells)
                 .arg(f.fixedCells);
    lines << Words::tr("自分のパイプ %1 点、固定パイプ %2 点、水源 %3 点")
                 .arg(f.ownPoints)
                 .arg(f.fixedPoints)
                 .arg(f.sourcePoints);
    lines << Words::tr("捨てたパイプ %1 本、−%2 点").arg(f.skips).arg(f.skipCost);
    lines << (f.cleared ? Words::tr("合計 %1 点：昇進する点数 %2 点を超えました")
                        : Words::tr("合計 %1 点：昇進する点数 %2 点を超えませんでした"))
                 .arg(f.total)
                 .arg(f.target);
    // A rank adds a line, making 7 instead of 6. First place has a text without a marker, so only
    // the other ranks go through arg().
    if (f.rank && f.ofToday)
        lines << (*f.rank == 1 ? Words::tr("新記録！ 今日の盤面の記録の 1 位")
                               : Words::tr("今日の盤面の記録の %1 位に入りました").arg(*f.rank));
    else if (f.rank)
        lines << (*f.rank == 1 ? Words::tr("新記録！ 記録の 1 位")
                               : Words::tr("記録の %1 位に入りました").arg(*f.rank));
    lines << Words::tr("（押すと閉じます）");
    return lines;
}

SummaryPlate::SummaryPlate(BoardSurface& surface)
    : FixedOverlay(surface, QRect(0, 0, kWidth, HeightFor(7))) {}

void SummaryPlate::ShowFor(const SummaryFigures& figures, std::optional<QRect> keepClear) {
    figures_ = figures;
    lines_ = SummaryLines(figures);
    const QSize size(kWidth, HeightFor(static_cast<int>(lines_.size())));
    const int left = kField.center().x() - size.width() / 2;
    // The middle of the field first, then its top and its bottom.
    const int tops[] = {kField.center().y() - size.height() / 2, kField.top() + 12,
                        kField.bottom() - 12 - size.height()};
    QRect place(QPoint(left, tops[0]), size);
    // Takes the first of the three places that leaves `keepClear` free; when none does, the plate
    // stays at the last one, the bottom.
    for (const int top : tops) {
        place.moveTop(top);
        if (!keepClear || !place.intersects(*keepClear)) break;
    }
    // A plate still up from an earlier game is taken down before its area changes.
    SetShown(false);
    MoveTo(place);
    SetShown(true);
}

// A raised plate of the panel's face; the heading outlined and large, so a
// cleared stage and a lost one differ in words, not in colour alone.
void SummaryPlate::Paint(QPainter& painter, const QImage& backBuffer) const {
    const OverlayColours c = ColoursOf(backBuffer);
    const QRect area = Area();
    painter.fillRect(area, c.face.lighter(108));
    Edge(painter, area, c.light, c.dark, 2);
    Edge(painter, area.adjusted(3, 3, -3, -3), c.dark, c.light, 1);
    const QRect inside = area.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    painter.setFont(Lettering(kGothic, 26, true));
    OutlinedText(painter, QRect(inside.left(), inside.top(), inside.width(), kHeadingHeight - 6),
                 lines_.value(0), c.ink, c.shade);
    painter.setPen(c.ink);
    for (int i = 1; i < lines_.size(); ++i) {
        const bool last = i == lines_.size() - 1;
        painter.setFont(Lettering(kGothic, last ? 12 : 14, !last));
        // The first line starts right below the heading; with 7 lines the last ends at 40 + 6 × 21
        // = 166, the whole inside height (194 - 28).
        const QRect line(inside.left(), inside.top() + kHeadingHeight + (i - 1) * kLineHeight,
                         inside.width(), kLineHeight);
        painter.drawText(line, Qt::AlignCenter, lines_[i]);
    }
}

GameSummary::GameSummary(BoardSurface& surface) : surface_(surface), plate_(surface) {
    // The filter sees a press before the widget's own handling, which drops mouse events while the
    // widget is disabled.
    surface.installEventFilter(this);
}

// Between games the board is disabled and takes no press of its own; a press
// on the plate puts it away. While a game runs the plate is not shown.
bool GameSummary::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress || !plate_.Shown()) return false;
    // At scale 2, a press at (300, 200) is tested as (150, 100).
    const QPointF at = static_cast<QMouseEvent*>(event)->position() / surface_.Scale();
    if (plate_.Area().contains(at.toPoint())) plate_.SetShown(false);
    return false;
}

}  // namespace dromly
