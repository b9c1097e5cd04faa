#pragma once
// The main window shown offscreen past its start-up pass, with the helpers
// the tests of its comforts share: keys as the window system delivers them,
// a game's whole state as text, and what the board surface shows.

#include <string>

#include <QImage>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

#include "game/geometry.h"
#include "game/panel_places.h"
#include "picture_folder.h"
#include "platform/to_qrect.h"
#include "ui/main/board_surface.h"
#include "ui/main/player_comforts.h"
#include "ui/main/tform1.h"

namespace dromly::test {

inline constexpr QRect kField{5, 6, 640, 480};
inline const QRect kResultPlace = ToQRect(kResultPicturePlace);

// Everything of the game a comfort must leave as it was, and the timers' states.
std::string StateOf(TForm1& form);
// The timer's handler, at once.
void Tick(QTimer& timer);
// What the board surface shows, overlays included.
QImage Shown(TForm1& form);

class GameWindow : public testing::Test {
protected:
    void SetUp() override;
    // A key pressed and released as the window system delivers it, to
    // whichever widget has the focus.
    void Key(Qt::Key key) { QTest::keyClick(form.windowHandle(), key); }
    void Start();
    int EmptyCell();
    void ClickCell(int cell);
    // Runs the water to the game's end, a tick at a time.
    void RunOut();
    const QImage& BackBuffer() { return form.pictures()[PictureId::BackBuffer].image(); }
    PlayerComforts& comforts() { return form.comforts(); }

    PictureFolder folder;
    RecordingReporter reporter;
    SeededRandom random{15};
    TForm1 form{&reporter, &random};
};

}  // namespace dromly::test
