// SPDX-License-Identifier: MIT
#pragma once

#include <QWheelEvent>
#include <QWidget>

namespace zandor {

// Whether the wheel may change the control's value: only while the control has the keyboard
// focus, so that a wheel turned on its way over the window never changes a value. Otherwise
// the event is left to what holds the control (a scroll area scrolls). A control that uses
// this takes the focus by click and Tab only (Qt::StrongFocus), never by the wheel.
inline bool WheelChangesValue(QWidget& control, QWheelEvent& event) {
    if (control.hasFocus()) {
        return true;
    }
    event.ignore();
    return false;
}

}  // namespace zandor
