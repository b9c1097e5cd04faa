#include "tform1.h"

#include <chrono>

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app_icon.h"
#include "app_title.h"
#include "board_surface.h"
#include "builtin_pictures.h"
#include "destroyed_window.h"
#include "early_backing_store.h"
#include "fullscreen_size.h"
#include "game/celebration_strips.h"
#include "game/panel_places.h"
#include "message_box_reporter.h"
#include "platform/japanese_fonts.h"
#include "platform/picture_file.h"
#include "platform/player_language.h"
#include "platform/sound_module.h"
#include "platform/to_qrect.h"
#include "player_comforts.h"
#include "ui/common/pixel_ratio.h"
#include "ui/common/side_window.h"
#include "ui/common/window_placement.h"
#include "ui/side/tform2.h"
#include "ui/side/tform3.h"
#include "ui/side/tform4.h"

namespace dromly {
namespace {

constexpr int kCreatedWaterInterval = 130;
constexpr int kCreatedStartDelay = 13000;
constexpr int kCelebrationInterval = 100;
constexpr std::chrono::milliseconds kAfterFirstPicture{100};
constexpr int kWindowFontPixels = 12;
constexpr int kStartFontPixels = 15;
// Around the game in a window larger than it: plain and dark, so the eye
// stays on the game.
constexpr QColor kSurround(24, 24, 28);
const QString kWindowFace = QStringLiteral("ＭＳ Ｐゴシック");
const QString kStartFace = QStringLiteral("ＭＳ 明朝");

}  // namespace

TForm1::TForm1(ProblemReporter* reporter, RandomSource* random)
    : random_(random ? random : &clockRandom_) {
    if (!reporter) {
        ownReporter_ = std::make_unique<MessageBoxReporter>(this);
        reporter = ownReporter_.get();
    }
    reporter_ = reporter;
    setWindowTitle(kMainCaption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    KeepFixedSizeExceptFullScreen(*this, {kClientWidth, kClientHeight});
    earlyStore_ = std::make_unique<EarlyBackingStore>(*this);
    setFont(JapaneseFont(kWindowFace, kWindowFontPixels));
    BuildControls();
    // Pictures are held at the density of the screen the window is made on.
    pictures_.SetScale(PictureScaleFor(devicePixelRatioF()));
    comforts_ = std::make_unique<PlayerComforts>(
        MainWindowParts{*this, game_, dealer_, *PaintBox1, *Button1, *Button2, *BitBtn1, *Image1,
                        Timer1, Timer2, sound_, beeper_, [this] { RunOutDelay(); }});
    FormCreate();
    ConnectHandlers();
    CentreOnScreen(*this);
    EndRunWhenDestroyedByOthers(*this);
    WatchPixelRatio(*this, [this] { FitToWindow(true); });
    // The water timer runs from creation; its first tick ends the game that never began.
    Timer2.start();
}

TForm1::~TForm1() = default;

void TForm1::AttachSideWindows(TForm2* form2, TForm3* form3, TForm4* form4) {
    form2_ = form2;
    form3_ = form3;
    form4_ = form4;
    if (form2) FollowSettings(*form2);
    if (form3) FollowLook(*form3);
    for (QWidget* side : std::initializer_list<QWidget*>{form2, form3, form4})
        if (side) comforts_->WatchSideWindowKeys(*side);
}

void TForm1::FollowSettings(TForm2& form2) {
    connect(&form2, &TForm2::SettingsChanged, this, [this] { comforts_->SettingsChanged(); });
}

namespace {

// A side window built on its first use: its keys go to the key table.
template <typename Form>
Form& BuiltOnce(Form*& used, std::unique_ptr<Form>& own, TForm1& form1) {
    if (!used) {
        own = std::make_unique<Form>(form1);
        used = own.get();
        form1.comforts().WatchSideWindowKeys(*used);
    }
    return *used;
}

}  // namespace

TForm2& TForm1::form2() {
    const bool firstUse = !form2_;
    TForm2& form = BuiltOnce(form2_, ownForm2_, *this);
    if (firstUse) FollowSettings(form);
    return form;
}

TForm3& TForm1::form3() {
    const bool firstUse = !form3_;
    TForm3& form = BuiltOnce(form3_, ownForm3_, *this);
    if (firstUse) FollowLook(form);
    return form;
}

void TForm1::FollowLook(TForm3& form3) {
    connect(&form3, &TForm3::LookChanged, this, [this] { comforts_->SettingsChanged(); });
}

TForm4& TForm1::form4() {
    return BuiltOnce(form4_, ownForm4_, *this);
}

void TForm1::BuildControls() {
    PaintBox1 = new BoardSurface(pictures_[PictureId::BackBuffer], this);
    Place(PaintBox1, {0, 0, 759, 494});
    PaintBox1->setEnabled(false);

    Button1 = new QPushButton(tr("開始"), this);
    Place(Button1, ToQRect(kStartButtonPlace));
    Button1->setFont(JapaneseFont(kStartFace, kStartFontPixels, true));
    // A Japanese run keeps the window's own tooltips (none on the settings
    // button); a player who reads no Japanese is told there which key opens
    // "How to play".
    const bool namesHelpKey = CurrentLanguage() == Language::English;
    Button1->setToolTip(namesHelpKey ? tr("ゲーム開始（F1 で遊び方）")
                                     : QStringLiteral("ゲーム開始"));

    BitBtn1 = new QPushButton(this);
    Place(BitBtn1, ToQRect(kSkipButtonPlace));
    arrowIconSize_ = BitBtn1->iconSize();
    BitBtn1->setIcon(SkipArrowIcon(devicePixelRatioF()));
    BitBtn1->setLayoutDirection(Qt::RightToLeft);  // the glyph sits at the button's right
    BitBtn1->setToolTip(tr("次のパイプを選択"));
    BitBtn1->setEnabled(false);

    Image1 = new QLabel(this);
    Place(Image1, ToQRect(kResultPicturePlace));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(FinishedPicture(devicePixelRatioF()));

    Button2 = new QPushButton(tr("設定"), this);
    if (namesHelpKey) Button2->setToolTip(tr("難易度と背景、パイプの設定（F1 で遊び方）"));
    Place(Button2, ToQRect(kSettingsButtonPlace));

    for (QPushButton* button : {Button1, BitBtn1, Button2}) button->setAutoDefault(false);
    EnterPressesButtons(*this);
    // A click on the skip button leaves the keyboard focus on the board.
    BitBtn1->setFocusPolicy(Qt::TabFocus);
    setTabOrder(Button1, BitBtn1);
    setTabOrder(BitBtn1, Button2);
    Button1->setFocus();

    Timer1.setInterval(kCreatedStartDelay);
    Timer2.setInterval(kCreatedWaterInterval);
    Timer3.setInterval(kCelebrationInterval);
    Timer4.setInterval(kCelebrationInterval);
    // The water's speed and the start delay are the player's settings: keep them exact.
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer2.setTimerType(Qt::PreciseTimer);
}

template <typename Handler>
void TForm1::Handle(Handler handler) {
    handler();
    comforts_->FollowPhase();
}

void TForm1::WaterTick() {
    holdingTickAreas_ = true;
    Handle([&] { game_.Timer2Timer(); });
    holdingTickAreas_ = false;
    PaintBox1->ShowNow({tickAreas_.data(), tickAreaCount_});
    tickAreaCount_ = 0;
}

void TForm1::ConnectHandlers() {
    // A paused game takes no press and no skip.
    connect(PaintBox1, &BoardSurface::Pressed, this, [this](int x, int y) {
        if (!comforts_->HoldsPresses()) Handle([&] { game_.PaintBox1MouseDown(x, y); });
    });
    connect(Button1, &QPushButton::clicked, this, [this] {
        comforts_->BeforeStart();
        Handle([&] { game_.Button1Click(); });
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (!comforts_->HoldsPresses()) Handle([&] { game_.BitBtn1Click(); });
    });
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::RunOutDelay);
    connect(&Timer2, &QTimer::timeout, this, &TForm1::WaterTick);
    connect(&Timer3, &QTimer::timeout, this, [this] { game_.Timer3Timer(); });
    connect(&Timer4, &QTimer::timeout, this, [this] { game_.Timer4Timer(); });
    // The icon and the sound module come a moment after the first picture,
    // once the display server has had the time to show it: loaded at once,
    // they took the cores it needed (a first picture at twice the density
    // came up to 8 ms later on two busy cores). So do the beeps before them
    // (the first water tick's), which would load the module.
    beeper_.Hold();
    connect(PaintBox1, &BoardSurface::FirstPainted, this, [this] {
        QTimer::singleShot(kAfterFirstPicture, this, [this] {
            UseGameIconOnEveryWindow();
            SoundModule::Shared().Backend();
            beeper_.Release();
        });
    });
}

void TForm1::RunOutDelay() {
    Handle([&] { game_.Timer1Timer(); });
    comforts_->DelayRanOut();
}

void TForm1::FormCreate() {
    if (random_ == &clockRandom_)
        clockRandom_.Seed(static_cast<std::uint64_t>(
            std::chrono::system_clock::now().time_since_epoch().count()));
    game_.SetDefaultAppearance();
    comforts_->TakeUpKeptLook(game_.Appearance);
    LoadAllPictures();
    game_.SetDefaults();
    comforts_->TakeUpKeptDifficulty(game_.GameSettings);
    sound_.LoadWaterSound();
}

// Every picture is attempted even when an earlier one fails, and all the
// failures are told in one report. The celebration's are only checked: their
// pixels (2.5 MB at twice the density) wait until it is shown, if ever.
void TForm1::LoadAllPictures() {
    QStringList failures;
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        const std::string file = game_.PictureFile(id);
        QString problem;
        const bool usable = ShownOnlyInCelebration(id) ? pictures_.LoadLater(id, file, &problem)
                                                       : pictures_.Load(id, file, &problem);
        if (!usable) failures << DescribeUnreadable(QString::fromStdString(file), problem);
    }
    if (!failures.isEmpty()) reporter_->ReportUnreadableFiles(failures);
}

