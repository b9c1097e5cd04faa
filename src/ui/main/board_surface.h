#pragma once
// The board surface: shows what BackBuffer holds and hands every mouse press
// (any button, the second press of a double-click too) to the game.

#include <QWidget>

#include "platform/picture.h"

namespace dromly {

class BoardSurface final : public QWidget {
    Q_OBJECT
public:
    BoardSurface(const Picture& backBuffer, QWidget* parent);

Q_SIGNALS:
    void Pressed(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const Picture& backBuffer_;
};

}  // namespace dromly
