#pragma once
// One of the difficulty window's bars: a filled rectangle with a 1-pixel
// black outline, 9 pixels high. It takes no clicks; at width 0 it shows nothing.

#include <QColor>
#include <QWidget>

namespace dromly {

class BarShape final : public QWidget {
    Q_OBJECT
public:
    BarShape(QColor fill, QWidget* parent);
    void SetWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

}  // namespace dromly