// A file that was usable at creation but is no longer is told as then, and
// its picture stays blank; the celebration goes on.
void TForm1::LoadCelebrationPictures() {
    QStringList failures;
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        const std::string file = pictures_.PutOffFile(id);
        if (file.empty()) continue;
        QString problem;
        if (!pictures_.LoadPutOff(id, &problem))
            failures << DescribeUnreadable(QString::fromStdString(file), problem);
        if (largerPictures_) largerPictures_->LoadPutOff(id, nullptr);
    }
    if (!failures.isEmpty()) reporter_->ReportUnreadableFiles(failures);
}

void TForm1::ShowResultPicture(QImage picture) {
    resultPicture_ = std::move(picture);
    Image1->setPixmap(AtStageScale(PixmapForRatio(resultPicture_, ShownRatio())));
}

// The code-drawn pictures afresh, and the result picture scaled anew, for
// the density the window shows them at now.
void TForm1::PaintPicturesForRatio() {
    const double ratio = ShownRatio();
    BitBtn1->setIcon(SkipArrowIcon(ratio));
    if (resultPicture_.isNull())
        Image1->setPixmap(AtStageScale(FinishedPicture(ratio)));
    else
        Image1->setPixmap(AtStageScale(PixmapForRatio(resultPicture_, ratio)));
}

