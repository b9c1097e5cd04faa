#pragma once
// Redrawing the board surface from a replay's drawing log, with the window's
// own drawing code and the picture files of the working directory.

#include <string>
#include <vector>

#include "replay_host.h"

namespace dromly::replay {

// Whether this build can draw snapshots (it needs the toolkit).
bool SnapshotsAvailable();

// Writes the board surface as a PNG file; throws ScriptError naming `line`
// when a picture cannot be read, the file cannot be written, or snapshots are
// not available.
void WriteSnapshot(const std::vector<DrawStep>& steps, const std::string& file, int line);

}  // namespace dromly::replay
