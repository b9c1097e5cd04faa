#pragma once
// The difficulty window "難易度設定".

#include <QWidget>

namespace dromly {

class TForm1;

class TForm2 final : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(TForm1& form1);
    // Sets the three bars from the current settings.
    void SetShapeWidths();

private:
    TForm1& form1_;
};

}  // namespace dromly
