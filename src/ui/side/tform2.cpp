/*
 * Lays out buttons and bars over a painted picture and ties them to three settings that live with
 * the host. A row number binds everything together: it indexes the settings, the fill directions,
 * the tooltips and the tracks, and picks the pair of buttons. A step writes the new value into the
 * host's settings, redraws that row's bar and tooltips, then emits SettingsChanged. Nothing is
 * held back for the OK button, which just closes the window.
 */
#include "tform2.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "bar_shape.h"
#include "difficulty_picture.h"
#include "game/game.h"
#include "pixel_font.h"
#include "setting_steps.h"
#include "side_window_host.h"
#include "tform3.h"
#include "ui/common/pixel_ratio.h"
#include "ui/common/side_window.h"
#include "ui/common/window_placement.h"

namespace dromly {

namespace {

// At 11 × 13 a button is as tall as a slot. The left one covers x 150 to 160 and the right one 266
// to 276, on either side of the slot's 162 to 264.
QPushButton* StepButton(QWidget* parent, int left, int top) {
    auto* button = new QPushButton(parent);
    button->setGeometry(left, top, 11, 13);
    return button;
}

// Which end of each setting's range fills its bar, bars and settings in the
// same order, top to bottom.
constexpr BarFills kBarFills[] = {BarFills::AtHighest, BarFills::AtLowest, BarFills::AtHighest};
// This catches a missing row, but not a wrong order, which would fill a bar from the wrong end.
static_assert(std::size(kBarFills) == std::size(kSettings));

// What each row's bar and its two buttons, left then right, say of the value
// now set, rows in the order of kSettings; the start delay in seconds.
struct ValueTips {
    const char* bar;
    const char* left;
    const char* right;
    // The division drops the fraction: with a unit of 1000, 7500 would show as 7.
    int unit;  // the value is shown divided by this
};
constexpr ValueTips kValueTips[] = {
    {QT_TRANSLATE_NOOP("dromly::TForm2", "水が出るまで %1 秒"),
     QT_TRANSLATE_NOOP("dromly::TForm2", "短くする（いま %1 秒）"),
     QT_TRANSLATE_NOOP("dromly::TForm2", "長くする（いま %1 秒）"), 1000},
    {QT_TRANSLATE_NOOP("dromly::TForm2", "水の速度：%1 ミリ秒ごとに進む"),
     QT_TRANSLATE_NOOP("dromly::TForm2", "遅くする（いま %1 ミリ秒ごと）"),
     QT_TRANSLATE_NOOP("dromly::TForm2", "速くする（いま %1 ミリ秒ごと）"), 1},
    {QT_TRANSLATE_NOOP("dromly::TForm2", "昇進する点数 %1 点"),
     QT_TRANSLATE_NOOP("dromly::TForm2", "下げる（いま %1 点）"),
     QT_TRANSLATE_NOOP("dromly::TForm2", "上げる（いま %1 点）"), 1},
};
static_assert(std::size(kValueTips) == std::size(kSettings));

QPushButton* ActingButton(QWidget* parent, const QString& caption, const QFont& font, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    button->setFont(font);
    return button;
}

}  // namespace

TForm2::TForm2(SideWindowHost& host, OkBeep beep)
    : QWidget(&host.MainWindow(), kSideWindowFlags | Qt::FramelessWindowHint),
      host_(host),
      beep_(OrMainWindowBeep(std::move(beep), host)) {
    setWindowTitle(tr("難易度設定"));
    setFixedSize(295, 215);
    setFont(PixelFont(QStringLiteral("ＭＳ Ｐゴシック"), 12));
    // The order matters: connecting needs the buttons to exist, and SetShapeWidths needs the bars
    // and tracks as well.
    BuildControls();
    ConnectHandlers();
    SetShapeWidths();
}

void TForm2::BuildControls() {
    // Made before its siblings, so that the buttons and bars stack above the picture.
    Image1 = PaintedPictureLabel(*this, {0, 0, 294, 217}, DifficultyPicture);

    Button1 = StepButton(this, 150, 20);
    Button2 = StepButton(this, 266, 20);
    Button3 = StepButton(this, 150, 55);
    Button4 = StepButton(this, 266, 55);
    Button5 = StepButton(this, 150, 90);
    Button6 = StepButton(this, 266, 90);
    const QFont mincho = PixelFont(QStringLiteral("ＭＳ Ｐ明朝"), 13, true);
    Button7 =
        ActingButton(this, tr("初期値"), PixelFont(QStringLiteral("ＭＳ Ｐゴシック"), 12, true),
                     {45, 128, 60, 25});
    Button8 = ActingButton(this, QStringLiteral("OK"), mincho, {184, 128, 60, 25});

    // Each bar starts just inside its slot's left outline and 2 below its top. Its 9 rows leave
    // one white row above and below within the slot's 11 inner rows, and the full width of 100
    // fits the 101 inner columns.
    Shape1 = new BarShape(QColor(0, 0, 255), this);
    Shape1->move(163, 22);
    Shape2 = new BarShape(QColor(255, 255, 0), this);
    Shape2->move(163, 57);
    Shape3 = new BarShape(QColor(255, 0, 0), this);
    Shape3->move(163, 92);
    // Over each bar's whole track, between its two buttons, for its tooltip:
    // the bars themselves take no mouse and may be empty.
    for (std::size_t row = 0; row < std::size(tracks_); ++row) {
        tracks_[row] = new QWidget(this);
        // From x 161 to 265, exactly the gap between the two buttons; rows are 35 apart, so row 2
        // starts at 90.
        tracks_[row]->setGeometry(161, 20 + 35 * static_cast<int>(row), 105, 13);
    }
    // Told also while the window is not the active one, as it stands over the main window.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    Button9 = ActingButton(this, tr("背景とパイプの設定"), mincho, {60, 178, 170, 28});

    // The array copies the pointers, so it has to come after the last button is made. Its order is
    // the Tab order.
    QPushButton* const order[] = {Button1, Button2, Button3, Button4, Button5,
                                  Button6, Button7, Button8, Button9};
    for (QPushButton* button : order) button->setAutoDefault(false);
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    EnterPressesButtons(*this);
    KeepOffTaskBar(*this);
}

void TForm2::ConnectHandlers() {
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm2::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm2::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm2::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm2::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm2::Button9Click);
}

