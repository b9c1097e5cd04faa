#include "tform3.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "appearance_picture.h"
#include "game/game.h"
#include "game/looks.h"
#include "pixel_font.h"
#include "radio_group.h"
#include "side_window_host.h"
#include "ui/common/pixel_ratio.h"
#include "ui/common/side_window.h"
#include "ui/common/window_placement.h"

namespace dromly {

namespace {

// The looks' captions of game/looks.h, where the translation tools can see
// them; a look added there without its line here keeps its Japanese caption
// in English (the English windows' test finds it).
[[maybe_unused]] constexpr const char* kLookCaptions[] = {
    QT_TRANSLATE_NOOP("dromly::Looks", "粗目"),   QT_TRANSLATE_NOOP("dromly::Looks", "さくら"),
    QT_TRANSLATE_NOOP("dromly::Looks", "鮎"),     QT_TRANSLATE_NOOP("dromly::Looks", "ぶどう"),
    QT_TRANSLATE_NOOP("dromly::Looks", "無地"),   QT_TRANSLATE_NOOP("dromly::Looks", "普通"),
    QT_TRANSLATE_NOOP("dromly::Looks", "劣化"),   QT_TRANSLATE_NOOP("dromly::Looks", "蛇腹"),
    QT_TRANSLATE_NOOP("dromly::Looks", "ロープ"), QT_TRANSLATE_NOOP("dromly::Looks", "線路"),
};

template <typename Look, std::size_t N>
QStringList Captions(const Look (&looks)[N]) {
    QStringList captions;
    for (const Look& look : looks)
        captions << QCoreApplication::translate("dromly::Looks", std::string(look.caption).c_str());
    return captions;
}

RadioGroup* ChoiceGroup(QWidget* parent, const QString& caption, const QStringList& items,
                        int left) {
    auto* group = new RadioGroup(caption, items, parent);
    // With lefts of 13 and 124 the groups cover columns 13..110 and 124..221 of the 237, and end
    // at row 141, above the buttons at 156.
    group->setGeometry(left, 15, 98, 127);
    group->setFont(PixelFont(QStringLiteral("ＭＳ Ｐ明朝"), 13));
    // The groups stand in the button-face colour on the window's grey panels.
    QPalette palette = group->palette();
    // A widget fills itself from its Window role, so that role has to carry the button colour; the
    // automatic fill set below makes it show.
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, Qt::black);
    group->setPalette(palette);
    group->setAutoFillBackground(true);
    return group;
}

QPushButton* ActingButton(QWidget* parent, const QString& caption, int left) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(left, 156, 60, 25);
    button->setFont(PixelFont(QStringLiteral("ＭＳ Ｐ明朝"), 15, true));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TForm3::TForm3(SideWindowHost& host, OkBeep beep)
    : QWidget(&host.MainWindow(), kSideWindowFlags | Qt::FramelessWindowHint),
      host_(host),
      beep_(OrMainWindowBeep(std::move(beep), host)) {
    setFixedSize(237, 197);
    BuildControls();
    ShowLookInUse();
    ConnectHandlers();
}

// The items of the look the game has (a run that took up a kept look begins
// with another than the first); before the handlers listen, so nothing loads.
void TForm3::ShowLookInUse() {
    const AppearanceT& look = host_.Appearance();
    for (int i = 0; i < static_cast<int>(std::size(kBackgroundLooks)); ++i)
        if (kBackgroundLooks[i].file == look.BackgroundFile) RadioGroup1->SetItemIndex(i);
    for (int i = 0; i < static_cast<int>(std::size(kPipeSetLooks)); ++i)
        if (kPipeSetLooks[i].pipeSheet == look.PipeSheetFile) RadioGroup2->SetItemIndex(i);
}

void TForm3::BuildControls() {
    Image1 = PaintedPictureLabel(*this, {0, 0, 238, 198}, AppearancePicture);

    Button1 = ActingButton(this, tr("初期値"), 32);
    Button2 = ActingButton(this, QStringLiteral("OK"), 144);
    RadioGroup1 = ChoiceGroup(this, tr("背景の選択"), Captions(kBackgroundLooks), 13);
    RadioGroup2 = ChoiceGroup(this, tr("パイプの選択"), Captions(kPipeSetLooks), 124);

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, RadioGroup1->Item(0));
    for (int i = 1; i < RadioGroup1->ItemCount(); ++i)
        setTabOrder(RadioGroup1->Item(i - 1), RadioGroup1->Item(i));
    setTabOrder(RadioGroup1->Item(RadioGroup1->ItemCount() - 1), RadioGroup2->Item(0));
    for (int i = 1; i < RadioGroup2->ItemCount(); ++i)
        setTabOrder(RadioGroup2->Item(i - 1), RadioGroup2->Item(i));
    EnterPressesButtons(*this);
    KeepOffTaskBar(*this);
}

void TForm3::ConnectHandlers() {
    connect(RadioGroup1, &RadioGroup::Click, this, &TForm3::RadioGroup1Click);
    connect(RadioGroup2, &RadioGroup::Click, this, &TForm3::RadioGroup2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
}

void TForm3::RadioGroup1Click() {
    host_.Appearance().BackgroundFile = kBackgroundLooks[RadioGroup1->ItemIndex()].file;
    Q_EMIT LookChanged();
}

void TForm3::RadioGroup2Click() {
    LoadPipeSet(kPipeSetLooks[RadioGroup2->ItemIndex()]);
    Q_EMIT LookChanged();
}

bool TForm3::LoadPipeSet(const PipeSetLook& set) {
    AppearanceT& look = host_.Appearance();
    // Each name is stored before its load. If the second sheet fails, the first two names are
    // already the new set's while FixedPipeSheetFile still holds the old one.
    look.PipeSheetFile = set.pipeSheet;
    if (!host_.LoadPicture(PictureId::PipeSheet, look.PipeSheetFile)) return false;
    look.SourceSheetFile = set.sourceSheet;
    if (!host_.LoadPicture(PictureId::SourceSheet, look.SourceSheetFile)) return false;
    look.FixedPipeSheetFile = set.fixedPipeSheet;
    return host_.LoadPicture(PictureId::FixedPipeSheet, look.FixedPipeSheetFile);
}

// Resetting the groups may run their handlers again for item 0; they write
// and load the same defaults, so the end state is the same either way.
void TForm3::Button1Click() {
    host_.Appearance().BackgroundFile = kBackgroundLooks[0].file;
    if (!LoadPipeSet(kPipeSetLooks[0])) return;
    RadioGroup1->SetItemIndex(0);
    RadioGroup2->SetItemIndex(0);
    Q_EMIT LookChanged();
    beep_();
}

void TForm3::Button2Click() {
    // Nothing is left to apply here, since the groups' handlers stored each choice as it was made.
    beep_();
    hide();
}

void TForm3::showEvent(QShowEvent* event) {
    CentreOnFirstShow(*this, placed_);
    QWidget::showEvent(event);
}

}  // namespace dromly
