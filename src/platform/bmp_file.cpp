#include "bmp_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include "platform/regular_file.h"

namespace dromly {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::int64_t kFileHeaderSize = 14;
constexpr std::int64_t kLargestInfoHeader = 124;
constexpr std::int64_t kLargestPalette = 256 * 4;

std::uint32_t Le32(Bytes bytes, std::int64_t at) {
    const std::uint8_t* p = bytes.data() + at;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t Le16(Bytes bytes, std::int64_t at) {
    const std::uint8_t* p = bytes.data() + at;
    return std::uint16_t(p[0] | p[1] << 8);
}

// A reason in Japanese; DescribeUnreadable (problem_report.h) translates it.
QString Said(const char* reason) {
    return QString::fromUtf8(reason);
}

QString Reason(FileProblem problem) {
    switch (problem) {
        case FileProblem::None: break;
        case FileProblem::Missing:
            return Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "ファイルがありません"));
        case FileProblem::PermissionDenied:
            return Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "ファイルを開く権限がありません"));
        case FileProblem::NotRegularFile:
            return Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "通常のファイルではありません"));
        case FileProblem::Unreadable:
            return Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "ファイルを読み込めません"));
    }
    return {};
}

struct Layout {
    std::int64_t width = 0, height = 0;  // 0 when the headers describe no picture
    std::int64_t needed = 0;             // the bytes the file must hold
};

// What an uncompressed picture's headers promise; a run-length picture has
// no fixed size, so the header's own count of its data must be there. The
// headers are in `bytes`, the start of a file of `size` bytes.
Layout ReadLayout(Bytes bytes, std::int64_t size) {
    if (size < kFileHeaderSize + 12 || bytes[0] != 'B' || bytes[1] != 'M') return {};
    const std::int64_t pixelsAt = Le32(bytes, 10);
    const std::int64_t infoSize = Le32(bytes, 14);
    if (infoSize < 12 || size < kFileHeaderSize + infoSize) return {};
    std::int64_t width = 0, height = 0, bitsPerPixel = 0, compression = 0, imageSize = 0;
    if (infoSize == 12) {
        width = Le16(bytes, 18);
        height = Le16(bytes, 20);
        bitsPerPixel = Le16(bytes, 24);
    } else {
        if (infoSize < 40) return {};
        width = static_cast<std::int32_t>(Le32(bytes, 18));
        height = static_cast<std::int32_t>(Le32(bytes, 22));
        bitsPerPixel = Le16(bytes, 28);
        compression = Le32(bytes, 30);
        imageSize = Le32(bytes, 34);
    }
    if (height < 0) height = -height;
    if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return {};
    constexpr std::int64_t kRgb = 0, kBitFields = 3;
    if (compression != kRgb && compression != kBitFields)
        return {width, height, pixelsAt + std::max<std::int64_t>(imageSize, 1)};
    const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return {width, height, pixelsAt + rowBytes * height};
}

// The problem the checks made before any pixel find in a file made for
// `size`, of `total` bytes, that begins with `bytes` (its headers at least,
// or all of it); none, and the headers' `layout`, when it passes.
QString LayoutProblem(Bytes bytes, std::int64_t total, PictureSize size, Layout* layout) {
    if (total == 0) return Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "ファイルが空です"));
    const auto largest = static_cast<std::int64_t>(LargestBmpFile(size));
    if (total > largest)
        return Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "ファイルが大きすぎます"));
    *layout = ReadLayout(bytes, total);
    if (layout->needed == 0)
        return Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "BMP 画像ではありません"));
    if (total < layout->needed)
        return Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "ファイルが途中で切れています"));
    // A small run-length file can describe a vast picture: no more pixels
    // than the largest file has bytes, whatever the coding.
    if (layout->width * layout->height > largest)
        return Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "画像が大きすぎます"));
    return {};
}

// The layout every picture of the game comes in: the 40-byte header, 24 bits
// a pixel, no compression, all its rows in the file's `total` bytes. Read
// here directly, many times faster than the toolkit's general reader; Start
// reads the 759 x 494 background each time. Any other layout goes to the
// toolkit. The sizes have been checked by ReadLayout.
bool IsPlain24(Bytes bytes, std::int64_t total) {
    constexpr std::int64_t kInfoSize = 40;
    if (Le32(bytes, 14) != kInfoSize || Le16(bytes, 28) != 24 || Le32(bytes, 30) != 0) return false;
    const std::int64_t width = static_cast<std::int32_t>(Le32(bytes, 18));
    const std::int64_t height =
        std::abs(static_cast<std::int64_t>(static_cast<std::int32_t>(Le32(bytes, 22))));
    const std::int64_t pixelsAt = Le32(bytes, 10);
    const std::int64_t rowBytes = (width * 24 + 31) / 32 * 4;
    return pixelsAt >= kFileHeaderSize + kInfoSize && pixelsAt + rowBytes * height <= total;
}