GameSettingsT& TForm2::settings() {
    return host_.Settings();
}

// The row is not checked; it must be 0 to 2. The array is built on each call, so it reads the
// members as they are now.
BarShape* TForm2::Bar(std::size_t row) const {
    BarShape* const bars[] = {Shape1, Shape2, Shape3};
    return bars[row];
}

void TForm2::ShowSetting(std::size_t row) {
    const SettingEntry& setting = kSettings[row];
    // The entry holds a pointer to member, which picks the setting out of the host's settings.
    const std::int32_t value = (settings().*setting.field).Current;
    Bar(row)->SetWidth(BarWidth(value, setting.range, kBarFills[row]));
    // The bars show no number: their tooltips and their buttons' do.
    const ValueTips& tips = kValueTips[row];
    const int shown = value / tips.unit;
    QPushButton* const buttons[] = {Button1, Button2, Button3, Button4, Button5, Button6};
    tracks_[row]->setToolTip(tr(tips.bar).arg(shown));
    // Two buttons belong to each row, left then right: row 1 takes indices 2 and 3, which are
    // Button3 and Button4.
    buttons[2 * row]->setToolTip(tr(tips.left).arg(shown));
    buttons[2 * row + 1]->setToolTip(tr(tips.right).arg(shown));
}

void TForm2::SetShapeWidths() {
    for (std::size_t row = 0; row < std::size(kSettings); ++row) ShowSetting(row);
}

// Up and down refer to the stored number, not to the bar. Button3 raises the water interval, and
// its bar shrinks because that row fills at the lowest value. The reference writes straight into
// the host's settings, and the row is redrawn before the signal, so a receiver finds both in
// agreement. The signal also follows a step that was held at the range's end.
void TForm2::StepSetting(std::size_t row, bool up) {
    const SettingRange range = kSettings[row].range;
    std::int32_t& value = (settings().*kSettings[row].field).Current;
    value = up ? StepUp(value, range) : StepDown(value, range);
    ShowSetting(row);
    Q_EMIT SettingsChanged();
}

// All three values are restored before the bars are redrawn, and one signal covers them together.
void TForm2::Button7Click() {
    for (const SettingEntry& setting : kSettings) {
        Setting& value = settings().*setting.field;
        value.Current = value.Default;
    }
    SetShapeWidths();
    Q_EMIT SettingsChanged();
    beep_();
}

void TForm2::Button8Click() {
    hide();
    // builtForm3 gives null while the appearance window has never been needed, so closing does not
    // build it merely to hide it.
    if (TForm3* appearance = host_.builtForm3()) appearance->hide();
    beep_();
}

void TForm2::Button9Click() {
    // Unlike builtForm3, form3 builds the window if it does not exist yet.
    ShowAndRaise(host_.form3());
    beep_();
    hide();
}

void TForm2::showEvent(QShowEvent* event) {
    // The flag is a member, so it lasts through hiding and showing again, and the first show can
    // be told from later ones.
    CentreOnFirstShow(*this, placed_);
    QWidget::showEvent(event);
}

}  // namespace dromly
