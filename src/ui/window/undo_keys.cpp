// SPDX-License-Identifier: MIT
#include "ui/window/undo_keys.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace zandor {

namespace {

// Keeps text controls from claiming the undo and redo keys, so that these reach the window's
// actions. The filter sees the application's events and lets them pass until one is a
// ShortcutOverride for a text control of this window, without pending typing, and for a key that
// IsKeyOf finds among either action's shortcuts.
bool IsTextControl(const QObject* object) {
    return qobject_cast<const QLineEdit*>(object) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(object) != nullptr;
}

bool IsKeyOf(const QAction* action, const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    for (const QKeySequence& shortcut : action->shortcuts()) {
        if (shortcut.matches(pressed) == QKeySequence::ExactMatch) {
            return true;
        }
    }
    return false;
}

}  // namespace

UndoKeys::UndoKeys(QWidget* window, QAction* undo, QAction* redo,
                   std::function<bool()> hasPendingTyping)
    : QObject(window),
      window_(window),
      undo_(undo),
      redo_(redo),
      hasPendingTyping_(std::move(hasPendingTyping)) {
    // A filter on the application sees an event before the control that receives it; one on the
    // window would miss events sent to its children.
    qApp->installEventFilter(this);
}

bool UndoKeys::eventFilter(QObject* watched, QEvent* event) {
    // A text control claims a key for itself through ShortcutOverride; not claimed, the key
    // goes to the window's actions.
    if (event->type() != QEvent::ShortcutOverride || !IsTextControl(watched)) {
        return false;
    }
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_ || hasPendingTyping_()) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (!IsKeyOf(undo_, *key) && !IsKeyOf(redo_, *key)) {
        return false;
    }
    // Accepting a ShortcutOverride is what claims the key. The event is left ignored, and
    // returning true keeps the control from getting it and accepting it after all.
    key->ignore();
    return true;
}

}  // namespace zandor
