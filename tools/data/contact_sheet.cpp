/*
 * Draws the pictures, measures their captions to place them in rows, and only then makes a sheet
 * of the height that came out. Measuring and drawing share one font and one Caption, so the room
 * reserved matches the text.
 */
#include "contact_sheet.h"

#include <algorithm>

#include <QFontMetrics>

#include "art_kit.h"
#include "data_files.h"

namespace dromly::art {

namespace {

constexpr int kMargin = 16;
constexpr int kLabel = 18;
constexpr int kWidth = 2 * 759 + 3 * kMargin;

struct Placed {
    // Points into the vector given to Layout, which must outlive the placements and not grow
    // meanwhile.
    const NamedPicture* picture;
    QPoint at;
};

QString Caption(const NamedPicture& p) {
    return QStringLiteral("%1  %2×%3").arg(p.file).arg(p.image.width()).arg(p.image.height());
}

// Rows filled left to right, as wide as two backgrounds; each picture takes
// the room of its caption or of itself, whichever is wider.
std::vector<Placed> Layout(const std::vector<NamedPicture>& all, const QFontMetrics& metrics,
                           int& height) {
    std::vector<Placed> placed;
    int x = kMargin, y = kMargin, rowHeight = 0;
    for (const NamedPicture& p : all) {
        const int width = std::max(p.image.width(), metrics.horizontalAdvance(Caption(p)));
        // Two pictures 759 wide just fit: the second starts at 16 + 759 + 16 = 791, and 791 + 759
        // + 16 = 1566 equals kWidth, which is not beyond it.
        if (x + width + kMargin > kWidth) {
            x = kMargin;
            y += rowHeight + kMargin;
            rowHeight = 0;
        }
        placed.push_back({&p, QPoint(x, y + kLabel)});
        x += width + kMargin;
        rowHeight = std::max(rowHeight, p.image.height() + kLabel);
    }
    // The last row is never closed inside the loop, so its height is added here.
    height = y + rowHeight + kMargin;
    return placed;
}

}  // namespace

QImage ContactSheet() {
    const std::vector<NamedPicture> all = AllPictures();
    const QFont font = Lettering("IPAPGothic", 13);
    int height = 0;
    const std::vector<Placed> placed = Layout(all, QFontMetrics(font), height);
    QImage sheet = NewPicture(kWidth, height, QColor(58, 60, 64));
    QPainter painter(&sheet);
    SmoothPainter(painter);
    painter.setFont(font);
    for (const Placed& p : placed) {
        painter.setPen(QColor(230, 232, 236));
        painter.drawText(p.at + QPoint(0, -5), Caption(*p.picture));
        painter.drawImage(p.at, p.picture->image);
    }
    return sheet;
}

}  // namespace dromly::art
