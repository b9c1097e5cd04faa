#include "bmp_file.h"

#include <cstdint>
#include <limits>

#include <QFile>

namespace dromly {
namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kLargestSensibleFile = 64 * 1024 * 1024;

std::uint32_t Le32(const QByteArray& bytes, qint64 at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t Le16(const QByteArray& bytes, qint64 at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return std::uint16_t(p[0] | p[1] << 8);
}

// The bytes an uncompressed picture needs, read from its headers; 0 when the
// headers do not describe a picture at all.
qint64 BytesNeeded(const QByteArray& bytes) {
    if (bytes.size() < kFileHeaderSize + 12 || bytes[0] != 'B' || bytes[1] != 'M') return 0;
    const qint64 pixelsAt = Le32(bytes, 10);
    const qint64 infoSize = Le32(bytes, 14);
    if (infoSize < 12 || bytes.size() < kFileHeaderSize + infoSize) return 0;
    qint64 width = 0, height = 0, bitsPerPixel = 0, compression = 0, imageSize = 0;
    if (infoSize == 12) {
        width = Le16(bytes, 18);
        height = Le16(bytes, 20);
        bitsPerPixel = Le16(bytes, 24);
    } else {
        if (infoSize < 40) return 0;
        width = static_cast<std::int32_t>(Le32(bytes, 18));
        height = static_cast<std::int32_t>(Le32(bytes, 22));
        bitsPerPixel = Le16(bytes, 28);
        compression = Le32(bytes, 30);
        imageSize = Le32(bytes, 34);
    }
    if (height < 0) height = -height;
    if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return 0;
    constexpr qint64 kRgb = 0, kBitFields = 3;
    if (compression != kRgb && compression != kBitFields) {
        // Run-length data has no fixed size; the header's own count must be there.
        return pixelsAt + std::max<qint64>(imageSize, 1);
    }
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return pixelsAt + rowBytes * height;
}

// The layout every picture of the game comes in: the 40-byte header, 24 bits
// a pixel, no compression. Read here directly, many times faster than the
// toolkit's general reader; Start reads the 759 x 494 background each time.
// Null for any other layout, which the toolkit reads. The sizes have been
// checked by BytesNeeded.
QImage ReadUncompressed24(const QByteArray& bytes) {
    constexpr qint64 kInfoSize = 40;
    if (Le32(bytes, 14) != kInfoSize || Le16(bytes, 28) != 24 || Le32(bytes, 30) != 0) return {};
    const qint64 width = static_cast<std::int32_t>(Le32(bytes, 18));
    const qint64 storedHeight = static_cast<std::int32_t>(Le32(bytes, 22));
    const bool topDown = storedHeight < 0;
    const qint64 height = topDown ? -storedHeight : storedHeight;
    const qint64 pixelsAt = Le32(bytes, 10);
    const qint64 rowBytes = (width * 24 + 31) / 32 * 4;
    if (pixelsAt < kFileHeaderSize + kInfoSize || pixelsAt + rowBytes * height > bytes.size())
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull()) return {};
    const auto* pixels = reinterpret_cast<const unsigned char*>(bytes.constData()) + pixelsAt;
    for (qint64 y = 0; y < height; ++y) {
        const unsigned char* in = pixels + (topDown ? y : height - 1 - y) * rowBytes;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (qint64 x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

}  // namespace

BmpResult ReadBmpFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) return {{}, QStringLiteral("ファイルがありません")};
    if (!file.open(QIODevice::ReadOnly)) return {{}, QStringLiteral("ファイルを開けません")};
    if (file.size() > kLargestSensibleFile) return {{}, QStringLiteral("ファイルが大きすぎます")};
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) return {{}, QStringLiteral("ファイルが空です")};
    const qint64 needed = BytesNeeded(bytes);
    if (needed == 0) return {{}, QStringLiteral("BMP 画像ではありません")};
    if (bytes.size() < needed) return {{}, QStringLiteral("ファイルが途中で切れています")};
    if (QImage direct = ReadUncompressed24(bytes); !direct.isNull()) return {direct, {}};
    QImage image;
    if (!image.loadFromData(bytes, "BMP")) return {{}, QStringLiteral("BMP 画像として読めません")};
    return {image.convertToFormat(QImage::Format_RGB32), {}};
}

}  // namespace dromly
