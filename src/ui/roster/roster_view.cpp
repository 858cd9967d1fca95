// SPDX-License-Identifier: MIT
#include "ui/roster/roster_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalBlocker>

#include "roster/text/game_name_notes.h"
#include "ui/text/held_text.h"
#include "ui/text/slot_text.h"

namespace zandor {

RosterView::RosterView(RosterDocument& document, BotList& list, BotPanel& panel, QObject* parent)
    : QObject(parent), document_(document), list_(list), panel_(panel) {
    for (int slot = 0; slot < BotCount; ++slot) {
        list_.addItem(QString());
    }
    connect(&document_, &RosterDocument::loaded, this,
            [this] { RunHandler(*errorBox_, [&] { ShowLoadedRoster(); }); });
    connect(&document_, &RosterDocument::fileStateChanged, this,
            [this] { panel_.SetFileEncoding(document_.TextForm().newText); });
    connect(&document_, &RosterDocument::changed, this,
            [this](int slot) { RunHandler(*errorBox_, [&] { ShowChange(slot); }); });
    connect(&list_, &BotList::entryChosen, this,
            [this] { RunHandler(*errorBox_, [&] { ChooseShownBot(); }); });
    connect(&list_, &BotList::botDropped, this, [this](int from, int to) {
        RunHandler(*errorBox_, [&] {
            if (SelectedSlot() == from) {
                MoveSelected(to);
            }
        });
    });
    // Before any file: the game's own roster, its first bot shown.
    RefreshList(true);
    ShowSlot(0);
}

int RosterView::SelectedSlot() const {
    const QList<QListWidgetItem*> selected = list_.selectedItems();
    return selected.isEmpty() ? -1 : list_.row(selected.constFirst());
}

void RosterView::RefreshList(bool selectFirst) {
    {
        const QSignalBlocker quiet(list_);  // the program's changes run no click handler
        for (int slot = 0; slot < BotCount; ++slot) {
            list_.item(slot)->setText(SlotText(slot) + ": " + ShownText(document_.Bot(slot).Name));
        }
        if (selectFirst) {
            list_.setCurrentRow(0);
        }
    }
    list_.viewport()->update();
    UpdatePanelButtons();
    panel_.SetRosterNames(NamesOf(document_.Bots()));
}

// After a load the panel shows the freshly loaded slot 0, so that "Accept changes" cannot
// store a bot from before the load over it.
void RosterView::ShowLoadedRoster() {
    panel_.SetFileEncoding(document_.TextForm().newText);
    panel_.SetChoices([this]() -> const ChoiceList& { return document_.Choices(); });
    panel_.SetPortraits(&document_.BotPortraits());
    RefreshList(true);
    ShowSlot(0);
}

void RosterView::ShowChange(int selectedSlot) {
    RefreshList(false);
    if (selectedSlot >= 0) {
        SelectQuietly(selectedSlot);
        ShowSlot(selectedSlot);
    }
}

// "Accept changes" and "Reset this bot" act on the selected slot only.
void RosterView::UpdatePanelButtons() {
    const bool hasSlot = SelectedSlot() >= 0;
    panel_.SetButtonsEnabled(hasSlot);
}

void RosterView::ShowSlot(int slot) {
    panel_.ShowBot(document_.Bot(slot), slot);
}

void RosterView::SelectQuietly(int slot) {
    {
        const QSignalBlocker quiet(list_);
        list_.setCurrentRow(slot);
    }
    UpdatePanelButtons();
}

// Choosing the shown bot again keeps its edits: it is the bot already shown ("Reset this bot"
// drops them). Choosing another while the shown one has edits that were not accepted asks
// first; the question waits until the click or key that chose has been handled, and
// meanwhile the shown bot stays selected.
void RosterView::ChooseShownBot() {
    const int chosen = SelectedSlot();
    const int shown = panel_.ShownSlot();
    if (chosen >= 0 && chosen == shown && panel_.HasPendingEdits()) {
        UpdatePanelButtons();
        return;
    }
    if (chosen >= 0 && shown >= 0 && chosen != shown && panel_.HasPendingEdits()) {
        SelectQuietly(shown);
        // One question, for the last choice, however often the list reports it.
        const bool asking = chosenAfterQuestion_ >= 0;
        chosenAfterQuestion_ = chosen;
        if (!asking) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const int slot = std::exchange(chosenAfterQuestion_, -1);
                    RunHandler(*errorBox_, [&] { ChooseAfterQuestion(slot); });
                },
                Qt::QueuedConnection);
        }
        return;
    }
    UpdatePanelButtons();
    if (chosen >= 0) {
        ShowSlot(chosen);
    }
}

void RosterView::ChooseAfterQuestion(int chosen) {
    if (!SettlePendingEdits()) {
        return;
    }
    SelectQuietly(chosen);
    ShowSlot(chosen);
}

bool RosterView::SettlePendingEdits() {
    const int shown = panel_.ShownSlot();
    if (shown < 0 || !panel_.HasPendingEdits()) {
        return true;
    }
    switch (questions_->AskAboutPendingEdits(shown)) {
        case PendingEditsAnswer::Accept:
            AcceptInto(shown);
            return true;
        case PendingEditsAnswer::Discard:
            ShowSlot(shown);
            return true;
        case PendingEditsAnswer::Cancel:
            break;
    }
    return false;
}

void RosterView::AcceptInto(int slot) {
    BotData bot = document_.Bot(slot);
    panel_.StoreBot(bot);
    panel_.ClearPendingEdits();
    document_.Accept(slot, bot);
}

void RosterView::AcceptSelected() {
    if (const int slot = SelectedSlot(); slot >= 0) {
        AcceptInto(slot);
    }
}

void RosterView::ResetSelected() {
    if (const int slot = SelectedSlot(); slot >= 0) {
        ShowSlot(slot);
    }
}

void RosterView::CopySelected() const {
    if (const int slot = SelectedSlot(); slot >= 0) {
        QGuiApplication::clipboard()->setText(document_.CopyText(slot));
    }
}

void RosterView::PasteIntoSelected() {
    if (const int slot = SelectedSlot(); slot >= 0 && SettlePendingEdits()) {
        document_.Paste(slot, QGuiApplication::clipboard()->text());
    }
}

void RosterView::MoveSelected(int to) {
    const int from = SelectedSlot();
    if (from >= 0 && to >= 0 && to < BotCount && to != from && SettlePendingEdits()) {
        document_.Move(from, to);
    }
}

void RosterView::PutInto(int slot, const BotData& bot) {
    if (slot >= 0 && slot < BotCount && SettlePendingEdits()) {
        document_.Put(slot, bot);
    }
}

}  // namespace zandor
