/*
 * Draws a picture of a half-played board for each pairing of background theme and pipe set, and
 * saves it as a PNG. The scene comes from fixed tables of cells, whose codes pick pictures out of
 * the sheets drawn for the set. Layers go down in order: background, pieces, water, then the
 * queue, score, badge, result and buttons. The first failed save ends the run.
 */
#include "previews.h"

#include <vector>

#include <QDir>

#include "art_kit.h"
#include "backgrounds.h"
#include "board_layout.h"
#include "pictures.h"
#include "pipe_look.h"

namespace dromly::art {

namespace {

struct Laid {
    int column;  // 1..16
    int row;     // 1..12
    int code;    // as the board holds it
};

// A game in progress: the water has run from the source along the first
// kWet cells of the path.
const std::vector<Laid> kPath = {
    {3, 4, 14}, {4, 4, 1}, {5, 4, 1}, {6, 4, 4}, {6, 5, 2},  {6, 6, 12},
    {7, 6, 7},  {8, 6, 1}, {9, 6, 6}, {9, 5, 3}, {10, 5, 1}, {11, 5, 4},
};
// Must stay below the length of kPath, since the last wet cell looks at the cell after it for its
// outlet. With 9 wet cells of 12, the water stops at the top edge of (9, 6), facing the dry (9,
// 5).
constexpr std::size_t kWet = 9;
const std::vector<Laid> kOthers = {
    {7, 5, 2},   {7, 7, 2}, {12, 9, 99}, {4, 9, 99}, {14, 3, 99},  {3, 10, 8}, {13, 11, 9},
    {10, 9, 10}, {2, 2, 5}, {14, 8, 3},  {11, 6, 2}, {15, 11, 16}, {1, 12, 7},
};
constexpr int kQueue[] = {3, 7, 1, 6};

QRect CellRect(int column, int row) {
    return {kBoard.x() + (column - 1) * kCell, kBoard.y() + (row - 1) * kCell, kCell, kCell};
}

QImage Column(const QImage& sheet, int column) {
    return sheet.copy(column * kCell, 0, kCell, kCell);
}

struct SetSheets {
    QImage pieces, fixed, sources, obstacle;
    QImage Of(int code) const {
        // The tests run from the highest code down, so 99 has to be caught before the source
        // range. Code 16 takes source column 2, 10 takes fixed column 2 and 7 takes piece column
        // 6.
        if (code == 99) return obstacle;
        if (code >= 14) return Column(sources, code - 14);
        if (code >= 8) return Column(fixed, code - 8);
        return Column(pieces, code - 1);
    }
};

// The water as the game leaves it: 6-pixel blue bands from each opening
// to the middle of the cell.
void Water(QPainter& painter, const Laid& cell, int fromSide, int toSide) {
    const QRect r = CellRect(cell.column, cell.row);
    // Sides are 0 right, 1 down, 2 left, 3 up. Arms overlap in the middle of the cell: the right
    // one covers pixels 17..39 and the left one 0..22, so bends and straight runs show no gap.
    const auto arm = [&](int side) {
        switch (side) {
            case 0: return QRect(r.x() + 17, r.y() + 17, 23, 6);
            case 1: return QRect(r.x() + 17, r.y() + 17, 6, 23);
            case 2: return QRect(r.x(), r.y() + 17, 23, 6);
            default: return QRect(r.x() + 17, r.y(), 6, 23);
        }
    };
    const QColor blue(0, 0, 255);
    if (fromSide < 0) {
        // The source's own water: the last seven positions before its outlet.
        const QRect out = arm(toSide);
        painter.fillRect(toSide == 0   ? QRect(r.x() + 33, out.y(), 7, 6)
                         : toSide == 1 ? QRect(out.x(), r.y() + 33, 6, 7)
                         : toSide == 2 ? QRect(r.x(), out.y(), 7, 6)
                                       : QRect(out.x(), r.y(), 6, 7),
                         blue);
        return;
    }
    painter.fillRect(arm(fromSide), blue);
    painter.fillRect(arm(toSide), blue);
}

// Gives the side of a that faces its neighbour b. At the bend (6, 4), the cell before, (5, 4),
// gives 2 and the one after, (6, 5), gives 1.
int SideBetween(const Laid& a, const Laid& b) {
    if (b.column > a.column) return 0;
    if (b.row > a.row) return 1;
    if (b.column < a.column) return 2;
    return 3;
}

void Button(QPainter& painter, const QRect& r, const QString& caption) {
    painter.fillRect(r, QColor(225, 225, 225));
    Bevel(painter, r, Qt::white, QColor(100, 100, 100), 1);
    painter.setPen(Qt::black);
    painter.setFont(Lettering("IPAMincho", 15, QFont::Bold));
    painter.drawText(r, Qt::AlignCenter, caption);
}

QImage Preview(const BackgroundTheme& theme, const PipeSet& set) {
    QImage board = Background(theme);
    const SetSheets s{PlayerSheet(*set.look), FixedSheet(*set.look), SourceSheet(*set.look),
                      ObstaclePicture()};
    QPainter painter(&board);
    for (const Laid& c : kPath) painter.drawImage(CellRect(c.column, c.row), s.Of(c.code));
    for (const Laid& c : kOthers) painter.drawImage(CellRect(c.column, c.row), s.Of(c.code));
    for (std::size_t i = 0; i < kWet; ++i) {
        // The first cell has none before it; -1 makes Water draw it as the source.
        const int from = i == 0 ? -1 : (SideBetween(kPath[i], kPath[i - 1]));
        Water(painter, kPath[i], from, SideBetween(kPath[i], kPath[i + 1]));
    }
    for (int i = 0; i < 4; ++i) painter.drawImage(kQueuePlaces[i], s.Of(kQueue[i]));
    const QImage digits = DigitStrip(false);
    const int score[] = {0, 0, 1, 2, 4, 0};
    for (int i = 0; i < kScorePlaces; ++i) {
        painter.drawImage(ToQRect(ScoreDigitPlace(i + 1)).topLeft(),
                          digits.copy(kDigitWidth * score[i], 0, kDigitWidth, kDigitHeight));
    }
    painter.drawImage(kBadgePlace.topLeft(), StageBadge(2));
    painter.drawImage(kResultPlace.topLeft(), GameOverPicture());
    Button(painter, kStartButton, "開始");
    Button(painter, kSkipButton, "");
    Button(painter, kSettingsButton, "設定");
    return board;
}

}  // namespace

// One mock board for every background with every pipe set, named after the
// files it shows: "preview-bord-5-p.png", "preview-bord-4-p-4.png" ...
bool WritePreviews(const QString& dir, QString& error) {
    QDir().mkpath(dir);
    for (const BackgroundTheme& theme : BackgroundThemes()) {
        for (const PipeSet& set : PipeSets()) {
            const std::string_view sheet = set.files.pipeSheet;
            // Passing all three texts to one arg call fills them in a single pass, so a percent
            // sign in the folder name is not taken for a place marker.
            const QString path = QStringLiteral("%1/preview-%2-%3.png")
                                     .arg(dir, theme.file.chopped(4),  // without ".bmp"
                                          QString::fromUtf8(sheet.data(), sheet.size() - 4));
            if (!Preview(theme, set).save(path, "PNG")) {
                error = path;
                return false;
            }
        }
    }
    return true;
}

}  // namespace dromly::art
