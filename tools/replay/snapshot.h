#pragma once
// Redrawing the board surface from a replay's drawing log, with the window's
// own drawing code and the picture files of the working directory.

#include <string>
#include <vector>

#include "replay_host.h"

namespace dromly::replay {

// Whether this build can draw snapshots (it needs the toolkit).
bool SnapshotsAvailable();

// Loads the pictures from `files`, draws `steps` on the background and writes
// it as a PNG file; throws ScriptError naming `line` when a picture that is
// drawn cannot be read, the file cannot be written, or snapshots are not
// available.
void WriteSnapshot(const PictureFiles& files, const std::vector<DrawStep>& steps,
                   const std::string& file, int line);

}  // namespace dromly::replay
