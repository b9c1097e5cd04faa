#pragma once
// The celebration window.

#include <QImage>
#include <QWidget>

namespace dromly {

class TForm1;

class TForm4 final : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(TForm1& form1);
    // Shows the backdrop as just composed, at the client area's top-left corner.
    void DrawBackdrop(const QImage& backdrop);

private:
    TForm1& form1_;
};

}  // namespace dromly
