#include "bmp_file.h"

#include <algorithm>
#include <cstdlib>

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
// no fixed size, so the header's own count of its data must be there.
Layout ReadLayout(Bytes bytes) {
    const auto size = static_cast<std::int64_t>(bytes.size());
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

// The problem the checks made before any pixel find in `bytes`, the start
// of a file made for `size`; none, and the headers' `layout`, when it passes.
QString LayoutProblem(Bytes bytes, PictureSize size, Layout* layout) {
    if (bytes.empty()) return Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "ファイルが空です"));
    const std::size_t largest = LargestBmpFile(size);
    if (bytes.size() > largest)
        return Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "ファイルが大きすぎます"));
    *layout = ReadLayout(bytes);
    if (layout->needed == 0)
        return Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "BMP 画像ではありません"));
    if (static_cast<std::int64_t>(bytes.size()) < layout->needed)
        return Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "ファイルが途中で切れています"));
    // A small run-length file can describe a vast picture: no more pixels
    // than the largest file has bytes, whatever the coding.
    if (layout->width * layout->height > static_cast<std::int64_t>(largest))
        return Said(QT_TRANSLATE_NOOP("dromly::BmpFile", "画像が大きすぎます"));
    return {};
}

// The layout every picture of the game comes in: the 40-byte header, 24 bits
// a pixel, no compression, all its rows there. Read here directly, many
// times faster than the toolkit's general reader; Start reads the 759 x 494
// background each time. Any other layout goes to the toolkit. The sizes
// have been checked by ReadLayout.
bool IsPlain24(Bytes bytes) {
    constexpr std::int64_t kInfoSize = 40;
    if (Le32(bytes, 14) != kInfoSize || Le16(bytes, 28) != 24 || Le32(bytes, 30) != 0) return false;
    const std::int64_t width = static_cast<std::int32_t>(Le32(bytes, 18));
    const std::int64_t height =
        std::abs(static_cast<std::int64_t>(static_cast<std::int32_t>(Le32(bytes, 22))));
    const std::int64_t pixelsAt = Le32(bytes, 10);
    const std::int64_t rowBytes = (width * 24 + 31) / 32 * 4;
    return pixelsAt >= kFileHeaderSize + kInfoSize &&
           pixelsAt + rowBytes * height <= static_cast<std::int64_t>(bytes.size());
}

// Null for any layout but the plain one.
QImage ReadUncompressed24(Bytes bytes) {
    if (!IsPlain24(bytes)) return {};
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
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (std::int64_t x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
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
    if (QString problem = LayoutProblem(bytes, size, &layout); !problem.isEmpty())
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
    if (QString problem = LayoutProblem(bytes, size, &layout); !problem.isEmpty())
        return {{}, problem};
    if (IsPlain24(bytes))
        return {QSize(static_cast<int>(layout.width), static_cast<int>(layout.height)), {}};
    // The toolkit alone knows whether it reads any other layout.
    const BmpResult decoded = DecodeBmp(bytes, size);
    return {decoded.image.size(), decoded.problem};
}

namespace {

// One byte past the largest file tells a longer one apart without reading it all.
FileBytes ReadPictureBytes(const QString& path, PictureSize size) {
    return ReadRegularFile(QFile::encodeName(path).toStdString(), LargestBmpFile(size) + 1);
}

}  // namespace

BmpResult ReadBmpFile(const QString& path, PictureSize size) {
    const FileBytes file = ReadPictureBytes(path, size);
    if (file.problem != FileProblem::None) return {{}, Reason(file.problem)};
    return DecodeBmp(file.bytes, size);
}

BmpShape ProbeBmpFile(const QString& path, PictureSize size) {
    const FileBytes file = ReadPictureBytes(path, size);
    if (file.problem != FileProblem::None) return {{}, Reason(file.problem)};
    return ProbeBmp(file.bytes, size);
}

}  // namespace dromly
