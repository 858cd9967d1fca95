// SPDX-License-Identifier: MIT
#include "ui/dialogs/history_questions.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/dialogs/earlier_rosters_dialog.h"
#include "ui/window/application_title.h"

namespace zandor {

// Puts the questions about restore points to the player in modal windows over the parent widget,
// and turns the button pressed or the dialog's stored choice into the answer.
ChangedElsewhereAnswer MessageHistoryQuestions::AskAboutChangesElsewhere(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle), text,
                    QMessageBox::NoButton, parent_);
    QPushButton* restore = box.addButton(tr("&Restore the saved roster"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(tr("&Keep"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    // Enter and Escape both keep the file's roster; restoring takes a deliberate press.
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == restore ? ChangedElsewhereAnswer::Restore
                                          : ChangedElsewhereAnswer::Keep;
}

std::optional<EarlierRosterChoice> MessageHistoryQuestions::ChooseEarlierRoster(
    const EarlierRostersOffer& offer) {
    EarlierRostersDialog dialog(offer, parent_);
    dialog.exec();
    // The result of exec() is not needed: the choice is empty unless a restore button stored one.
    return dialog.Choice();
}

}  // namespace zandor
