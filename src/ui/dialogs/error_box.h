// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>
#include <exception>
#include <memory>

#include "messages/problem_message.h"

namespace zandor {

// The message as the error box shows it: a full stop is added when the last character sorts
// after "." (a letter, a digit, ":", "?" ...), none after ".", "!", ")" or a blank.
QString WithFullStop(const QString& message);

// The core's words in the player's language (Qt's translation).
Translation PlayerTranslation();

// What went wrong, in the player's language: the core's problems worded through the
// translation, any other error by its own text.
QString PlayerMessage(const std::exception& error);

// Where every error that ends an event handler is shown, and what the player should know
// after an action that went through (a file that reads otherwise than it looks).
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    virtual void Show(const QString& message) = 0;
    virtual void ShowNotice(const QString& message) = 0;
};

// The modal message boxes: caption "Zandor Alpha", the critical (or, for a notice, the
// information) icon and one OK button.
class MessageErrorBox : public ErrorBox {
public:
    explicit MessageErrorBox(QWidget* parent) : parent_(parent) {}
    void Show(const QString& message) override;
    void ShowNotice(const QString& message) override;

private:
    QWidget* parent_;
};

// Runs an event handler; an error it raises ends it and reaches the error box, so that no
// exception ever crosses Qt's event loop.
template <typename Handler>
void RunHandler(ErrorBox& errorBox, Handler&& handler) noexcept {
    try {
        try {
            handler();
        } catch (const std::exception& error) {
            errorBox.Show(PlayerMessage(error));
        }
    } catch (...) {
        // The error box itself failed (out of memory, say): nothing more can be shown.
    }
}

}  // namespace zandor
