#pragma once
// "遊び方": how the game is played and which keys play it, with two
// choices that last for this run only, both off at first.

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace dromly {

// The rules and the keys as the window tells them, in rich text.
QString HowToPlayText();

class HowToPlay final : public QDialog {
    Q_OBJECT
public:
    // A window of its own over `mainWindow`, never modal.
    explicit HowToPlay(QWidget* mainWindow);

    QCheckBox* ShowDelayLeft = nullptr;     // "流水までの残り時間を表示"
    QCheckBox* ShowAdvanceScore = nullptr;  // "昇進する点数を表示"
    QPushButton* CloseButton = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace dromly
