#include "ui/error_box.h"

#include <QMessageBox>

namespace zandor {

QString WithFullStop(const QString& message) {
    // The test for an empty text comes first, since back() must not be called on one.
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

void MessageErrorBox::Show(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
                    WithFullStop(message), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);  // a message quotes file contents and paths: never markup
    box.exec();
}

}  // namespace zandor
