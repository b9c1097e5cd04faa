#pragma once
// The appearance window: backgrounds and pipe sets.

#include <QWidget>

namespace dromly {

class TForm1;

class TForm3 final : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(TForm1& form1);

private:
    TForm1& form1_;
};

}  // namespace dromly
