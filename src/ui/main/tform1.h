#pragma once
// The main window: the board surface, its buttons and result picture, the
// four timers, the twelve pictures and the game they all serve.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "game/game.h"
#include "game/todays_board.h"
#include "platform/board_canvas.h"
#include "platform/event_beeper.h"
#include "platform/picture_set.h"
#include "platform/problem_report.h"
#include "platform/water_sound.h"
#include "stage_fit.h"
#include "ui/side/side_window_host.h"
#include "window_host.h"

class QLabel;
class QPushButton;

namespace dromly {

class BoardSurface;
class EarlyBackingStore;
class PlayerComforts;
class TForm2;
class TForm3;
class TForm4;

class TForm1 final : public QWidget, public SideWindowHost, private BoardDamageListener {
    Q_OBJECT
public:
    // Reports go to `reporter` when given, to a message box otherwise. The
    // game's chance comes from `random` when given (tests replay a game that
    // way), else from a generator seeded once from the clock.
    explicit TForm1(ProblemReporter* reporter = nullptr, RandomSource* random = nullptr);
    static constexpr int kClientWidth = 759;
    static constexpr int kClientHeight = 495;
    ~TForm1() override;

    // The side windows are built the first time the game shows one; until
    // then they cost nothing. Windows attached here (tests, benchmarks) are
    // used instead of building any.
    void AttachSideWindows(TForm2* form2, TForm3* form3, TForm4* form4);

    // Loads one of the pictures from its file, reporting a failure by name.
    bool LoadPicture(PictureId id, const std::string& file) override;
    void Beep(BeepKind kind) override { beeper_.Beep(kind); }
    void Button2Click();  // "設定": opens the difficulty window
    // The start delay runs out now, as its timer running out would have it.
    void RunOutDelay();

    // One water tick, as Timer2 runs it: the rules' tick, then the few
    // rectangles it changed shown at once (BoardSurface::ShowNow).
    void WaterTick();

    // Shows a result picture read from its file in Image1.
    void ShowResultPicture(QImage picture);

    Game& game() { return game_; }
    WaterSound& waterSound() { return sound_; }
    EventBeeper& beeper() { return beeper_; }
    PlayerComforts& comforts() { return *comforts_; }
    PictureSet& pictures() { return pictures_; }
    // Each side window, built now if it was not yet.
    TForm2& form2();
    TForm3& form3() override;
    TForm4& form4();
    // Each side window, or null while it has never been needed: enough for
    // hiding it, which a window never built needs no more than a hidden one.
    TForm2* builtForm2() const { return form2_; }
    TForm3* builtForm3() const override { return form3_; }
    TForm4* builtForm4() const { return form4_; }

    // Controls, as the window lays them out.
    BoardSurface* PaintBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLabel* Image1 = nullptr;
    QTimer Timer1;
    QTimer Timer2;
    QPushButton* Button2 = nullptr;
    QTimer Timer3;
    QTimer Timer4;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class WindowHost;

    // What the side windows ask of the main window.
    QWidget& MainWindow() override { return *this; }
    GameSettingsT& Settings() override { return game_.GameSettings; }
    AppearanceT& Appearance() override { return game_.Appearance; }
    void StopCelebration() override;

    void FormCreate();
    void LoadAllPictures();
    // The pictures whose loading LoadAllPictures put off, once the celebration
    // draws its first frame; nothing after that.
    void LoadCelebrationPictures();
    void BuildControls();
    void ConnectHandlers();
    // Runs one of the game's handlers, then lets the comforts catch up.
    template <typename Handler>
    void Handle(Handler handler);
    void BoardChanged(Rect area) override;
    // The comforts' notes follow the settings the difficulty window changes.
    void FollowSettings(TForm2& form2);
    // The comforts keep the look the appearance window chose.
    void FollowLook(TForm3& form3);
    void PaintPicturesForRatio();
    // A control at its place in the game's own layout, kept for FitToWindow.
    void Place(QWidget* control, QRect place);
    // The game at the largest whole scale, centred on a plain surround, in a
    // window made larger than the game (fullscreen); as laid out otherwise.
    void FitToWindow(bool always = false);
    // The density the game's pictures are shown at: the screen's ratio times
    // the game's scale in the window.
    double ShownRatio() const { return devicePixelRatioF() * stage_.scale; }
    QPixmap AtStageScale(QPixmap picture) const;
    QTimer& timer(TimerId id);
    ProblemReporter& reporter() { return *reporter_; }

    QImage resultPicture_;  // null while Image1 shows the built-in picture
    struct Placement {
        QWidget* control;
        QRect place;
    };
    std::vector<Placement> placements_;
    QSize arrowIconSize_;
    StageFit stage_;
    // While the board shows at a density above the pictures' own (a
    // fullscreen window at 2 or more), the same pictures at that density,
    // drawn on alongside them; BackBuffer stays exact for the normal window.
    std::unique_ptr<PictureSet> largerPictures_;
    Rect lastChanged_;  // the band of rectangles last handed to the board surface's update
    // While a water tick runs, the rectangles it changed, shown when it ends.
    bool holdingTickAreas_ = false;
    std::array<QRect, 8> tickAreas_;
    std::size_t tickAreaCount_ = 0;
    PictureSet pictures_;
    BoardCanvas canvas_{pictures_, this};
    SeededRandom clockRandom_;
    RandomSource* random_;
    BoardDealer dealer_{*random_};  // the game's chance: random_'s, or today's board's
    WaterSound sound_;
    EventBeeper beeper_{&QApplication::beep};
    std::unique_ptr<ProblemReporter> ownReporter_;
    std::unique_ptr<EarlyBackingStore> earlyStore_;
    ProblemReporter* reporter_ = nullptr;
    WindowHost host_{*this};
    Game game_{host_, dealer_};
    TForm2* form2_ = nullptr;
    TForm3* form3_ = nullptr;
    TForm4* form4_ = nullptr;
    std::unique_ptr<PlayerComforts> comforts_;
    std::unique_ptr<TForm2> ownForm2_;
    std::unique_ptr<TForm3> ownForm3_;
    std::unique_ptr<TForm4> ownForm4_;
};

}  // namespace dromly
