// SPDX-License-Identifier: MIT
#include "ui/library/library_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

#include "files/bot_library.h"
#include "roster/deal.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/questions.h"
#include "ui/library/library_panel.h"
#include "ui/roster/bot_list.h"
#include "ui/roster/roster_document.h"
#include "ui/roster/roster_view.h"
#include "ui/system/path_text.h"
#include "ui/system/user_settings.h"
#include "ui/text/held_text.h"

namespace zandor {

// The texts keep the translation context of the window, which said them first.

namespace {

// Joins the library panel to the open roster: it makes the panel on first need, puts library bots
// into slots, deals them, and adds the selected bot to the library. Bots travel from the panel's
// model into the document, through PutInto for one and PutMany for a deal. Before either, the
// files are checked against the disk, and a change starts a new read in place of the action. The
// error box, the questions and the panel's place are set from outside and must be there before the
// calls that use them.
constexpr const char* kLibraryShownKey = "libraryShown";
constexpr const char* kLibraryWidthKey = "libraryWidth";
constexpr int kLibraryMinimumEms = 24;  // the filter's text and a name still read

}  // namespace

// The handlers dereference errorBox_, so SetErrorBox() has to be called before a document loads or
// a bot is dropped.
LibraryView::LibraryView(RosterDocument& document, RosterView& view, BotList& list,
                         QWidget* panelParent, QObject* parent)
    : QObject(parent), document_(document), view_(view), panelParent_(panelParent) {
    connect(&document_, &RosterDocument::loaded, this, [this] {
        RunHandler(*errorBox_, [&] {
            if (panel_ != nullptr) {
                panel_->Model().SetPortraits(&document_.BotPortraits());
            }
        });
    });
    // A drop comes from the panel's own view: none before the panel is made.
    connect(&list, &BotList::libraryBotDropped, this, [this](int bot, int generation, int slot) {
        // The bot number counts only within the contents the drag began with. If the model took in
        // a new read meanwhile, the generations differ and the drop is ignored, as the same number
        // could now mean another bot.
        RunHandler(*errorBox_, [&] {
            if (panel_ != nullptr && generation == panel_->Model().Generation()) {
                PutLibraryBot(bot, slot);
            }
        });
    });
}

LibraryPanel& LibraryView::Panel() {
    if (panel_ != nullptr) {
        return *panel_;
    }
    panel_ = new LibraryPanel(panelParent_);
    // Hidden explicitly, because a child widget that was not would appear together with its
    // parent.
    panel_->setVisible(false);
    panel_->Model().SetPortraits(&document_.BotPortraits());
    connect(panel_, &LibraryPanel::botChosen, this, [this](int bot) {
        // The slot is looked up when the bot is chosen; with none selected it is negative and
        // PutLibraryBot() does nothing.
        RunHandler(*errorBox_, [&] { PutLibraryBot(bot, view_.SelectedSlot()); });
    });
    // Used only here, so a place set after the first Panel() call has no effect on the panel.
    if (place_) {
        place_(*panel_);
    }
    return *panel_;
}

bool LibraryView::WasShown() const {
    return UserSettings().value(kLibraryShownKey, false).toBool();
}

std::optional<int> LibraryView::SetShown(bool shown) {
    // The order of the tests keeps a request to hide from making a panel; once past this line
    // panel_ is set.
    if ((panel_ == nullptr && !shown) || Panel().isVisible() == shown) {
        return std::nullopt;
    }
    const int em = panel_->fontMetrics().averageCharWidth();
    panel_->setMinimumWidth(kLibraryMinimumEms * em);
    if (width_ <= 0) {
        width_ = UserSettings().value(kLibraryWidthKey, 70 * em).toInt();
    }
    // With an average character of 7 pixels and nothing stored, the panel opens at 490 pixels, and
    // a smaller stored width is raised to 168. When hiding, the width is taken before the panel
    // disappears, as that is the room the window gives back.
    const int width = shown ? std::max(width_, kLibraryMinimumEms * em) : panel_->width();
    panel_->setVisible(shown);
    // The panel ignores changes on disk while hidden, so showing it has to read again; a read
    // already on is enough.
    if (shown && !panel_->IsReading()) {
        panel_->Reload();  // files put into its folders meanwhile show up
    }
    QSettings settings = UserSettings();
    settings.setValue(kLibraryShownKey, shown);
    return width;
}

// Only a visible panel has a width the player chose, so a hidden one leaves the remembered value
// alone.
void LibraryView::RememberWidth() {
    if (panel_ != nullptr && panel_->isVisible()) {
        width_ = panel_->width();
        QSettings settings = UserSettings();
        settings.setValue(kLibraryWidthKey, width_);
    }
}

void LibraryView::FocusFilter() {
    Panel().FilterBox()->setFocus();
    panel_->FilterBox()->selectAll();
}

void LibraryView::SayLibraryChanged() {
    errorBox_->ShowNotice(QCoreApplication::translate(
        "zandor::MainWindow",
        "Files of the library changed since it was read; it is being read "
        "again. Try again in a moment."));
}

// Numbers out of range are ignored, no selected slot among them. When the bot's file has changed
// nothing is put: the new read has only begun, and the old number may not fit its result.
void LibraryView::PutLibraryBot(int libraryBot, int slot) {
    const BotLibrary& library = Panel().Model().Library();
    if (slot < 0 || libraryBot < 0 || libraryBot >= static_cast<int>(library.bots.size())) {
        return;
    }
    if (panel_->ReadAgainIfChanged(library.bots[libraryBot].file)) {
        SayLibraryChanged();
        return;
    }
    view_.PutInto(slot, library.bots[libraryBot].bot);
}

// Each check ends the deal early with nothing changed, and the question comes only after them, so
// the player is not asked about a library that is empty, out of date or still being read.
void LibraryView::Deal() {
    // The library is read when first needed: the deal goes on once it is read.
    if (!Panel().ReadAsked()) {
        // Connected before the read starts and for one signal only. Deal() then begins again from
        // the top; ReadAsked() is true by that time, so it does not come back here.
        connect(
            panel_, &LibraryPanel::libraryRead, this,
            [this] { RunHandler(*errorBox_, [&] { Deal(); }); }, Qt::SingleShotConnection);
        panel_->Reload();
        return;
    }
    if (panel_->IsReading()) {
        errorBox_->ShowNotice(QCoreApplication::translate(
            "zandor::MainWindow", "The library is still being read. Try again in a moment."));
        return;
    }
    const LibraryModel& model = panel_->Model();
    const BotLibrary& library = model.Library();
    if (library.bots.empty()) {
        errorBox_->ShowNotice(QCoreApplication::translate(
                                  "zandor::MainWindow",
                                  "The library holds no bots yet. Put bot files (.kbo) into %1, "
                                  "add a folder in the library's Folders menu, or add bots "
                                  "with Edit → Add bot to library.")
                                  .arg(QDir::toNativeSeparators(DefaultLibraryFolder())));
        return;
    }
    if (panel_->ReadAgainIfChanged()) {
        SayLibraryChanged();
        return;
    }
    // Settled before document_.Bots() is read below, so the deal works from the roster with the
    // shown bot's edits in it.
    if (!view_.SettlePendingEdits()) {
        return;
    }
    DealOffer offer;
    offer.selectedSlot = view_.SelectedSlot();
    offer.libraryBots = static_cast<int>(library.bots.size());
    offer.filteredBots = static_cast<int>(model.FilteredBotCount());
    offer.filter = model.Filter().trimmed();
    offer.seed = FreshSeed();
    const std::optional<DealChoice> choice = questions_->AskHowToDeal(offer);
    if (!choice) {
        return;
    }
    // Both branches give positions in library.bots, whether filtered or not, so the results of the
    // deal index the same list.
    const std::vector<std::size_t> candidates =
        choice->filteredOnly ? model.FilteredBots() : AllLibraryBots(library);
    const LibraryDeal deal =
        DealFromLibrary(library, candidates, document_.Bots(), choice->slotsToFill, choice->seed);
    if (deal.bots.empty()) {
        errorBox_->ShowNotice(QCoreApplication::translate(
            "zandor::MainWindow",
            "Every name in the library is in the roster already: nothing "
            "was dealt."));
        return;
    }
    // Collected first and handed over in one call, so the whole deal is a single step to undo.
    std::vector<std::pair<int, BotData>> dealt;
    for (const LibraryDeal::Dealt& bot : deal.bots) {
        dealt.emplace_back(bot.slot, library.bots[bot.bot].bot);
    }
    const int selected = view_.SelectedSlot();
    document_.PutMany(
        dealt,
        QCoreApplication::translate("zandor::MainWindow", "Deal from the library (seed %1)")
            .arg(choice->seed),
        selected >= 0 ? selected : 0);
    // With 5 slots to fill and 3 names not yet in the roster, 3 bots are dealt and the notice
    // names 3 and 5.
    if (deal.tooFewNames) {
        errorBox_->ShowNotice(
            QCoreApplication::translate(
                "zandor::MainWindow",
                "Names in the library that are not in the roster yet: %1, for %2 slots. "
                "Each was dealt once; the other slots keep their bots.")
                .arg(deal.bots.size())
                .arg(choice->slotsToFill.size()));
    }
}

// Edits are settled first, because the bot is taken from the document and not from the fields on
// screen. If they cannot be settled, nothing is written.
void LibraryView::AddSelectedBot() {
    const int slot = view_.SelectedSlot();
    if (slot < 0 || !view_.SettlePendingEdits()) {
        return;
    }
    const AddedBot added =
        AddBotToLibrary(QStringToPath(DefaultLibraryFolder()), document_.Bot(slot), GameRoster());
    QString note = QCoreApplication::translate("zandor::MainWindow", "%1 added to %2, slot %3.")
                       .arg(ShownText(document_.Bot(slot).Name),
                            QDir::toNativeSeparators(PathToQString(added.path)))
                       .arg(added.slot);
    for (const std::string& passedOver : added.passedOver) {
        note += " " + QCoreApplication::translate("zandor::MainWindow",
                                                  "%1 does not load and was left as it is.")
                          .arg(QFileInfo(PathToQString(passedOver)).fileName());
    }
    // The note is set before the read starts, so the summary written at its end shows it. Panel()
    // makes the panel if need be, which is why the next line can use panel_.
    Panel().SetNote(note);
    panel_->Reload();
}

}  // namespace zandor
