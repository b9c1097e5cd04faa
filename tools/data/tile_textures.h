#pragma once
// Surfaces for the 40 x 40 squares under the pipes.

#include <QColor>
#include <QPainter>

namespace dromly::art {

// Boards of wood running across, with grain.
void WoodTile(QPainter& painter, const QColor& wood, unsigned seed);
// Short grass.
void GrassTile(QPainter& painter, const QColor& grass, unsigned seed);
// Rounded paving stones.
void CobbleTile(QPainter& painter, const QColor& stone, unsigned seed);
// Old concrete with stains and a crack.
void ConcreteTile(QPainter& painter, const QColor& concrete, unsigned seed);

}  // namespace dromly::art
