#include "platform/bmp_file.h"

#include <chrono>
#include <grp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "hang_guard.h"
#include "picture_folder.h"

namespace dromly::test {
namespace {

constexpr PictureSize kObstacle{40, 40};

QByteArray ValidBmp() {
    QFile file(QStringLiteral("kozi1.bmp"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly))
        << "kozi1.bmp: " << file.errorString().toStdString();
    return file.readAll();
}

TEST(BmpFile, ReadsAWholeFileAtItsOwnSize) {
    PictureFolder folder;
    const BmpResult result = ReadBmpFile(QStringLiteral("kozi1.bmp"), kObstacle);
    ASSERT_FALSE(result.image.isNull()) << result.problem.toStdString();
    EXPECT_EQ(result.image.size(), QSize(40, 40));
    EXPECT_EQ(result.image.pixel(39, 39), ColourOfFile(DefaultFileOf(PictureId::ObstacleImage)));
}

// A run-length 8-bit header of the given size, followed by `data` bytes of coding.
QByteArray RunLengthBmp(qint32 width, qint32 height, int data) {
    QByteArray bytes(54 + 1024 + data, '\0');
    auto put32 = [&](int at, qint32 value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = char(value >> (8 * i) & 0xff);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, qint32(bytes.size()));
    put32(10, 54 + 1024);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    bytes[26] = 1;
    bytes[28] = 8;
    put32(30, 1);  // 8-bit run-length coding
    put32(34, data);
    return bytes;
}

TEST(BmpFile, RejectsWhatIsNoWholePicture) {
    PictureFolder folder;
    const QByteArray valid = ValidBmp();
    ASSERT_GT(valid.size(), 100);
    const auto largest = static_cast<qsizetype>(LargestBmpFile(kObstacle));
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
        {"longer than any picture of its size", valid + QByteArray(largest + 1 - valid.size(), 0),
         "ファイルが大きすぎます"},
        {"a few bytes coding a vast picture", RunLengthBmp(30000, 30000, 16), "画像が大きすぎます"},
    };
    for (const Case& c : cases) {
        folder.Write("broken.bmp", c.bytes);
        const BmpResult result = ReadBmpFile(QStringLiteral("broken.bmp"), kObstacle);
        EXPECT_TRUE(result.image.isNull()) << c.name;
        EXPECT_EQ(result.problem.toStdString(), c.reason) << c.name;
        // Checked without its pixels, the file is refused for the same reason.
        const BmpShape shape = ProbeBmpFile(QStringLiteral("broken.bmp"), kObstacle);
        EXPECT_TRUE(shape.size.isEmpty()) << c.name;
        EXPECT_EQ(shape.problem.toStdString(), c.reason) << c.name;
    }
    // Anything after the picture, up to the largest file of its size, is no trouble.
    folder.Write("padded.bmp", valid + QByteArray(largest - valid.size(), 0));
    EXPECT_FALSE(ReadBmpFile(QStringLiteral("padded.bmp"), kObstacle).image.isNull());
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
        const BmpResult result = ReadBmpFile(QStringLiteral("odd.bmp"), {5, 3});
        ASSERT_FALSE(result.image.isNull()) << result.problem.toStdString();
        const QImage expected =
            QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(result.image, expected) << (topDown ? "top-down" : "bottom-up");
    }
}

// Checked without its pixels, a file that can be read has the size its
// picture would have, in the game's layout and in the toolkit's others.
TEST(BmpFile, AProbeFindsThePicturesSizeAsTheReaderWould) {
    QByteArray palette;
    QBuffer buffer(&palette);
    buffer.open(QIODevice::WriteOnly);
    QImage mono(33, 7, QImage::Format_Mono);
    mono.fill(1);
    ASSERT_TRUE(mono.save(&buffer, "BMP"));
    QByteArray shortHeader = Bmp24(6, 4, false);
    shortHeader[10] = 40;  // the pixels said to start inside the header: not the game's layout
    for (const QByteArray& bytes :
         {Bmp24(5, 3, false), Bmp24(89, 56, true), palette, shortHeader}) {
        const std::span<const std::uint8_t> view(
            reinterpret_cast<const std::uint8_t*>(bytes.data()),
            static_cast<std::size_t>(bytes.size()));
        const BmpResult read = DecodeBmp(view, {89, 56});
        const BmpShape shape = ProbeBmp(view, {89, 56});
        EXPECT_EQ(shape.size, ShapeOf(read).size) << bytes.size() << " bytes";
        EXPECT_EQ(shape.problem, read.problem) << bytes.size() << " bytes";
    }
}

