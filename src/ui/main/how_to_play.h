#pragma once
// "遊び方": how the game is played and which keys play it, the choices of
// what the game shows (all off until the player turns them on, then
// remembered), and "記録", the best scores of the difficulty now set.

#include <utility>
#include <vector>

#include <QDialog>

#include "saved/comfort_choices.h"
#include "saved/score_table.h"

class QCheckBox;
class QComboBox;
class QVBoxLayout;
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

    // Lists `best`, the best games of `list` (a difficulty, or a day's
    // board, as ScoreRecord::Board tells), best first.
    void ShowScores(const std::vector<ScoreRecord>& best, const ScoreRecord& list);

    // The check box of each choice whose row has a caption, in the rows'
    // order, named for its field; null for a choice without one.
    QCheckBox* ChoiceBox(ComfortChoice field) const;
    // At the top of the guides: checked while every guide is on; a click
    // turns them all on, or all off.
    QCheckBox* EveryGuide = nullptr;
    // The boxes checked as `choices` has them.
    void ShowChoices(const ComfortChoices& choices);

    QLabel* Scores = nullptr;  // the best games, under "記録"
    // The language, under "言語 / Language": its items in the order of
    // LanguageChoice.
    QComboBox* LanguageBox = nullptr;
    QPushButton* CloseButton = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddLanguageChoice(QVBoxLayout& side);

    std::vector<std::pair<ComfortChoice, QCheckBox*>> choiceBoxes_;
};

}  // namespace dromly
