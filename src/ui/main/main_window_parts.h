#pragma once
// What of the main window its comforts work with, handed to them by the
// window when it builds them. The comforts never include the window: each
// can be read, changed and tested without the window's own workings.

#include <functional>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace dromly {

class BoardDealer;
class BoardSurface;
class EventBeeper;
class Game;
class WaterSound;

struct MainWindowParts {
    QWidget& window;
    Game& game;
    BoardDealer& dealer;  // what the game's Start deals from
    BoardSurface& PaintBox1;
    QPushButton& Button1;  // "開始"
    QPushButton& Button2;  // "設定"
    QPushButton& BitBtn1;  // the arrow that skips the next piece
    QLabel& Image1;        // the result picture
    QTimer& Timer1;        // the start delay
    QTimer& Timer2;        // the water's ticks
    WaterSound& sound;
    EventBeeper& beeper;
    // The start delay runs out now, as its timer running out would have it.
    std::function<void()> RunOutDelay;

    // From Start to the game's end: the board takes presses only then.
    bool GameRuns() const;
};

}  // namespace dromly
