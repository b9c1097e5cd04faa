#pragma once

#include <QWidget>

namespace dromly {

// Places a window in the middle of the screen it will show on. Without a
// window manager nobody else would, and the window would sit at the corner.
void CentreOnScreen(QWidget& window);

}  // namespace dromly
