// SPDX-License-Identifier: MIT
#include "ui/questions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "ui/application_title.h"
#include "ui/error_box.h"
#include "ui/slot_text.h"
#include "ui/text8.h"

namespace zandor {

namespace {

// A warning box with Cancel as the default and Escape's button and the given others; returns
// the button chosen.
QMessageBox::StandardButton Ask(QWidget* parent, const QString& text, const QString& details,
                                QMessageBox::StandardButtons others,
                                const QString& firstButtonText = {}) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle), text,
                    others | QMessageBox::Cancel, parent);
    box.setInformativeText(details);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    if (!firstButtonText.isEmpty()) {
        const QMessageBox::StandardButton first =
            (others & QMessageBox::Save) ? QMessageBox::Save : QMessageBox::Ok;
        box.button(first)->setText(firstButtonText);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace

bool MessageQuestions::MayDiscardChanges() {
    return Ask(parent_, tr("The roster has changes that have not been saved."), tr("Discard them?"),
               QMessageBox::Discard) == QMessageBox::Discard;
}

PendingEditsAnswer MessageQuestions::AskAboutPendingEdits(int slot) {
    switch (Ask(parent_, tr("%1 has changes that were not accepted.").arg(SlotText(slot)),
                tr("Accept them first, or discard them?"), QMessageBox::Ok | QMessageBox::Discard,
                tr("Accept"))) {
        case QMessageBox::Ok:
            return PendingEditsAnswer::Accept;
        case QMessageBox::Discard:
            return PendingEditsAnswer::Discard;
        default:
            return PendingEditsAnswer::Cancel;
    }
}

bool MessageQuestions::MayReplaceFile(const QString& path, int botsChanging) {
    const QString changing =
        botsChanging < 0 ? tr("The file already exists.")
        : botsChanging == 0
            ? tr("The file already exists; the game would play every bot as before.")
            : tr("The file already exists; the game would play %n of its bots "
                 "otherwise.",
                 nullptr, botsChanging);
    return Ask(parent_, tr("Replace the bots in %1?").arg(Shown(path)),
               changing + " " + tr("Its other settings stay as they are."), QMessageBox::Ok,
               tr("Replace")) == QMessageBox::Ok;
}

bool MessageQuestions::MaySaveOverOtherChanges(const QString& path) {
    return Ask(parent_,
               tr("%1 was changed by another program since it was loaded (the game rewrites it "
                  "when it quits).")
                   .arg(QFileInfo(path).fileName()),
               tr("Saving replaces those bot changes with the roster shown here."),
               QMessageBox::Save, tr("Save anyway")) == QMessageBox::Save;
}

}  // namespace zandor