// A file longer than the reader's piece (64 KiB) goes a piece at a time when
// it is in the plain layout: whatever it holds, it reads as the same bytes
// held whole, and a check without its pixels says the same of it.
TEST(BmpFile, AFileReadInPiecesReadsAsTheSameBytesHeldWhole) {
    PictureFolder folder;
    // Rows of 604 bytes, 90,654 in all, in a file made for a taller picture:
    // room for its pixels to start past the first piece.
    constexpr PictureSize kSize{201, 250};
    const auto largest = static_cast<qsizetype>(LargestBmpFile(kSize));
    const QByteArray bottomUp = Bmp24(201, 150, false);
    const QByteArray topDown = Bmp24(201, 150, true);
    ASSERT_GT(bottomUp.size(), 64 * 1024);
    // The pixels further on, after a gap the offset skips.
    const auto movedTo = [&](qint32 offset) {
        QByteArray bytes = bottomUp.left(54) + QByteArray(offset - 54, '\x5a') + bottomUp.mid(54);
        for (int i = 0; i < 4; ++i) bytes[10 + i] = char(offset >> (8 * i) & 0xff);
        return bytes;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        bool picture;
    };
    const Case cases[] = {
        {"bottom-up", bottomUp, true},
        {"top-down", topDown, true},
        {"one byte short", bottomUp.left(bottomUp.size() - 1), false},
        {"a row short", topDown.left(topDown.size() - 604), false},
        {"cut inside the first piece", bottomUp.left(70 * 1024), false},
        {"padded to the largest", bottomUp + QByteArray(largest - bottomUp.size(), '\0'), true},
        {"a byte past the largest", bottomUp + QByteArray(largest + 1 - bottomUp.size(), '\0'),
         false},
        {"pixels after a gap", movedTo(1078), true},
        {"pixels past the first piece", movedTo(70 * 1024), true},
    };
    for (const Case& c : cases) {
        folder.Write("large.bmp", c.bytes);
        const std::span<const std::uint8_t> whole(
            reinterpret_cast<const std::uint8_t*>(c.bytes.data()),
            static_cast<std::size_t>(std::min(c.bytes.size(), largest + 1)));
        const BmpResult expected = DecodeBmp(whole, kSize);
        const BmpResult read = ReadBmpFile(QStringLiteral("large.bmp"), kSize);
        EXPECT_EQ(read.image, expected.image) << c.name;
        EXPECT_EQ(!read.image.isNull(), c.picture) << c.name;
        EXPECT_EQ(read.problem.toStdString(), expected.problem.toStdString()) << c.name;
        const BmpShape shape = ProbeBmpFile(QStringLiteral("large.bmp"), kSize);
        EXPECT_EQ(shape.size, ShapeOf(expected).size) << c.name;
        EXPECT_EQ(shape.problem.toStdString(), expected.problem.toStdString()) << c.name;
    }
    folder.Write("large.bmp", topDown);
    const BmpResult read = ReadBmpFile(QStringLiteral("large.bmp"), kSize);
    EXPECT_EQ(read.image, QImage::fromData(topDown, "BMP").convertToFormat(QImage::Format_RGB32));
}

