#pragma once
// "遊び方": how the game is played and which keys play it, the choices of
// what the game shows (all off until the player turns them on, then
// remembered), and "記録", the best scores of the difficulty now set.

#include <vector>

#include <QDialog>

#include "saved/score_table.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace dromly {

// The rules and the keys as the window tells them, in rich text.
QString HowToPlayText();

class HowToPlay final : public QDialog {
    Q_OBJECT
public:
    // A window of its own over `mainWindow`, never modal.
    explicit HowToPlay(QWidget* mainWindow);

    // Lists `best`, the best games of `played`, best first.
    void ShowScores(const std::vector<ScoreRecord>& best, const Difficulty& played);

    QCheckBox* ShowDelayLeft = nullptr;     // "水が出るまでの残り時間を表示"
    QCheckBox* ShowAdvanceScore = nullptr;  // "昇進する点数を表示"
    QCheckBox* ShowLeak = nullptr;          // "水が止まった所に印を表示"
    QCheckBox* ShowBestScore = nullptr;     // "この設定の最高点を表示"
    QLabel* Scores = nullptr;               // the best games, under "記録"
    QPushButton* CloseButton = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace dromly
