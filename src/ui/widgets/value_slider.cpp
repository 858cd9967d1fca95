// SPDX-License-Identifier: MIT
#include "ui/widgets/value_slider.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <cmath>

#include "ui/widgets/wheel_with_focus.h"

namespace zandor {

namespace {

// Lets a screen reader read and set a slider in shown units instead of positions. The first
// ValueSlider built registers the factory that hands Qt this interface. Text and current value are
// what SetShownValue last stored, while limits, step and writes convert positions through
// stepsPerUnit. Moving the slider does not itself store a new shown value, so its user must call
// SetShownValue as well.
class ValueSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ValueSliderAccessible(ValueSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            // Cast before the pointer becomes void*: with two bases, the value interface has its
            // own address within the object.
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return Slider()->ShownText();
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Slider()->ShownValue(); }
    void setCurrentValue(const QVariant& value) override {
        // With 100 steps per unit, 0.9 becomes position 90. Rounding matters: 0.29 * 100 falls
        // just below 29 and would truncate to 28.
        Slider()->setValue(static_cast<int>(std::lround(value.toDouble() * Steps())));
    }
    QVariant maximumValue() const override { return Slider()->maximum() / Steps(); }
    QVariant minimumValue() const override { return Slider()->minimum() / Steps(); }
    QVariant minimumStepSize() const override { return 1.0 / Steps(); }

private:
    ValueSlider* Slider() const { return static_cast<ValueSlider*>(widget()); }
    double Steps() const { return Slider()->Range().stepsPerUnit; }
};

QAccessibleInterface* ValueSliderInterface(const QString&, QObject* object) {
    if (auto* slider = qobject_cast<ValueSlider*>(object)) {
        return new ValueSliderAccessible(slider);
    }
    return nullptr;
}

}  // namespace

ValueSlider::ValueSlider(const SliderRange& range, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), range_(range) {
    static const bool installed = [] {
        QAccessible::installFactory(ValueSliderInterface);
        return true;
    }();
    (void)installed;
    setRange(range.minimum, range.maximum);
    setFocusPolicy(Qt::StrongFocus);
}

void ValueSlider::wheelEvent(QWheelEvent* event) {
    if (WheelChangesValue(*this, *event)) {
        QSlider::wheelEvent(event);
    }
}

void ValueSlider::SetShownValue(const QString& text, double value) {
    shownText_ = text;
    shownValue_ = value;
    // Sent after both fields are stored, so that a reader asking back at once gets the new value.
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
}

void ValueSlider::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // The 2-wide pen reaches 1 to each side of its line, so the inset keeps the frame inside
        // the widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

}  // namespace zandor
