#pragma once
// The Enter, Return or Space the player was pressing to lay pieces starts no
// new game by accident: on the main window's buttons, a repeat, or a press
// within half a second of a game's end, works no button. A click works at
// once. (A Space pressed during the game and let go after it works none
// either: a button only clicks on the release of a press it took.)

#include <QElapsedTimer>
#include <QObject>

class QAbstractButton;

namespace dromly {

class EnterGuard final : public QObject {
public:
    static constexpr int kQuietMs = 500;

    explicit EnterGuard(QObject* parent) : QObject(parent) {}
    // After any other key handling of the button's, so it comes first.
    void Guard(QAbstractButton& button);
    void GameEnded() { ended_.start(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer ended_;
};

}  // namespace dromly
