// Every file the game reads by name: there, a 24-bit BMP whose header matches
// its length, at the size the game expects; beside each picture its copy of
// twice the resolution, at exactly twice the size.

#include <iterator>
#include <vector>

#include <QDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include "generated_data.h"

namespace dromly::test {
namespace {

struct Expected {
    const char* file;
    int width;
    int height;
};

constexpr Expected kPictures[] = {
    {"bord-1.bmp", 759, 494}, {"bord-2.bmp", 759, 494}, {"bord-3.bmp", 759, 494},
    {"bord-4.bmp", 759, 494}, {"bord-5.bmp", 759, 494}, {"p.bmp", 280, 40},
    {"ps.bmp", 160, 40},      {"pt.bmp", 240, 40},      {"p-2.bmp", 280, 40},
    {"ps-2.bmp", 160, 40},    {"pt-2.bmp", 240, 40},    {"p-3.bmp", 280, 40},
    {"ps-3.bmp", 160, 40},    {"pt-3.bmp", 240, 40},    {"p-4.bmp", 280, 40},
    {"ps-4.bmp", 160, 40},    {"pt-4.bmp", 240, 40},    {"p-5.bmp", 280, 40},
    {"ps-5.bmp", 160, 40},    {"pt-5.bmp", 240, 40},    {"kozi1.bmp", 40, 40},
    {"lev-2.bmp", 25, 25},    {"lev-3.bmp", 25, 25},    {"as_dig_g.bmp", 132, 20},
    {"as_dig.bmp", 132, 20},  {"ome.bmp", 89, 56},      {"go.bmp", 89, 56},
    {"endorg.bmp", 380, 310}, {"piero.bmp", 315, 87},   {"inu.bmp", 192, 70},
};

quint32 U32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 U16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

QString DoubleSizeName(const char* file) {
    QString name = QString::fromLatin1(file);
    return name.insert(name.lastIndexOf('.'), QStringLiteral("@2x"));
}

TEST(DataFiles, EveryPictureIsAComplete24BitBmpAtItsSize) {
    std::vector<Expected> all(std::begin(kPictures), std::end(kPictures));
    std::vector<QByteArray> doubleNames;
    for (const Expected& e : kPictures) doubleNames.push_back(DoubleSizeName(e.file).toLatin1());
    for (std::size_t i = 0; i < std::size(kPictures); ++i)
        all.push_back(
            {doubleNames[i].constData(), kPictures[i].width * 2, kPictures[i].height * 2});
    for (const Expected& e : all) {
        SCOPED_TRACE(e.file);
        const QByteArray bytes = ReadData(e.file);
        ASSERT_GE(bytes.size(), 54);
        EXPECT_EQ(bytes.left(2), "BM");
        // The game's loader rejects a file shorter than its header promises.
        EXPECT_EQ(U32(bytes, 2), static_cast<quint32>(bytes.size()));
        EXPECT_EQ(static_cast<qint32>(U32(bytes, 18)), e.width);
        EXPECT_EQ(static_cast<qint32>(U32(bytes, 22)), e.height);  // positive: bottom-up rows
        EXPECT_EQ(U16(bytes, 28), 24);
        EXPECT_EQ(U32(bytes, 30), 0u);  // uncompressed
        const int rowBytes = (e.width * 3 + 3) / 4 * 4;
        EXPECT_EQ(static_cast<int>(U32(bytes, 10)) + rowBytes * e.height, bytes.size());
        EXPECT_EQ(LoadData(e.file).size(), QSize(e.width, e.height));
    }
}

TEST(DataFiles, TheFolderHoldsExactlyTheGamesFiles) {
    QStringList expected{"mizu2.wav"};
    for (const Expected& e : kPictures) {
        expected << e.file << DoubleSizeName(e.file);
    }
    expected.sort();
    QStringList actual = QDir(DROMLY_DATA_DIR).entryList(QDir::Files);
    actual.sort();
    EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace dromly::test
