// SPDX-License-Identifier: MIT
#include "ui/dialogs/error_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "messages/problem_message.h"
#include "ui/window/application_title.h"

namespace zandor {

// Words errors in the player's language and shows them in modal boxes. PlayerMessage hands
// PlayerTranslation to the core's ProblemMessage, and RunHandler passes the result to Show, which
// adds the full stop.
QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

Translation PlayerTranslation() {
    return [](const char* english) {
        // Leaves Qt as UTF-8, which PlayerMessage reads back with fromStdString.
        return QCoreApplication::translate(kProblemContext, english).toStdString();
    };
}

QString PlayerMessage(const std::exception& error) {
    return QString::fromStdString(ProblemMessage(error, PlayerTranslation()));
}

void MessageErrorBox::Show(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
                    WithFullStop(message), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);  // a message quotes file contents and paths: never markup
    box.exec();
}

}  // namespace zandor

namespace zandor {

void MessageErrorBox::ShowNotice(const QString& message) {
    // A notice appears exactly as given, without WithFullStop.
    QMessageBox box(QMessageBox::Information, QString::fromLatin1(kApplicationTitle), message,
                    QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);  // file contents and paths: never markup
    box.exec();
}

}  // namespace zandor
