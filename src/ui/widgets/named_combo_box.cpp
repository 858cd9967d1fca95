// SPDX-License-Identifier: MIT
#include "ui/widgets/named_combo_box.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/widgets/wheel_with_focus.h"

namespace zandor {

namespace {

// Gives a combo box an accessible interface whose value is the current entry, while its name is
// left to QAccessibleWidget. The first NamedComboBox built registers the factory, through which Qt
// obtains this interface for such lists. Separately, wheel events reach QComboBox only when
// WheelChangesValue allows it.
class NamedComboBoxAccessible : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return List()->currentText();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction()) {
            List()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* NamedComboBoxInterface(const QString&, QObject* object) {
    if (auto* list = qobject_cast<NamedComboBox*>(object)) {
        return new NamedComboBoxAccessible(list);
    }
    // Null tells Qt that this factory does not serve the object, so others can.
    return nullptr;
}

}  // namespace

NamedComboBox::NamedComboBox(QWidget* parent) : QComboBox(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(NamedComboBoxInterface);
        return true;
    }();
    (void)installed;
    // Strong focus excludes the wheel: if turning it gave the list focus, the check in wheelEvent
    // would pass.
    setFocusPolicy(Qt::StrongFocus);
}

void NamedComboBox::wheelEvent(QWheelEvent* event) {
    if (WheelChangesValue(*this, *event)) {
        QComboBox::wheelEvent(event);
    }
}

}  // namespace zandor
