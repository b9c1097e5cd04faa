// Every file the game reads by name: there, a 24-bit BMP whose header matches
// its length, at the size the game expects; beside each picture its copy of
// twice the resolution, at exactly twice the size.

#include "game/data_files.h"

#include <string>
#include <vector>

#include <QDir>

#include <gtest/gtest.h>

#include "generated_data.h"

namespace dromly::test {
namespace {

struct Expected {
    std::string file;
    PictureSize size;
};

// Every picture, then every double copy at twice the size.
std::vector<Expected> Pictures() {
    std::vector<Expected> all, doubles;
    for (const DataFile& file : DataFiles()) {
        if (!file.IsPicture()) continue;
        all.push_back({std::string(file.name), file.size});
        if (file.doubled)
            doubles.push_back(
                {DoubleSizeName(file.name), {file.size.width * 2, file.size.height * 2}});
    }
    all.insert(all.end(), doubles.begin(), doubles.end());
    return all;
}

TEST(DataFiles, EveryPictureIsAComplete24BitBmpAtItsSize) {
    for (const Expected& e : Pictures()) {
        SCOPED_TRACE(e.file);
        const QString file = QString::fromStdString(e.file);
        const QByteArray bytes = ReadData(file);
        ASSERT_GE(bytes.size(), 54);
        EXPECT_EQ(bytes.left(2), "BM");
        // The game's loader rejects a file shorter than its header promises.
        EXPECT_EQ(U32(bytes, 2), static_cast<quint32>(bytes.size()));
        EXPECT_EQ(static_cast<qint32>(U32(bytes, 18)), e.size.width);
        EXPECT_EQ(static_cast<qint32>(U32(bytes, 22)), e.size.height);  // positive: bottom-up rows
        EXPECT_EQ(U16(bytes, 28), 24);
        EXPECT_EQ(U32(bytes, 30), 0u);  // uncompressed
        const int rowBytes = (e.size.width * 3 + 3) / 4 * 4;
        EXPECT_EQ(static_cast<int>(U32(bytes, 10)) + rowBytes * e.size.height, bytes.size());
        EXPECT_EQ(LoadData(file).size(), QSize(e.size.width, e.size.height));
    }
}

TEST(DataFiles, TheFolderHoldsExactlyTheGamesFiles) {
    QStringList expected;
    for (const std::string& name : WrittenFileNames()) expected << QString::fromStdString(name);
    expected.sort();
    QStringList actual = QDir(DROMLY_DATA_DIR).entryList(QDir::Files);
    actual.sort();
    EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace dromly::test
