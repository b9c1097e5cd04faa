#pragma once
// Every text a window shows, from the widgets themselves: captions, labels,
// titles, tooltips and the items of a list to choose from.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace dromly::test {

inline QString ShownTexts(QWidget& window) {
    QString texts = window.windowTitle();
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        texts += widget->toolTip();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts += button->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) texts += label->text();
        if (auto* box = qobject_cast<QGroupBox*>(widget)) texts += box->title();
        if (auto* box = qobject_cast<QMessageBox*>(widget)) texts += box->text();
        if (auto* box = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i) texts += box->itemText(i);
    }
    return texts;
}

}  // namespace dromly::test
