// The generator itself: the same bytes on every run, the icons, the contact
// sheet, and a usage error for a wrong command line.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "data_files.h"
#include "game/data_files.h"
#include "generated_data.h"
#include "written_list.h"

namespace dromly::test {
namespace {

std::map<QString, QByteArray> Contents(const QString& dir) {
    std::map<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly))
            << path.toStdString() << ": " << f.errorString().toStdString();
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

QStringList Names(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) list << QString::fromStdString(name);
    return list;
}

// What an earlier run, of a build with a sixth pipe set, left: its files, and
// the list that says they were written there. Only those go; the list's
// other lines remove nothing.
TEST(Generator, RemovesTheFilesAnEarlierRunWroteThatItNoLongerWrites) {
    QTemporaryDir root;
    const QDir out(root.filePath("data"));
    ASSERT_TRUE(out.mkpath("."));
    const auto put = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    for (const char* stale : {"p-6.bmp", "p-6@2x.bmp"})
        ASSERT_TRUE(put(out.filePath(stale), "old"));
    ASSERT_TRUE(put(out.filePath("mine.bmp"), "the player's own, never written by the generator"));
    ASSERT_TRUE(put(root.filePath("outside.bmp"), "not in the folder at all"));
    ASSERT_TRUE(out.mkdir("a-folder.bmp"));
    // A NUL ends a name where the system reads it: this line is no name of
    // pt.bmp, which the generator writes.
    const QByteArray cutByNul("pt.bmp\0-6.bmp\n", 14);
    ASSERT_TRUE(put(out.filePath(art::kWrittenList),
                    "p.bmp\np-6.bmp\np-6@2x.bmp\n../outside.bmp\na-folder.bmp\n" + cutByNul));

    ASSERT_TRUE(RunGenerator({out.path()}));
    QStringList expected = Names(WrittenFileNames());
    expected << "mine.bmp";
    expected.sort();
    EXPECT_EQ(out.entryList(QDir::Files, QDir::Name), expected);
    EXPECT_TRUE(QFile::exists(root.filePath("outside.bmp")));
    EXPECT_TRUE(QFileInfo(out.filePath("a-folder.bmp")).isDir());
    QFile list(out.filePath(art::kWrittenList));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts),
              Names(WrittenFileNames()));
}

// The cause reaches the player whole, on a line of its own; the writer's
// own tests show each cause.
TEST(Generator, SaysWhyAFileCannotBeWritten) {
    QTemporaryDir dir;
    const QString first = QString::fromStdString(WrittenFileNames().front());
    ASSERT_TRUE(QDir(dir.path()).mkdir(first));
    QString said;
    EXPECT_FALSE(RunGenerator({dir.path()}, &said));
    const QString line = "dromly-data: cannot write " + QDir(dir.path()).filePath(first) +
                         ": a folder stands in its place";
    EXPECT_TRUE(said.split('\n').contains(line)) << said.toStdString();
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
