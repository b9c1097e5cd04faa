#include "contact_sheet.h"

#include "art_kit.h"
#include "data_files.h"

#include <algorithm>

namespace dromly::art {

namespace {

constexpr int kMargin = 16;
constexpr int kLabel = 18;
constexpr int kWidth = 2 * 759 + 3 * kMargin;

struct Placed {
  const NamedPicture* picture;
  QPoint at;
};

// Rows filled left to right, as wide as two backgrounds.
std::vector<Placed> Layout(const std::vector<NamedPicture>& all, int& height) {
  std::vector<Placed> placed;
  int x = kMargin, y = kMargin, rowHeight = 0;
  for (const NamedPicture& p : all) {
    if (x + p.image.width() + kMargin > kWidth) {
      x = kMargin;
      y += rowHeight + kMargin;
      rowHeight = 0;
    }
    placed.push_back({&p, QPoint(x, y + kLabel)});
    x += std::max(p.image.width(), 90) + kMargin;
    rowHeight = std::max(rowHeight, p.image.height() + kLabel);
  }
  height = y + rowHeight + kMargin;
  return placed;
}

}  // namespace

QImage ContactSheet() {
  const std::vector<NamedPicture> all = AllPictures();
  int height = 0;
  const std::vector<Placed> placed = Layout(all, height);
  QImage sheet = NewPicture(kWidth, height, QColor(58, 60, 64));
  QPainter painter(&sheet);
  SmoothPainter(painter);
  painter.setFont(Lettering("IPAPGothic", 13));
  for (const Placed& p : placed) {
    painter.setPen(QColor(230, 232, 236));
    const QSize size = p.picture->image.size();
    painter.drawText(p.at + QPoint(0, -5),
                     QStringLiteral("%1  %2×%3").arg(p.picture->file).arg(size.width()).arg(size.height()));
    painter.drawImage(p.at, p.picture->image);
  }
  return sheet;
}

}  // namespace dromly::art
