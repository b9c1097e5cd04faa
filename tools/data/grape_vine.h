#pragma once
// The parts of a grapevine: a woody stem, five-lobed leaves, bunches of ripe
// grapes and curling tendrils.

#include <QPainter>
#include <QPainterPath>

#include "art_kit.h"

namespace dromly::art {

void Vine(QPainter& painter, const QPainterPath& stem);
void GrapeLeaf(QPainter& painter, QPointF at, double size, double turn, Rng& rng);
// A bunch hanging from `at`, downwards.
void GrapeBunch(QPainter& painter, QPointF at, double scale, Rng& rng);
void Tendril(QPainter& painter, QPointF from, double turn, Rng& rng);

}  // namespace dromly::art
