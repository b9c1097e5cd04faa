#include "platform/bmp_file.h"

#include <QFile>

#include <gtest/gtest.h>

#include "picture_folder.h"

namespace dromly::test {
namespace {

QByteArray ValidBmp() {
    QFile file(QStringLiteral("kozi1.bmp"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(BmpFile, ReadsAWholeFileAtItsOwnSize) {
    PictureFolder folder;
    const BmpResult result = ReadBmpFile(QStringLiteral("kozi1.bmp"));
    ASSERT_FALSE(result.image.isNull()) << result.problem.toStdString();
    EXPECT_EQ(result.image.size(), QSize(40, 40));
    EXPECT_EQ(result.image.pixel(39, 39), ColourOfFile(DefaultFileOf(PictureId::ObstacleImage)));
}

TEST(BmpFile, RejectsWhatIsNoWholePicture) {
    PictureFolder folder;
    const QByteArray valid = ValidBmp();
    ASSERT_GT(valid.size(), 100);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "ファイルが空です"},
        {"one pixel row short", valid.left(valid.size() - 40 * 3), "ファイルが途中で切れています"},
        {"header only", valid.left(54), "ファイルが途中で切れています"},
        {"cut inside the header", valid.left(20), "BMP 画像ではありません"},
        {"not a bmp", QByteArray("GIF89a this is no bitmap at all, just some text"),
         "BMP 画像ではありません"},
        {"zero width", valid.left(18) + QByteArray(4, '\0') + valid.mid(22),
         "BMP 画像ではありません"},
    };
    for (const Case& c : cases) {
        folder.Write("broken.bmp", c.bytes);
        const BmpResult result = ReadBmpFile(QStringLiteral("broken.bmp"));
        EXPECT_TRUE(result.image.isNull()) << c.name;
        EXPECT_EQ(result.problem.toStdString(), c.reason) << c.name;
    }
}

// A 24-bit picture with its rows padded to four bytes, each pixel a colour of its own.
QByteArray Bmp24(int width, int height, bool topDown) {
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    QByteArray bytes(54 + rowBytes * height, '\0');
    auto put32 = [&](int at, qint32 value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = char(value >> (8 * i) & 0xff);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, qint32(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, topDown ? -height : height);
    bytes[26] = 1;   // planes
    bytes[28] = 24;  // bits a pixel
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width * 3; ++x)
            bytes[54 + row * rowBytes + x] = char(row * 40 + x * 7 + 1);
    return bytes;
}

TEST(BmpFile, ReadsTwentyFourBitRowsAsTheToolkitDoes) {
    PictureFolder folder;
    for (bool topDown : {false, true}) {
        const QByteArray bytes = Bmp24(5, 3, topDown);
        folder.Write("odd.bmp", bytes);
        const BmpResult result = ReadBmpFile(QStringLiteral("odd.bmp"));
        ASSERT_FALSE(result.image.isNull()) << result.problem.toStdString();
        const QImage expected =
            QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(result.image, expected) << (topDown ? "top-down" : "bottom-up");
    }
}

TEST(BmpFile, NamesAMissingFile) {
    PictureFolder folder;
    const BmpResult result = ReadBmpFile(QStringLiteral("nowhere.bmp"));
    EXPECT_TRUE(result.image.isNull());
    EXPECT_EQ(result.problem.toStdString(), "ファイルがありません");
}

}  // namespace
}  // namespace dromly::test