// A picture painted at ShownRatio(), shown at the game's scale: each of its
// own pixels is one of the screen's.
QPixmap TForm1::AtStageScale(QPixmap picture) const {
    if (stage_.scale != 1) picture.setDevicePixelRatio(devicePixelRatioF());
    return picture;
}

void TForm1::Place(QWidget* control, QRect place) {
    placements_.push_back({control, place});
    control->setGeometry(place);
}

void TForm1::FitToWindow(bool always) {
    const StageFit fit = FitStage(size(), {kClientWidth, kClientHeight});
    if (fit == stage_ && !always) return;
    stage_ = fit;
    const int scale = fit.scale;
    for (const auto& [control, place] : placements_)
        control->setGeometry(QRect(fit.origin + place.topLeft() * scale, place.size() * scale));
    setFont(JapaneseFont(kWindowFace, kWindowFontPixels * scale));
    Button1->setFont(JapaneseFont(kStartFace, kStartFontPixels * scale, true));
    BitBtn1->setIconSize(arrowIconSize_ * scale);
    const int density = PictureScaleFor(ShownRatio());
    if (density <= pictures_.scale()) {
        largerPictures_.reset();
    } else if (!largerPictures_ || largerPictures_->scale() != density) {
        largerPictures_ = std::make_unique<PictureSet>(density);
        largerPictures_->CopyAtOwnScale(pictures_);
    }
    canvas_.SetMirror(largerPictures_.get());
    PaintBox1->ShowAtScale(scale,
                           (largerPictures_ ? *largerPictures_ : pictures_)[PictureId::BackBuffer]);
    PaintPicturesForRatio();
    update();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitToWindow();
}

