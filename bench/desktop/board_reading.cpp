/*
 * Turns a screenshot of the main window into board codes by exact pixel comparison. Load cuts the
 * picture sheets into squares, each paired with its code, and must succeed before Read, which
 * looks up every cell and the queue's first place among those squares.
 */
#include "board_reading.h"

#include <cstring>

#include <QDir>

#include "game/geometry.h"
#include "platform/bmp_file.h"

namespace dromly::desktop {

namespace {

constexpr int kQueueLeft = 684, kQueueTop = 261;

bool SameSquare(const QImage& shot, int x, int y, const QImage& picture) {
    if (x + kCellSize > shot.width() || y + kCellSize > shot.height()) return false;
    for (int row = 0; row < kCellSize; ++row) {
        const auto* shown = reinterpret_cast<const QRgb*>(shot.constScanLine(y + row)) + x;
        const auto* drawn = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        // Compares all four bytes of each pixel, so the unused one must match too: Format_RGB32
        // holds it at 0xff, and the shot needs the same.
        if (std::memcmp(shown, drawn, kCellSize * sizeof(QRgb)) != 0) return false;
    }
    return true;
}

}  // namespace

bool PieceLooks::AddSheet(const QString& file, std::int32_t firstCode, int columns) {
    const QImage sheet = ReadBmpFile(file, {columns * kCellSize, kCellSize})
                             .image.convertToFormat(QImage::Format_RGB32);
    if (sheet.width() < columns * kCellSize || sheet.height() < kCellSize) return false;
    // With firstCode 1, column 2 is cut from x = 80 and gets code 3.
    for (int column = 0; column < columns; ++column)
        looks_.push_back(
            {sheet.copy(column * kCellSize, 0, kCellSize, kCellSize), firstCode + column});
    return true;
}

bool PieceLooks::Load(const QString& dataDir) {
    const QDir dir(dataDir);
    return AddSheet(dir.filePath(QStringLiteral("p.bmp")), 1, 7) &&
           AddSheet(dir.filePath(QStringLiteral("pt.bmp")), kFirstFixed, 6) &&
           AddSheet(dir.filePath(QStringLiteral("ps.bmp")), kFirstSource, 4) &&
           AddSheet(dir.filePath(QStringLiteral("kozi1.bmp")), kObstacle, 1);
}

std::int32_t PieceLooks::CodeAt(const QImage& shot, int x, int y) const {
    for (const Look& look : looks_)
        if (SameSquare(shot, x, y, look.picture)) return look.code;
    return kEmpty;
}

BoardView PieceLooks::Read(const QImage& shot) const {
    BoardView view;
    for (std::int32_t cell = 1; cell <= kCells; ++cell)
        view.Board[cell] = CodeAt(shot, CellX(cell), CellY(cell));
    const std::int32_t next = CodeAt(shot, kQueueLeft, kQueueTop);
    // Only codes 1 to kCross count as queue pieces; any other match becomes 0, which NextMove
    // answers with Stuck unless the goal is already reached.
    view.NextPiece = next >= 1 && next <= kCross ? static_cast<std::uint8_t>(next) : 0;
    return view;
}

}  // namespace dromly::desktop
