// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace zandor {

// Runs `action` on the next modal widget of the kind, again every few milliseconds until that
// very widget has closed (a file dialog may still be busy when first asked to accept).
template <typename Widget, typename Action>
void WhenModalOpens(Action action) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    auto target = std::make_shared<QPointer<Widget>>();
    auto found = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [timer, action, target, found] {
        if (!*found) {
            *target = qobject_cast<Widget*>(QApplication::activeModalWidget());
            *found = !target->isNull();
            if (!*found) {
                return;
            }
        }
        if (Widget* widget = target->data(); widget != nullptr && widget->isVisible()) {
            action(widget);
        } else {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

}  // namespace zandor