void TForm1::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    const QRect stage(stage_.origin, QSize(kClientWidth, kClientHeight) * stage_.scale);
    if (stage == rect()) return;
    QPainter painter(this);
    painter.fillRect(rect(), kSurround);
    painter.fillRect(stage, palette().window());
}

bool TForm1::LoadPicture(PictureId id, const std::string& file) {
    QString problem;
    if (pictures_.Load(id, file, &problem)) {
        if (largerPictures_) largerPictures_->Load(id, file, nullptr);
        return true;
    }
    reporter_->ReportUnreadableFiles({DescribeUnreadable(QString::fromStdString(file), problem)});
    return false;
}

// Rectangles drawn one after another along one band, as the score row's six
// digits are, are shown as one: each is widened leftwards to meet the one
// before, which the toolkit then merges cheaply, so a water tick repaints two
// rectangles, not seven. The 2-pixel gaps show BackBuffer like the rest.
// A water tick's rectangles are held, the band as one, and shown together
// when the tick ends.
void TForm1::BoardChanged(Rect area) {
    constexpr int kLargestGap = 2;
    Rect& band = lastChanged_;
    const bool continuesBand = area.top == band.top && area.bottom == band.bottom &&
                               area.left >= band.right && area.left - band.right <= kLargestGap;
    if (continuesBand) {
        area.left = band.right;
        band.right = area.right;
    } else {
        band = area;
    }
    const QRect changed(area.left, area.top, area.width(), area.height());
    if (!holdingTickAreas_) {
        PaintBox1->ShowChanged(changed);
    } else if (QRect* last = tickAreaCount_ > 0 ? &tickAreas_[tickAreaCount_ - 1] : nullptr;
               continuesBand && last && last->top() == changed.top() &&
               last->bottom() == changed.bottom() && last->right() + 1 == changed.left()) {
        last->setRight(changed.right());
    } else if (tickAreaCount_ < tickAreas_.size()) {
        tickAreas_[tickAreaCount_++] = changed;
    } else {
        PaintBox1->ShowChanged(changed);
    }
}

QTimer& TForm1::timer(TimerId id) {
    switch (id) {
        case TimerId::Timer1: return Timer1;
        case TimerId::Timer2: return Timer2;
        case TimerId::Timer3: return Timer3;
        case TimerId::Timer4: return Timer4;
    }
    return Timer1;
}

// A game left in a minimised window waits, paused, until the player resumes it.
void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized()) comforts_->WindowMinimised();
    QWidget::changeEvent(event);
}

// Closing the main window ends the program, whatever else is open.
void TForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    QApplication::quit();
}

}  // namespace dromly

namespace dromly {

void TForm1::StopCelebration() {
    Timer3.stop();
    Timer4.stop();
}

void TForm1::Button2Click() {
    form2().SetShapeWidths();
    host_.ShowWindow(WindowId::Form2, true);
    Beep(BeepKind::Ok);
}

}  // namespace dromly
