#pragma once
// Marks laid across a pipe at even steps along its centre line: ribs of a
// bellows, sleepers of a track, strands of a rope, spots of rust. Each mark
// is drawn in the way's own frame (x along the way, y across it, 0 on the
// centre line); at a bend each arm's marks are cut along the corner's
// diagonal, as in a mitred elbow.

#include <functional>

#include <QPainter>
#include <QPainterPath>

namespace dromly::art {

using Mark = std::function<void(QPainter& painter, double along)>;

void MarksAlong(QPainter& painter, const QPainterPath& centre, double spacing, double phase,
                const Mark& mark);

}  // namespace dromly::art
