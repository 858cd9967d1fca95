// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include "ui/dialogs/error_box.h"
#include "ui/dialogs/questions.h"
#include "ui/roster/bot_list.h"
#include "ui/roster/bot_panel.h"
#include "ui/roster/roster_document.h"

namespace zandor {

// The bot list and the editor panel at work on a document: the list names the bots and keeps
// one selected, the panel shows that bot and holds the player's edits until they are
// accepted (or dropped, as the player answers when they would be lost).
class RosterView : public QObject {
    Q_OBJECT

public:
    RosterView(RosterDocument& document, BotList& list, BotPanel& panel, QObject* parent);

    void SetErrorBox(ErrorBox* errorBox) { errorBox_ = errorBox; }
    void SetQuestions(Questions* questions) { questions_ = questions; }

    // The selected list entry, or -1 when none is selected.
    int SelectedSlot() const;

    // Whether the panel holds edits that were not accepted.
    bool HasPendingEdits() const { return panel_.HasPendingEdits(); }

    // Before the roster is changed or written: the shown bot's edits that were not accepted
    // are accepted or dropped as the player answers. False when the player cancels.
    bool SettlePendingEdits();

    // "Accept changes" and "Reset this bot": the selected bot's edits stored, or dropped.
    void AcceptSelected();
    void ResetSelected();

    // Copies, pastes or moves the selected bot, after settling its edits.
    void CopySelected() const;
    void PasteIntoSelected();
    void MoveSelected(int to);
    // Puts a bot from elsewhere (the library) into the slot, after settling the shown bot's
    // edits.
    void PutInto(int slot, const BotData& bot);

    // Gives the list entries the bots' labels, keeping the selection; selects entry 0 when
    // asked, without showing it.
    void RefreshList(bool selectFirst);

private:
    void ShowLoadedRoster();
    void ShowChange(int selectedSlot);
    void ChooseShownBot();
    void ChooseAfterQuestion(int chosen);
    void ShowSlot(int slot);
    void SelectQuietly(int slot);
    void AcceptInto(int slot);
    void UpdatePanelButtons();

    RosterDocument& document_;
    BotList& list_;
    BotPanel& panel_;
    ErrorBox* errorBox_ = nullptr;
    Questions* questions_ = nullptr;
    int chosenAfterQuestion_ = -1;  // the bot chosen while edits wait for the question
};

}  // namespace zandor