// Rows of an odd width end in padding, which the size check must count: an
// 89 x 56 file cut by up to 56 bytes would otherwise pass it, and the
// toolkit would read it whole with its top row black.
TEST(BmpFile, RefusesAnOddWidthPictureCutByAFewBytes) {
    PictureFolder folder;
    for (const PictureSize size : {PictureSize{25, 25}, PictureSize{89, 56}}) {
        for (bool topDown : {false, true}) {
            const QByteArray whole = Bmp24(size.width, size.height, topDown);
            for (int cut = 1; cut <= 50; ++cut) {
                folder.Write("cut.bmp", whole.left(whole.size() - cut));
                const BmpResult result = ReadBmpFile(QStringLiteral("cut.bmp"), size);
                // A picture that loads comes with no problem, so this fails for it too.
                EXPECT_EQ(result.problem.toStdString(), "ファイルが途中で切れています")
                    << size.width << " x " << size.height << (topDown ? " top-down, " : ", ") << cut
                    << " bytes short";
            }
        }
    }
}

// A socket bound at `path`, for as long as the object lives.
class BoundSocket {
public:
    explicit BoundSocket(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (fd_ < 0 || name.size() >= qsizetype(sizeof address.sun_path)) return;
        std::copy(name.begin(), name.end(), address.sun_path);
        bound_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~BoundSocket() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool bound() const { return bound_; }

private:
    int fd_;
    bool bound_ = false;
};

// None of these may be read: a pipe with no writer would block for ever, a
// device would be read without end.
TEST(BmpFile, NamesEverythingButARegularFileWithoutBlocking) {
    PictureFolder folder;
    folder.MakePipe("pipe.bmp");
    folder.MakeLink("zero.bmp", QStringLiteral("/dev/zero"));
    folder.MakeLink("tty.bmp", QStringLiteral("/dev/tty"));
    folder.MakeFolder("folder.bmp");
    const BoundSocket socket(folder.Path("socket.bmp"));
    ASSERT_TRUE(socket.bound());
    const HangGuard guard("reading pictures that are no regular files", std::chrono::seconds(20));
    for (const char* name : {"pipe.bmp", "zero.bmp", "tty.bmp", "folder.bmp", "socket.bmp"}) {
        const BmpResult result = ReadBmpFile(QString::fromLatin1(name), kObstacle);
        EXPECT_TRUE(result.image.isNull()) << name;
        EXPECT_EQ(result.problem.toStdString(), "通常のファイルではありません") << name;
    }
}

TEST(BmpFile, NamesAMissingFile) {
    PictureFolder folder;
    for (const char* name : {"nowhere.bmp", "no-folder/kozi1.bmp", "kozi1.bmp/kozi1.bmp"}) {
        const BmpResult result = ReadBmpFile(QString::fromLatin1(name), kObstacle);
        EXPECT_TRUE(result.image.isNull()) << name;
        EXPECT_EQ(result.problem.toStdString(), "ファイルがありません") << name;
    }
}

// Root may open anything: the reading is tried by a child process that,
// when the tests run as root, first becomes an ordinary user.
void ReadAsOrdinaryUser(const QString& path) {
    if (::geteuid() == 0) {
        constexpr gid_t kNogroup = 65534;
        constexpr uid_t kNobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0)
            std::_Exit(3);
    }
    const BmpResult result = ReadBmpFile(path, kObstacle);
    std::fprintf(stderr, "[%s]", result.problem.toUtf8().constData());
    std::_Exit(result.image.isNull() ? 0 : 1);
}

TEST(BmpFile, SaysAFileInAFolderThatCannotBeEnteredCannotBeOpened) {
    GTEST_FLAG_SET(death_test_style, "fast");
    PictureFolder folder;
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("locked")));
    ASSERT_TRUE(QFile::copy(QStringLiteral("kozi1.bmp"), QStringLiteral("locked/kozi1.bmp")));
    ASSERT_TRUE(QFile::setPermissions(QStringLiteral("locked"), {}));
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("locked/kozi1.bmp"));
    EXPECT_EXIT(ReadAsOrdinaryUser(path), testing::ExitedWithCode(0),
                "\\[ファイルを開く権限がありません\\]");
    QFile::setPermissions(QStringLiteral("locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace dromly::test
