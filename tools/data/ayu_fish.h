#pragma once
// A sweetfish seen from above-side: slender olive back, silver flank, the
// yellow mark behind the gill, a high dorsal fin and a forked tail.

#include <QPainter>

namespace dromly::art {

// Drawn with its nose at (length / 2, 0), pointing along x.
void AyuFish(QPainter& painter, double length);
// Its shadow on the stream bed, in the same frame as the fish.
void AyuShadow(QPainter& painter, double length);

}  // namespace dromly::art
