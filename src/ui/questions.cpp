// SPDX-License-Identifier: MIT
#include "ui/questions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "messages/game_running_message.h"
#include "ui/application_title.h"
#include "ui/deal_dialog.h"
#include "ui/error_box.h"
#include "ui/held_text.h"
#include "ui/slot_text.h"

namespace zandor {

namespace {

// A warning box with the given buttons and a Cancel button, which is the default and Escape's;
// returns the index of the button chosen among `buttons`, -1 for Cancel.
int Ask(QWidget* parent, const QString& text, const QString& details,
        const QList<std::pair<QString, QMessageBox::ButtonRole>>& buttons) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle), text,
                    QMessageBox::NoButton, parent);
    box.setInformativeText(details);
    // Keeps a file name containing markup, such as "<b>", from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    // Holds the caller's buttons in their order and leaves Cancel out, which is what makes the
    // search at the end give -1 for it.
    QList<QAbstractButton*> added;
    for (const auto& [buttonText, role] : buttons) {
        added << box.addButton(buttonText, role);
    }
    // A free function has no tr of its own, so the context is named by hand; it is the one the
    // members' tr uses.
    QPushButton* cancel =
        box.addButton(QCoreApplication::translate("zandor::MessageQuestions", "&Cancel"),
                      QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // For Save and Discard this gives 0 and 1. Closing the box counts as its escape button, so it
    // gives -1 like Cancel.
    return static_cast<int>(added.indexOf(box.clickedButton()));
}

// For display alone: on Windows "C:/UT/User.ini" is shown with backslashes, while the path itself
// stays as it was.
QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace

UnsavedChangesAnswer MessageQuestions::AskAboutUnsavedChanges() {
    // The case numbers are positions in the button list, so reordering the buttons means
    // reordering the cases. Cancel's -1 falls to the default, the answer that loses nothing.
    switch (Ask(
        parent_, tr("The roster has changes that have not been saved."),
        tr("Save them first, or discard them?"),
        {{tr("&Save"), QMessageBox::AcceptRole}, {tr("&Discard"), QMessageBox::DestructiveRole}})) {
        case 0:
            return UnsavedChangesAnswer::Save;
        case 1:
            return UnsavedChangesAnswer::Discard;
        default:
            return UnsavedChangesAnswer::Cancel;
    }
}

PendingEditsAnswer MessageQuestions::AskAboutPendingEdits(int slot) {
    // Works by button position like the question above: 0 accepts, 1 discards, and -1 cancels.
    switch (Ask(parent_, tr("%1 has changes that were not accepted.").arg(SlotText(slot)),
                tr("Accept them first, or discard them?"),
                {{tr("&Accept"), QMessageBox::AcceptRole},
                 {tr("&Discard"), QMessageBox::DestructiveRole}})) {
        case 0:
            return PendingEditsAnswer::Accept;
        case 1:
            return PendingEditsAnswer::Discard;
        default:
            return PendingEditsAnswer::Cancel;
    }
}

bool MessageQuestions::MayReplaceFile(const QString& path, int botsChanging) {
    // A negative count says no more than that the file exists, 0 says that the bots would play as
    // before, and 3 puts the number into the text. The count passed to tr replaces %n and picks
    // the plural form of the translation.
    const QString changing =
        botsChanging < 0 ? tr("The file already exists.")
        : botsChanging == 0
            ? tr("The file already exists; the game would play every bot as before.")
            : tr("The file already exists; the game would play %n of its bots "
                 "otherwise.",
                 nullptr, botsChanging);
    // Replace is the one button passed in, so 0 means yes, and Cancel or closing the box gives
    // false.
    return Ask(parent_, tr("Replace the bots in %1?").arg(Shown(path)),
               changing + " " + tr("Its other settings stay as they are."),
               {{tr("&Replace"), QMessageBox::AcceptRole}}) == 0;
}

bool MessageQuestions::MaySaveOverOtherChanges(const QString& path) {
    return Ask(parent_,
               tr("%1 was changed by another program since it was loaded (the game rewrites it "
                  "when it quits).")
                   .arg(QFileInfo(path).fileName()),
               tr("Saving replaces those bot changes with the roster shown here; they are kept "
                  "among the earlier rosters (File → Earlier rosters…)."),
               {{tr("&Save anyway"), QMessageBox::AcceptRole}}) == 0;
}

bool MessageQuestions::MaySaveWhileGameRuns(const QString& path,
                                            const std::vector<RunningGame>& games) {
    // One translation serves both the message and the advice, so the two parts of the box appear
    // in the same language.
    const Translation translate = PlayerTranslation();
    return Ask(parent_,
               QString::fromStdString(
                   GameRunningMessage(games, QFileInfo(path).fileName().toStdString(), translate)),
               QString::fromStdString(GameRunningAdvice(translate)),
               {{tr("&Save anyway"), QMessageBox::AcceptRole}}) == 0;
}

std::optional<DealChoice> MessageQuestions::AskHowToDeal(const DealOffer& offer) {
    DealDialog dialog(offer, parent_);
    // Cancelling or closing the dialog gives no choice, and onDealTriggered then leaves the roster
    // alone.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Choice();
}

}  // namespace zandor
