// Picture files replaced by what no picture is: a pipe with no writer, an
// endless device, a folder. Each is named in a report, at start-up, at Start
// and at the game's end, and the game goes on.
#include <chrono>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "hang_guard.h"
#include "picture_folder.h"
#include "ui/main/tform1.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

const QString kNotAFile = QStringLiteral("（通常のファイルではありません）");

void Tick(QTimer& timer) {
    QMetaObject::invokeMethod(&timer, "timeout");
}

// Start with an unreadable background reports it and stays idle.
void StartFails(TForm1& form) {
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_FALSE(form.Timer1.isActive());
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_TRUE(form.Button2->isEnabled());
}

// Start, then the water with nothing laid, to the game's end.
void PlayAGameOut(TForm1& form) {
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    ASSERT_TRUE(form.Timer1.isActive()) << "Start did not answer";
    Tick(form.Timer1);
    for (int ticks = 0; form.Timer2.isActive() && ticks < 1000; ++ticks) Tick(form.Timer2);
    ASSERT_FALSE(form.Timer2.isActive());
}

class HostileFiles : public testing::Test {
protected:
    HostileFiles() {
        folder.MakePipe("kozi1.bmp");
        folder.MakeLink("bord-5.bmp", QStringLiteral("/dev/zero"));
        folder.MakeFolder("piero.bmp");
        folder.MakePipe("go.bmp");
    }
    void MendTheBackground() const {
        folder.Remove("bord-5.bmp");
        ASSERT_TRUE(QFile::copy(QStringLiteral("bord-1.bmp"), QStringLiteral("bord-5.bmp")));
    }

    PictureFolder folder;
    HangGuard guard{"loading pictures that are no regular files", std::chrono::seconds(60)};
};

TEST_F(HostileFiles, EachIsReportedByNameAndTheGameGoesOn) {
    RecordingReporter reporter;
    TForm1 form(&reporter);
    ASSERT_EQ(reporter.reports.size(), 1);
    EXPECT_EQ(reporter.reports[0], (QStringList{"bord-5.bmp" + kNotAFile, "kozi1.bmp" + kNotAFile,
                                                "piero.bmp" + kNotAFile}));
    // The pictures after the failing ones were loaded all the same (the
    // celebration's for its first frame).
    form.game().Timer3Timer();
    EXPECT_EQ(form.pictures()[PictureId::CelebrationBackdrop].image().pixel(0, 0),
              ColourOfFile("endorg.bmp"));
    ASSERT_EQ(reporter.reports.size(), 1);

    form.show();
    ASSERT_TRUE(WaitUntil([&] { return !form.Timer2.isActive(); }, 2000));  // the start-up pass
    ASSERT_EQ(reporter.reports.size(), 2);
    EXPECT_EQ(reporter.reports[1], QStringList{"go.bmp" + kNotAFile});
    EXPECT_TRUE(form.Button1->isEnabled());

    StartFails(form);
    ASSERT_EQ(reporter.reports.size(), 3);
    EXPECT_EQ(reporter.reports[2], QStringList{"bord-5.bmp" + kNotAFile});

    MendTheBackground();
    PlayAGameOut(form);
    ASSERT_EQ(reporter.reports.size(), 4);
    EXPECT_EQ(reporter.reports[3], QStringList{"go.bmp" + kNotAFile});  // at the end
    EXPECT_EQ(form.game().Score, 14);
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_TRUE(form.Button2->isEnabled());
}

QList<QMessageBox*> ShownBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) boxes << box;
    return boxes;
}

void ExpectOverTheMainWindow(const QMessageBox* box, const TForm1& form) {
    EXPECT_EQ(box->windowTitle().toStdString(), "dromly12");
    EXPECT_EQ(box->parentWidget(), &form);
    ASSERT_TRUE(box->windowHandle());
    EXPECT_EQ(box->windowHandle()->transientParent(), form.windowHandle());
    const QPoint offset = box->frameGeometry().center() - form.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    EXPECT_FALSE(box->isModal());
}

TEST_F(HostileFiles, OneBoxOverTheGameListsThemAllUntilItIsClosed) {
    TForm1 form;
    EXPECT_TRUE(ShownBoxes().isEmpty()) << "shown before the main window";
    form.show();
    ASSERT_TRUE(WaitUntil([&] { return !form.Timer2.isActive(); }, 2000));  // the start-up pass
    ASSERT_EQ(ShownBoxes().size(), 1);
    QMessageBox* box = ShownBoxes().front();
    ExpectOverTheMainWindow(box, form);
    const QString text = box->text();
    for (const char* file : {"bord-5.bmp", "kozi1.bmp", "piero.bmp", "go.bmp"})
        EXPECT_TRUE(text.contains(file + kNotAFile)) << file << "\n" << text.toStdString();

    // The game answers while the box is shown; the same failures join it once.
    StartFails(form);
    MendTheBackground();
    PlayAGameOut(form);
    ASSERT_EQ(ShownBoxes().size(), 1);
    EXPECT_EQ(ShownBoxes().front()->text(), text);
    ExpectOverTheMainWindow(ShownBoxes().front(), form);

    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return ShownBoxes().isEmpty(); }, 2000));

    // Failing again after the box was closed shows it again, with only the new failures.
    folder.Remove("bord-5.bmp");
    StartFails(form);
    ASSERT_EQ(ShownBoxes().size(), 1);
    MendTheBackground();
    PlayAGameOut(form);
    ASSERT_EQ(ShownBoxes().size(), 1);
    const QString again = ShownBoxes().front()->text();
    EXPECT_TRUE(again.contains(QStringLiteral("bord-5.bmp（ファイルがありません）")))
        << again.toStdString();
    EXPECT_TRUE(again.contains("go.bmp" + kNotAFile)) << again.toStdString();
    EXPECT_FALSE(again.contains("kozi1.bmp")) << again.toStdString();
    ExpectOverTheMainWindow(ShownBoxes().front(), form);
}

}  // namespace
}  // namespace dromly::test