std::int64_t Total(Bytes bytes) {
    return static_cast<std::int64_t>(bytes.size());
}

// One stored row of the plain layout as the game's pixels.
void ConvertRow24(const std::uint8_t* in, QRgb* out, std::int64_t width) {
    for (std::int64_t x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
}

// Null for any layout but the plain one.
QImage ReadUncompressed24(Bytes bytes) {
    if (!IsPlain24(bytes, Total(bytes))) return {};
    const std::int64_t width = static_cast<std::int32_t>(Le32(bytes, 18));
    const std::int64_t storedHeight = static_cast<std::int32_t>(Le32(bytes, 22));
    const bool topDown = storedHeight < 0;
    const std::int64_t height = topDown ? -storedHeight : storedHeight;
    const std::int64_t pixelsAt = Le32(bytes, 10);
    const std::int64_t rowBytes = (width * 24 + 31) / 32 * 4;
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull()) return {};
    const std::uint8_t* pixels = bytes.data() + pixelsAt;
    for (std::int64_t y = 0; y < height; ++y) {
        const std::uint8_t* in = pixels + (topDown ? y : height - 1 - y) * rowBytes;
        ConvertRow24(in, reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y))), width);
    }
    return image;
}

}  // namespace

std::size_t LargestBmpFile(PictureSize size) {
    const std::int64_t width = std::max(size.width, 0), height = std::max(size.height, 0);
    // Run-length data at worst takes two bytes a pixel and two to end each row.
    const std::int64_t rowBytes = std::max(width * 4, width * 2 + 2);
    return static_cast<std::size_t>(kFileHeaderSize + kLargestInfoHeader + kLargestPalette +
                                    rowBytes * height + 2);
}

BmpResult DecodeBmp(Bytes bytes, PictureSize size) {
    Layout layout;
    if (QString problem = LayoutProblem(bytes, Total(bytes), size, &layout); !problem.isEmpty())
        return {{}, problem};
    if (QImage direct = ReadUncompressed24(bytes); !direct.isNull()) return {direct, {}};
    QImage image;
    const QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<qsizetype>(bytes.size()));
    if (!image.loadFromData(view, "BMP"))
        return {{}, Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "BMP 画像として読めません"))};
    return {image.convertToFormat(QImage::Format_RGB32), {}};
}

BmpShape ProbeBmp(Bytes bytes, PictureSize size) {
    Layout layout;
    if (QString problem = LayoutProblem(bytes, Total(bytes), size, &layout); !problem.isEmpty())
        return {{}, problem};
    if (IsPlain24(bytes, Total(bytes)))
        return {QSize(static_cast<int>(layout.width), static_cast<int>(layout.height)), {}};
    // The toolkit alone knows whether it reads any other layout.
    return ShapeOf(DecodeBmp(bytes, size));
}

BmpShape ShapeOf(const BmpResult& read) {
    return {read.image.isNull() ? QSize() : read.image.size(), read.problem};
}

namespace {

// A file longer than one piece of this is read a piece at a time when it is
// in the plain layout: a picture's rows go straight into its pixels, and its
// file (4.5 MB for the double background) is never held whole.
constexpr std::size_t kPiece = 64 * 1024;

// The start of a picture's file, a piece at most, and what it says of the file.
struct FileStart {
    std::vector<std::uint8_t> bytes;
    FileProblem problem = FileProblem::None;
    bool whole = false;  // `bytes` are all of it, as far as ReadRegularFile reads
};

FileStart ReadStart(RegularFilePieces& file, std::size_t limit) {
    FileStart start;
    start.problem = file.problem();
    if (start.problem != FileProblem::None) return start;
    start.bytes.resize(std::min(limit, kPiece));
    start.bytes.resize(file.Read(start.bytes));
    start.problem = file.problem();
    start.whole = start.bytes.size() < kPiece || limit <= kPiece;
    return start;
}

// The rest of the file after `start`, up to `limit` bytes in all.
void ReadRest(RegularFilePieces& file, std::vector<std::uint8_t>& bytes, std::size_t limit) {
    const std::size_t held = bytes.size();
    const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(file.size() + 1, limit));
    bytes.resize(std::max(size, held));
    std::size_t got = held + file.Read(std::span(bytes).subspan(held));
    // The file may have grown since it was measured: go on up to the limit.
    while (got == bytes.size() && got < limit && file.problem() == FileProblem::None) {
        bytes.resize(std::min(limit, 2 * got));
        got += file.Read(std::span(bytes).subspan(got));
    }
    bytes.resize(got);
}

