#pragma once
// Mock boards for looking at the art in place: a background with a game in
// progress drawn over it as the game would (pieces, water lines across
// positions 17..22, queue, score, badge) and the window's buttons sketched in.

#include <QString>

namespace dromly::art {

// Writes DIR/preview-<background>-<pipe sheet>.png for all 25 pairings.
bool WritePreviews(const QString& dir, QString& error);

}  // namespace dromly::art
