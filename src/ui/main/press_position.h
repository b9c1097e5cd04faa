#pragma once
// Which logical pixel of the board a press falls on, at any device pixel ratio.

#include <QPoint>
#include <QPointF>

namespace dromly {

// The logical pixel shown by the device pixel that holds `logical`: the one
// whose area holds that device pixel's centre. At ratio 1 and 2 that is the
// logical pixel holding the position itself; at fractional ratios a device
// pixel can straddle two logical pixels, and it belongs to the one it shows
// most of, so the last device pixel drawn of a cell selects that cell.
int PressedPixel(double logical, double ratio);
QPoint PressedPixel(QPointF logical, double ratio);

}  // namespace dromly
