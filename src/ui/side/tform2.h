#pragma once
// The difficulty window "難易度設定": a bar for each of the start delay, the
// water speed and the advance score, with a step button at each end of its
// slot, and "初期値", "OK" and "背景とパイプの設定". Every change goes straight
// into the main window's settings and counts from the next Start.

#include <array>
#include <cstddef>

#include <QWidget>

#include "ok_beep.h"

class QLabel;
class QPushButton;

namespace dromly {

class BarShape;
class SideWindowHost;
struct GameSettingsT;

class TForm2 final : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(SideWindowHost& host, OkBeep beep = {});

    // Sets the three bars from the current settings.
    void SetShapeWidths();

    // The step buttons, one at each end of a bar's slot; they make no sound.
    void Button1Click() { StepSetting(0, false); }  // start delay shorter
    void Button2Click() { StepSetting(0, true); }   // start delay longer
    void Button3Click() { StepSetting(1, true); }   // water slower
    void Button4Click() { StepSetting(1, false); }  // water faster
    void Button5Click() { StepSetting(2, false); }  // advance score lower
    void Button6Click() { StepSetting(2, true); }   // advance score higher
    void Button7Click();                            // "初期値"
    void Button8Click();                            // "OK"
    void Button9Click();                            // "背景とパイプの設定"

    // Controls, as the window lays them out.
    QLabel* Image1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    BarShape* Shape1 = nullptr;
    BarShape* Shape2 = nullptr;
    BarShape* Shape3 = nullptr;
    // The track of the bar of a row (kSettings' order), which tells its value in its tooltip.
    QWidget* BarTrack(std::size_t row) const { return tracks_[row]; }
    QPushButton* Button9 = nullptr;

Q_SIGNALS:
    // A step button or "初期値" changed the game's settings.
    void SettingsChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    GameSettingsT& settings();
    // Rows 0..2: the start delay, the water interval, the advance score.
    BarShape* Bar(std::size_t row) const;
    void ShowSetting(std::size_t row);
    void StepSetting(std::size_t row, bool up);

    SideWindowHost& host_;
    OkBeep beep_;
    bool placed_ = false;
    std::array<QWidget*, 3> tracks_{};
};

}  // namespace dromly
