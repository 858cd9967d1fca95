// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "files/game/game_process.h"
#include "ui/library/deal_choice.h"
#include "ui/roster/save_effect.h"

namespace zandor {

enum class PendingEditsAnswer { Accept, Discard, Cancel };
enum class UnsavedChangesAnswer { Save, Discard, Cancel };
// Before a save would replace what a file holds: save, load the file's own roster instead, or
// stay.
enum class OverwriteAnswer { Save, LoadFile, Cancel };

// The questions the window asks before it would lose or overwrite something. Tests answer
// them in place of the modal boxes.
class Questions {
public:
    virtual ~Questions() = default;

    // What to do with changes that were never saved, before they would be lost: save them
    // first, throw them away, or stay.
    virtual UnsavedChangesAnswer AskAboutUnsavedChanges() = 0;

    // What to do with edits of the shown bot that were not accepted, before another bot is
    // shown or the roster changes or is written.
    virtual PendingEditsAnswer AskAboutPendingEdits(int slot) = 0;

    // Whether the bots of an existing file other than the roster's own may be replaced;
    // `effect` says which bots and settings the game would play otherwise.
    virtual OverwriteAnswer AskToReplaceFile(const QString& path, const SaveEffect& effect) = 0;

    // Whether to save although another program changed the file's bots or settings since they
    // were loaded or last saved; `effect` says which the save would change.
    virtual OverwriteAnswer AskToSaveOverOtherChanges(const QString& path,
                                                      const SaveEffect& effect) = 0;

    // Whether to save into a User.ini while the game runs, which writes its own roster over
    // the file when it quits.
    virtual bool MaySaveWhileGameRuns(const QString& path,
                                      const std::vector<RunningGame>& games) = 0;

    // How to deal bots from the library; nothing when the player cancels.
    virtual std::optional<DealChoice> AskHowToDeal(const DealOffer& offer) = 0;
};

// The modal question boxes; in each, Cancel is the default button and Escape's. Every button
// text is Zandor's own, with its mnemonic, so that no platform theme renames one.
class MessageQuestions : public Questions {
    Q_DECLARE_TR_FUNCTIONS(zandor::MessageQuestions)

public:
    explicit MessageQuestions(QWidget* parent) : parent_(parent) {}
    UnsavedChangesAnswer AskAboutUnsavedChanges() override;
    PendingEditsAnswer AskAboutPendingEdits(int slot) override;
    OverwriteAnswer AskToReplaceFile(const QString& path, const SaveEffect& effect) override;
    OverwriteAnswer AskToSaveOverOtherChanges(const QString& path,
                                              const SaveEffect& effect) override;
    bool MaySaveWhileGameRuns(const QString& path, const std::vector<RunningGame>& games) override;
    std::optional<DealChoice> AskHowToDeal(const DealOffer& offer) override;

private:
    QWidget* parent_;
};

}  // namespace zandor
