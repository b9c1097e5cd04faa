#include <QFile>

#include <gtest/gtest.h>

#include "picture_folder.h"
#include "platform/bmp_file.h"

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
        {"not a bmp", QByteArray("GIF89a this is no bitmap at all, just some text"), "BMP 画像ではありません"},
        {"zero width", valid.left(18) + QByteArray(4, '\0') + valid.mid(22), "BMP 画像ではありません"},
    };
    for (const Case& c : cases) {
        folder.Write("broken.bmp", c.bytes);
        const BmpResult result = ReadBmpFile(QStringLiteral("broken.bmp"));
        EXPECT_TRUE(result.image.isNull()) << c.name;
        EXPECT_EQ(result.problem.toStdString(), c.reason) << c.name;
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
