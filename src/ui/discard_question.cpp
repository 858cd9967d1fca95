/*
 * Puts up a modal warning box, waits for the answer and turns it into a bool: only Discard gives
 * true, so Escape or closing the box keeps the changes.
 */
#include "ui/discard_question.h"

#include <QMessageBox>

#include "ui/error_box.h"

namespace zandor {

bool MessageDiscardQuestion::Ask() {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle),
                    "The roster has changes that have not been saved.",
                    QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setInformativeText("Discard them?");
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Discard;
}

}  // namespace zandor
