#include "radio_group.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace dromly {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 4, 4);
    column->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], this);
        buttons_.addButton(item, i);
        column->addWidget(item);
    }
    if (!items.isEmpty()) Item(0)->setChecked(true);
    // Only the newly checked button counts: a click on the checked one
    // toggles nothing, and the button losing its check is the same change.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) Q_EMIT Click();
    });
}

void RadioGroup::SetItemIndex(int index) {
    if (QRadioButton* item = Item(index)) item->setChecked(true);
}

QRadioButton* RadioGroup::Item(int index) const {
    return qobject_cast<QRadioButton*>(buttons_.button(index));
}

}  // namespace dromly