// Whether a file longer than its first piece `start` can be read a piece at a
// time: as its size when opened says, it passes every check and is in the
// plain layout, its pixels starting and each row fitting within a piece.
bool ReadsInPieces(Bytes start, std::uint64_t fileSize, PictureSize size, Layout* layout) {
    const auto total = static_cast<std::int64_t>(fileSize);
    if (!LayoutProblem(start, total, size, layout).isEmpty() || !IsPlain24(start, total))
        return false;
    const std::int64_t rowBytes = (layout->width * 24 + 31) / 32 * 4;
    return Le32(start, 10) < kPiece && rowBytes <= static_cast<std::int64_t>(kPiece);
}

// The plain layout's rows, read a piece at a time after `start` into the
// picture; null when the file turns out to differ from what it said when
// opened (the caller then reads it whole), or the picture cannot be made.
BmpResult ReadRowsInPieces(RegularFilePieces& file, std::vector<std::uint8_t> piece,
                           const Layout& layout, std::size_t limit) {
    const std::int64_t width = layout.width, height = layout.height;
    const bool topDown = static_cast<std::int32_t>(Le32(piece, 22)) < 0;
    const auto rowBytes = static_cast<std::size_t>((width * 24 + 31) / 32 * 4);
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull()) return {};
    std::size_t held = piece.size(), at = Le32(piece, 10), read = held;
    piece.resize(kPiece);
    for (std::int64_t row = 0; row < height; ++row, at += rowBytes) {
        if (held - at < rowBytes) {
            std::memmove(piece.data(), piece.data() + at, held - at);
            held -= at;
            at = 0;
            const std::size_t got = file.Read(std::span(piece).subspan(held));
            held += got;
            read += got;
            if (held < rowBytes) return {};  // shorter than it was
        }
        const std::int64_t y = topDown ? row : height - 1 - row;
        ConvertRow24(piece.data() + at,
                     reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y))), width);
    }
    // Anything after the rows counts towards the file's length.
    while (read < limit) {
        const std::size_t wanted = std::min(kPiece, limit - read);
        const std::size_t got = file.Read(std::span(piece).first(wanted));
        read += got;
        if (got < wanted) break;
    }
    if (file.problem() != FileProblem::None) return {};
    if (read >= limit)
        return {{}, Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "ファイルが大きすぎます"))};
    return {image, {}};
}

}  // namespace

BmpResult ReadBmpFile(const QString& path, PictureSize size) {
    // One byte past the largest file tells a longer one apart without reading it all.
    const std::size_t limit = LargestBmpFile(size) + 1;
    const std::string name = QFile::encodeName(path).toStdString();
    RegularFilePieces file(name);
    FileStart start = ReadStart(file, limit);
    if (start.problem != FileProblem::None) return {{}, Reason(start.problem)};
    Layout layout;
    if (!start.whole && ReadsInPieces(start.bytes, file.size(), size, &layout)) {
        if (BmpResult read = ReadRowsInPieces(file, std::move(start.bytes), layout, limit);
            !read.image.isNull() || !read.problem.isEmpty())
            return read;
        // The file changed while it was read: as it is now, whole.
        const FileBytes again = ReadRegularFile(name, limit);
        if (again.problem != FileProblem::None) return {{}, Reason(again.problem)};
        return DecodeBmp(again.bytes, size);
    }
    if (!start.whole) ReadRest(file, start.bytes, limit);
    if (file.problem() != FileProblem::None) return {{}, Reason(file.problem())};
    return DecodeBmp(start.bytes, size);
}

BmpShape ProbeBmpFile(const QString& path, PictureSize size) {
    const std::size_t limit = LargestBmpFile(size) + 1;
    RegularFilePieces file(QFile::encodeName(path).toStdString());
    FileStart start = ReadStart(file, limit);
    if (start.problem != FileProblem::None) return {{}, Reason(start.problem)};
    // The plain layout's size and checks are in its headers and its length.
    Layout layout;
    if (!start.whole && ReadsInPieces(start.bytes, file.size(), size, &layout))
        return {QSize(static_cast<int>(layout.width), static_cast<int>(layout.height)), {}};
    if (!start.whole) ReadRest(file, start.bytes, limit);
    if (file.problem() != FileProblem::None) return {{}, Reason(file.problem())};
    return ProbeBmp(start.bytes, size);
}

}  // namespace dromly
