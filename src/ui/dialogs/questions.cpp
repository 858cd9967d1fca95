// SPDX-License-Identifier: MIT
#include "ui/dialogs/questions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "messages/game_running_message.h"
#include "ui/dialogs/error_box.h"
#include "ui/library/deal_dialog.h"
#include "ui/text/held_text.h"
#include "ui/text/slot_text.h"
#include "ui/window/application_title.h"

namespace zandor {

namespace {

// A warning box with the given buttons and a Cancel button, which is the default and Escape's;
// returns the index of the button chosen among `buttons`, -1 for Cancel.
int Ask(QWidget* parent, const QString& text, const QString& details,
        const QList<std::pair<QString, QMessageBox::ButtonRole>>& buttons) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle), text,
                    QMessageBox::NoButton, parent);
    box.setInformativeText(details);
    // File and bot names can stand in the text, and characters such as "<" in them must show as
    // they are.
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> added;
    for (const auto& [buttonText, role] : buttons) {
        // The order of adding is the order of `buttons`, so an index in `added` is the index the
        // callers switch on.
        added << box.addButton(buttonText, role);
    }
    // This is a free function without a tr() of its own, so the translation context is named in
    // full.
    QPushButton* cancel =
        box.addButton(QCoreApplication::translate("zandor::MessageQuestions", "&Cancel"),
                      QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Cancel is not put into `added`, so indexOf gives -1 for it, and likewise for Escape, which
    // counts as Cancel. With Save and Discard given, Save returns 0 and Discard 1.
    return static_cast<int>(added.indexOf(box.clickedButton()));
}

// For display only: on Windows the slashes of the path turn into backslashes.
QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace

// The case numbers follow the order of the buttons in the list, so the two must be changed
// together. Cancel's -1 falls to the default, which leaves the decision open.
UnsavedChangesAnswer MessageQuestions::AskAboutUnsavedChanges() {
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

// Same pattern as for unsaved changes, but about the edits of one slot: 0 accepts them, 1 discards
// them, and -1 cancels.
PendingEditsAnswer MessageQuestions::AskAboutPendingEdits(int slot) {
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

namespace {

// The buttons of a question before a save replaces what a file holds: save, or load the
// file's own roster (where it can be loaded), or Cancel.
OverwriteAnswer AskToOverwrite(QWidget* parent, const QString& text, const QString& details,
                               const QString& saveButton, const SaveEffect& effect) {
    // The save button comes first and so has index 0, whether or not a second one follows.
    QList<std::pair<QString, QMessageBox::ButtonRole>> buttons = {
        {saveButton, QMessageBox::AcceptRole}};
    // Loading is offered only when the effect is known. Otherwise the list has one button, Ask
    // returns 0 or -1, and the LoadFile case below cannot be reached.
    if (effect.known) {
        buttons.append(
            {MessageQuestions::tr("&Load the file's roster"), QMessageBox::DestructiveRole});
    }
    switch (Ask(parent, text, details, buttons)) {
        case 0:
            return OverwriteAnswer::Save;
        case 1:
            return OverwriteAnswer::LoadFile;
        default:
            return OverwriteAnswer::Cancel;
    }
}

}  // namespace

// The effect serves twice: SaveEffectText words it for the details, and AskToOverwrite decides by
// it whether the file's roster can be loaded instead.
OverwriteAnswer MessageQuestions::AskToReplaceFile(const QString& path, const SaveEffect& effect) {
    return AskToOverwrite(parent_, tr("Replace the bots in %1?").arg(Shown(path)),
                          tr("The file already exists.") + " " + SaveEffectText(effect) + "\n" +
                              tr("Its other settings stay as they are."),
                          tr("&Replace"), effect);
}

// Asks through the same buttons as AskToReplaceFile, but names the file without its folder and
// says where the replaced changes can be found again.
OverwriteAnswer MessageQuestions::AskToSaveOverOtherChanges(const QString& path,
                                                            const SaveEffect& effect) {
    return AskToOverwrite(
        parent_,
        tr("%1 was changed by another program since it was loaded (the game rewrites it "
           "when it quits).")
            .arg(QFileInfo(path).fileName()),
        tr("Saving replaces those changes with the roster shown here; they are kept among the "
           "earlier rosters (File → Earlier rosters…).") +
            "\n" + SaveEffectText(effect),
        tr("&Save anyway"), effect);
}

// True only when the player presses "Save anyway", the single button in the list and so index 0.
// Cancel and Escape give -1 and therefore false.
bool MessageQuestions::MaySaveWhileGameRuns(const QString& path,
                                            const std::vector<RunningGame>& games) {
    // One translation serves both texts, so the message and the advice come out in the same
    // language. Both are std::string and are converted for the box.
    const Translation translate = PlayerTranslation();
    return Ask(parent_,
               QString::fromStdString(
                   GameRunningMessage(games, QFileInfo(path).fileName().toStdString(), translate)),
               QString::fromStdString(GameRunningAdvice(translate)),
               {{tr("&Save anyway"), QMessageBox::AcceptRole}}) == 0;
}

// The dialog's choice is read only after it was accepted; closing it any other way returns
// nothing, so the caller can tell a cancelled deal from a chosen one.
std::optional<DealChoice> MessageQuestions::AskHowToDeal(const DealOffer& offer) {
    DealDialog dialog(offer, parent_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Choice();
}

}  // namespace zandor
