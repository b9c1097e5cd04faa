#pragma once
// The Enter, Return or Space the player was pressing to lay pieces starts no
// new game by accident: on the main window's buttons, a repeat, a press
// within a second of a game's end, or a press of a key held down since
// before the end (a window system that sends a held key's repeats as fresh
// presses), works no button. A click works at once. (A Space pressed during
// the game and let go after it works none either: a button only clicks on
// the release of a press it took.)

#include <set>

#include <QElapsedTimer>
#include <QObject>

class QAbstractButton;

namespace dromly {

class EnterGuard final : public QObject {
public:
    static constexpr int kQuietMs = 1000;

    // Watches the application's keys, to know which are held down.
    explicit EnterGuard(QObject* parent);
    ~EnterGuard() override;
    // After any other key handling of the button's, so it comes first.
    void Guard(QAbstractButton& button);
    void GameEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sees every key of the application before anything else, and only takes note.
    class KeysDown final : public QObject {
    public:
        explicit KeysDown(EnterGuard& guard) : guard_(guard) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        EnterGuard& guard_;
    };

    std::set<int> down_;          // the guarded keys pressed and not yet let go
    std::set<int> heldFromGame_;  // of those, the ones already down when the game ended
    QElapsedTimer ended_;
    KeysDown keysDown_{*this};
};

}  // namespace dromly
