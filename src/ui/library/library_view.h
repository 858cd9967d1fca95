// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <functional>
#include <optional>

namespace zandor {

class BotList;
class ErrorBox;
class LibraryPanel;
class Questions;
class RosterDocument;
class RosterView;

// The bot library at work on a document, beside the list: its panel (made here, with the
// library's read, when first needed: shown, dealt from, added to) with its model and the
// portraits of the document's game, a library bot put into a slot (chosen in the panel or dropped
// on the list), the deal with its dialog, the selected bot added to the library, and the panel
// shown or hidden at the width the player left it. The window lays the panel out and gives it its
// menus.
class LibraryView : public QObject {
    Q_OBJECT

public:
    LibraryView(RosterDocument& document, RosterView& view, BotList& list, QWidget* panelParent,
                QObject* parent);

    void SetErrorBox(ErrorBox* errorBox) { errorBox_ = errorBox; }
    void SetQuestions(Questions* questions) { questions_ = questions; }
    // How the window lays out the panel, hidden, when it is made.
    void SetPanelPlace(std::function<void(LibraryPanel&)> place) { place_ = std::move(place); }

    // The panel, made and laid out on the first call.
    LibraryPanel& Panel();
    // The panel where it is made already, else null: what only looks at it makes none.
    LibraryPanel* MadePanel() const { return panel_; }

    // Deals bots from the library into the roster as the player answers the deal's question,
    // as one step to undo; says why where nothing can be dealt.
    void Deal();
    // The selected bot, its edits settled, into the library's own folder.
    void AddSelectedBot();
    // A bot of the library into a slot, after the shown bot's edits are settled; a library
    // whose files changed is read again first.
    void PutLibraryBot(int libraryBot, int slot);

    // Whether the player last left the library shown.
    bool WasShown() const;
    // Shows or hides the panel and remembers the choice; nothing when it is so already, else
    // the width the window grows (shown) or shrinks (hidden) by to keep the rest's room.
    std::optional<int> SetShown(bool shown);
    // The library's width as the player leaves it with the splitter, for the next time.
    void RememberWidth();
    // The width the player gave the library (0 before it is known).
    int Width() const { return width_; }
    // The filter, focused with its text selected.
    void FocusFilter();

private:
    void SayLibraryChanged();

    RosterDocument& document_;
    RosterView& view_;
    QWidget* panelParent_;
    std::function<void(LibraryPanel&)> place_;
    LibraryPanel* panel_ = nullptr;  // made on first need
    ErrorBox* errorBox_ = nullptr;
    Questions* questions_ = nullptr;
    int width_ = 0;  // as the player last left it; 0 before it is known
};

}  // namespace zandor
