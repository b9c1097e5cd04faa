#pragma once
// What the side windows ask of the main window, and no more: the game's
// settings and look they change, the loading of a chosen pipe set, the OK
// beep, the appearance window the difficulty window opens, and the stop of
// the celebration. The main window answers; the side windows never see it.

#include <string>

#include "game/host.h"

class QWidget;

namespace dromly {

class TForm3;
struct AppearanceT;
struct GameSettingsT;

class SideWindowHost {
public:
    // The window the side windows belong to.
    virtual QWidget& MainWindow() = 0;

    virtual GameSettingsT& Settings() = 0;
    virtual AppearanceT& Appearance() = 0;
    // Loads one of the main window's pictures from its file, reporting a
    // failure to the player by the file's name.
    virtual bool LoadPicture(PictureId id, const std::string& file) = 0;
    virtual void Beep(BeepKind kind) = 0;

    // The appearance window, built now if it was not yet; or null while it
    // has never been needed.
    virtual TForm3& form3() = 0;
    virtual TForm3* builtForm3() const = 0;

    // The celebration window was closed: its two animations stop.
    virtual void StopCelebration() = 0;

protected:
    ~SideWindowHost() = default;
};

}  // namespace dromly
