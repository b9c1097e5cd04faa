#pragma once
// The source: a round tank of water in the middle of its cell, with an arrow
// on the water pointing to the outlet.

#include <QColor>
#include <QPainter>

#include "pipe_shapes.h"

namespace dromly::art {

struct TankStyle {
    QColor wall;  // the tank's side
    QColor outline;
    int staves = 0;  // more than 0: a wooden tub of that many staves
    QColor hoop = Qt::transparent;
    QColor arrow = Qt::white;
};

void SourceTank(QPainter& painter, Side outlet, const TankStyle& style);

}  // namespace dromly::art
