// SPDX-License-Identifier: MIT
#pragma once

#include <QSlider>

#include "roster/control_values.h"

namespace zandor {

// A slider of a bot's value: a screen reader hears the value its label shows ("0.9"), not the
// slider's position (90), and the keyboard focus shows as a clear frame around it.
class ValueSlider : public QSlider {
    Q_OBJECT

public:
    ValueSlider(const SliderRange& range, QWidget* parent);

    // The value as the window shows it, and as a number.
    void SetShownValue(const QString& text, double value);
    const QString& ShownText() const { return shownText_; }
    double ShownValue() const { return shownValue_; }
    const SliderRange& Range() const { return range_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The wheel changes the value only while the slider has the focus.
    void wheelEvent(QWheelEvent* event) override;

private:
    SliderRange range_;
    QString shownText_;
    double shownValue_ = 0.0;
};

}  // namespace zandor
