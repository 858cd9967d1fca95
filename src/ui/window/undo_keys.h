// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <functional>

class QAction;
class QWidget;

namespace zandor {

// Undo and Redo of the roster from anywhere in the window: a text box (or a list's, a spin
// box's) would take their keys for its own undo even after its text was accepted, so that they
// changed nothing the player sees. A text box keeps them only while it holds typing that was
// not accepted yet (`hasPendingTyping`), which its own undo takes back.
class UndoKeys : public QObject {
public:
    UndoKeys(QWidget* window, QAction* undo, QAction* redo, std::function<bool()> hasPendingTyping);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QAction* undo_;
    QAction* redo_;
    std::function<bool()> hasPendingTyping_;
};

}  // namespace zandor
