// The comfort choices in the user's configuration: remembered, each on its
// own, and a file that is no use giving the defaults with one line said.
#include "saved/comfort_store.h"

#include <algorithm>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace dromly {
namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Each choice on its own, turned on in one run, is on in the next and the
// rest are at their defaults; turned off there, it is off in the run after.
TEST(ComfortStore, EachChoiceIsRememberedOnItsOwn) {
    for (const ComfortChoiceRow& row : kComfortChoiceRows) {
        SCOPED_TRACE(row.name);
        QFile::remove(ComfortStore().Path());
        ComfortStore first;
        const ComfortChoices defaults = first.Read();
        EXPECT_EQ(defaults.*row.field, row.initial);
        ComfortChoices chosen = defaults;
        chosen.*row.field = !row.initial;
        first.Write(chosen);
        ComfortStore second;
        EXPECT_EQ(second.Read(), chosen);
        second.Write(defaults);
        EXPECT_EQ(ComfortStore().Read(), defaults);
    }
    EXPECT_EQ(ComfortStore().Path(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + "/dromly/dromly.conf");
}

// Two runs at once, each changing a choice of its own: the file keeps both.
TEST(ComfortStore, TwoRunsKeepEachOthersChoices) {
    ComfortStore one, two;
    ComfortChoices a = one.Read(), b = two.Read();
    a.Muted = true;
    one.Write(a);
    b.ShowLeak = true;
    two.Write(b);
    const ComfortChoices both = ComfortStore().Read();
    EXPECT_TRUE(both.Muted);
    EXPECT_TRUE(both.ShowLeak);
}

TEST(ComfortStore, AFileOfNoUseGivesTheDefaultsAndOneLine) {
    const QString path = ComfortStore().Path();
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* told;
        bool replacedByNextChoice;
    };
    const Case cases[] = {
        {"a section never closed", "[comforts\nmute=true\n", "is damaged", true},
        {"binary", QByteArray("\xff\xfe\x00[\x00\x01\n=\n", 9), "is damaged", true},
        {"larger than any settings file", QByteArray(100 * 1024, 'x'), "is no settings file",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(path, c.bytes);
        ComfortStore store;
        testing::internal::CaptureStderr();
        EXPECT_EQ(store.Read(), ComfortChoices{});
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Lines(told), 1) << told;
        EXPECT_NE(told.find(path.toStdString() + " " + c.told), std::string::npos) << told;
        ComfortChoices muted;
        muted.Muted = true;
        store.Write(muted);
        if (c.replacedByNextChoice)
            EXPECT_EQ(ComfortStore().Read(), muted);
        else
            EXPECT_EQ(Contents(path), c.bytes);
    }
}

TEST(ComfortStore, AValueThatIsNoChoiceGivesItsDefaultAndOneLine) {
    const QString path = ComfortStore().Path();
    Write(path, "[comforts]\nmute=banana\nleak=true\ndelay-left=1\n");
    testing::internal::CaptureStderr();
    const ComfortChoices read = ComfortStore().Read();
    const std::string told = testing::internal::GetCapturedStderr();
    ComfortChoices expected;
    expected.ShowLeak = true;
    EXPECT_EQ(read, expected);
    EXPECT_EQ(Lines(told), 1) << told;
    EXPECT_NE(told.find("comforts/mute, comforts/delay-left"), std::string::npos) << told;
}

// A folder in the file's place: never waited on, never replaced.
TEST(ComfortStore, SomethingElseInThePlaceOfTheFileIsLeftAlone) {
    const QString path = ComfortStore().Path();
    ASSERT_TRUE(QDir().mkpath(path));
    ComfortStore store;
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.Read(), ComfortChoices{});
    EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()), 1);
    ComfortChoices muted;
    muted.Muted = true;
    store.Write(muted);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

}  // namespace
}  // namespace dromly
