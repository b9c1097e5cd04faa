#pragma once

class QWidget;

namespace dromly {

// Places a top-level window, frame included, in the middle of its screen.
void CentreOnScreen(QWidget& window);

}  // namespace dromly
