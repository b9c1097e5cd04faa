#pragma once
// The appearance window: one of the backgrounds and one of the pipe sets
// that game/looks.h lists.
// A background is only named here and loaded by the next Start; a pipe set's
// three sheets are loaded as soon as it is chosen.

#include <QWidget>

#include "ok_beep.h"

class QLabel;
class QPushButton;

namespace dromly {

class RadioGroup;
class SideWindowHost;
struct PipeSetLook;

class TForm3 final : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(SideWindowHost& host, OkBeep beep = {});

    void RadioGroup1Click();  // a background was chosen
    void RadioGroup2Click();  // a pipe set was chosen
    void Button1Click();      // "初期値"
    void Button2Click();      // "OK"

    // Controls, as the window lays them out.
    QLabel* Image1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    RadioGroup* RadioGroup2 = nullptr;

Q_SIGNALS:
    // A background or a pipe set chosen, or "初期値".
    void LookChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ShowLookInUse();
    void ConnectHandlers();
    // Names and loads the three sheets in turn. A sheet that cannot be loaded
    // has been reported; the ones after it are left as they were.
    bool LoadPipeSet(const PipeSetLook& set);

    SideWindowHost& host_;
    OkBeep beep_;
    bool placed_ = false;
};

}  // namespace dromly
