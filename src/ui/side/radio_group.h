#pragma once
// A captioned column of radio buttons, one of them always selected.
// Click is emitted whenever the selection moves to another item, whether the
// player picks it or SetItemIndex sets it; choosing the item that is already
// selected emits nothing.

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

class QRadioButton;

namespace dromly {

class RadioGroup final : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

    int ItemIndex() const { return buttons_.checkedId(); }
    void SetItemIndex(int index);
    int ItemCount() const { return static_cast<int>(buttons_.buttons().size()); }
    QRadioButton* Item(int index) const;

Q_SIGNALS:
    void Click();

private:
    QButtonGroup buttons_;
};

}  // namespace dromly
