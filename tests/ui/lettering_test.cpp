// The main window names its Japanese faces by the installed fonts first
// (JapaneseFont) to spare the toolkit a lookup at start-up. The captions must
// come out exactly as they did when the window asked for the name alone and
// the toolkit substituted the installed font.
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

#include "picture_folder.h"
#include "platform/japanese_fonts.h"
#include "ui/main/builtin_pictures.h"
#include "ui/main/tform1.h"

namespace dromly::test {
namespace {

// The font as the window asked for it before: the name it stands for alone.
QFont ByNameAlone(const QFont& font) {
    QFont byName(font.families().last());
    byName.setPixelSize(font.pixelSize());
    byName.setBold(font.bold());
    return byName;
}

QImage Grabbed(QWidget& widget) {
    return widget.grab().toImage();
}

TEST(Lettering, EveryCaptionOfTheMainWindowAsWhenNamedAlone) {
    PictureFolder folder;
    RecordingReporter reporter;
    TForm1 form(&reporter);
    form.show();
    const QList<QPushButton*> captioned = {form.Button1, form.Button2};
    for (QPushButton* button : captioned) {
        SCOPED_TRACE(button->text().toStdString());
        const QFont named = button->font();
        ASSERT_GE(named.families().size(), 2) << "names its installed font first";
        EXPECT_EQ(QFontInfo(named).family(), QFontInfo(ByNameAlone(named)).family());
        const QImage now = Grabbed(*button);

        button->setFont(ByNameAlone(named));
        const QImage before = Grabbed(*button);
        button->setFont(named);
        EXPECT_EQ(now, before);

        // The comparison sees the letters: without them the button looks otherwise.
        const QString caption = button->text();
        button->setText(QString());
        EXPECT_NE(Grabbed(*button), now);
        button->setText(caption);
    }
}

// The picture as the window drew it before: on a pixmap, in the name alone.
QImage FinishedPictureAsBefore(double ratio) {
    QPixmap picture(QSize(90, 54) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(QColor(255, 255, 0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(ByNameAlone(FinishedLettering()));
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(QRect(0, 0, 90, 54), Qt::AlignCenter, QStringLiteral("終わり"));
    painter.end();
    return picture.toImage();
}

TEST(Lettering, TheFinishedPictureAsBefore) {
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage before = FinishedPictureAsBefore(ratio);
        const QImage now = FinishedPicture(ratio).toImage();
        EXPECT_EQ(now, before);
        QImage blank(now.size(), now.format());
        blank.fill(qRgb(255, 255, 0));
        EXPECT_NE(now, blank);
    }
}

}  // namespace
}  // namespace dromly::test
