// The generator itself: the same bytes on every run, the icons, the contact
// sheet, and a usage error for a wrong command line.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "game/data_files.h"
#include "generated_data.h"

namespace dromly::test {
namespace {

std::map<QString, QByteArray> Contents(const QString& dir) {
    std::map<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files[QDir(dir).relativeFilePath(path)] = f.readAll();
    }
    return files;
}

TEST(Generator, TwoRunsWriteTheSameBytesAsTheBuild) {
    QTemporaryDir first, second;
    ASSERT_TRUE(RunGenerator({first.path()}));
    ASSERT_TRUE(RunGenerator({second.path()}));
    const auto a = Contents(first.path());
    const std::vector<std::string> names = WrittenFileNames();
    const std::set<std::string> expected(names.begin(), names.end());
    std::set<std::string> written;
    for (const auto& [name, bytes] : a) written.insert(name.toStdString());
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(a == Contents(second.path()));
    EXPECT_TRUE(a == Contents(DROMLY_DATA_DIR));
}

TEST(Generator, WritesTheHicolorIconsAtEverySize) {
    QTemporaryDir dir, again;
    ASSERT_TRUE(RunGenerator({"--icons", dir.path()}));
    ASSERT_TRUE(RunGenerator({"--icons", again.path()}));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QString path =
            QStringLiteral("%1/%2x%2/apps/org.dromly.Dromly.png").arg(dir.path()).arg(size);
        const QImage icon(path);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);                  // rounded corner
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);  // solid middle
    }
    EXPECT_TRUE(Contents(dir.path()) == Contents(again.path()));
}

TEST(Generator, TheContactSheetShowsEveryPictureAtFullSize) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.png");
    ASSERT_TRUE(RunGenerator({"--contact-sheet", path}));
    const QImage sheet(path);
    ASSERT_FALSE(sheet.isNull());
    // Five backgrounds of 759 x 494 side by side in pairs need this much room.
    EXPECT_GE(sheet.width(), 2 * 759);
    EXPECT_GE(sheet.height(), 3 * 494);
}

TEST(Generator, RefusesAWrongCommandLine) {
    EXPECT_FALSE(RunGenerator({}));
    EXPECT_FALSE(RunGenerator({"--icons"}));
    EXPECT_FALSE(RunGenerator({"--unknown", "x"}));
}

}  // namespace
}  // namespace dromly::test
