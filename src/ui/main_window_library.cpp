// SPDX-License-Identifier: MIT
// The bot library beside the list, dealing from it, and the roster's settings above the list.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <numeric>

#include "files/bot_library.h"
#include "roster/deal.h"
#include "ui/bot_list.h"
#include "ui/bot_panel.h"
#include "ui/held_text.h"
#include "ui/library_panel.h"
#include "ui/main_window.h"
#include "ui/path_text.h"
#include "ui/questions.h"
#include "ui/roster_settings_bar.h"
#include "ui/roster_view.h"
#include "ui/slot_text.h"
#include "ui/user_settings.h"

namespace zandor {

namespace {

// A library bot reaches the roster by a choice in the panel, a drop on the list or a deal. The
// first two meet in PutLibraryBot and go through view_, while a deal writes its slots with
// document_->PutMany. Library bots are named by their index in the model's current library, so an
// index is checked before use against changes to the library. BuildLibrary has to run before
// BuildLibraryMenus, because restoring the shown state there already works on the panel. The
// panel's width and visibility are kept in the user settings.
constexpr const char* kLibraryShownKey = "libraryShown";
constexpr const char* kLibraryWidthKey = "libraryWidth";
constexpr int kLibraryMinimumEms = 24;  // the filter's text and a name still read

}  // namespace

void MainWindow::BuildLibrary(QWidget* client) {
    libraryPanel_ = new LibraryPanel(client);
    // Hidden explicitly, so that showing the window does not bring the panel up with it;
    // ShowLibrary decides that.
    libraryPanel_->setVisible(false);
    libraryPanel_->Model().SetPortraits(&document_->BotPortraits());
    Bind(document_, &RosterDocument::loaded,
         [this] { libraryPanel_->Model().SetPortraits(&document_->BotPortraits()); });
    // Connected by hand, since the lambda Bind makes takes no arguments and would lose the bot's
    // index; RunHandler still catches the errors.
    connect(libraryPanel_, &LibraryPanel::botChosen, this, [this](int bot) {
        RunHandler(*errorBox_, [&] { PutLibraryBot(bot, view_->SelectedSlot()); });
    });
    connect(botList_, &BotList::libraryBotDropped, this, [this](int bot, int generation, int slot) {
        RunHandler(*errorBox_, [&] {
            // The index was taken when the drag began. If the library has moved on from, say,
            // generation 2 to 3 since then, the same index may mean another bot, so the drop is
            // ignored.
            if (generation == libraryPanel_->Model().Generation()) {
                PutLibraryBot(bot, slot);
            }
        });
    });

    connect(settingsBar_, &RosterSettingsBar::settingsEdited, this,
            [this](const RosterSettings& settings) {
                RunHandler(*errorBox_, [&] { document_->SetSettings(settings); });
            });
    // The difficulty is shown in two places, so both are set together. The direct call below fills
    // them at the start, as the signal reports later changes.
    const auto showSettings = [this] {
        settingsBar_->ShowSettings(document_->Settings());
        botPanel_->SetBaseSkill(document_->Settings().Difficulty);
    };
    connect(document_, &RosterDocument::settingsChanged, this, showSettings);
    showSettings();
    libraryPanel_->Reload();  // read at start, off this thread: a deal needs it too
}

void MainWindow::BuildLibraryMenus() {
    // QMenuBar::addMenu does not take ownership of a menu passed to it, so the parent given here
    // is what deletes it.
    viewMenu_ = new QMenu(tr("&View"), mainMenu_);
    viewMenu_->setObjectName("View1");
    mainMenu_->addMenu(viewMenu_);
    libraryAction_ = viewMenu_->addAction(tr("&Library"));
    libraryAction_->setObjectName("ShowLibrary1");
    libraryAction_->setCheckable(true);
    libraryAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // Bound to toggled rather than triggered, so that a click, the shortcut, Ctrl+F and the
    // restored setting all pass through ShowLibrary.
    connect(libraryAction_, &QAction::toggled, this,
            [this](bool shown) { RunHandler(*errorBox_, [&] { ShowLibrary(shown); }); });
    // Ctrl+F: to the library's filter, showing the library where it is hidden.
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        // This comes first because it shows the panel before returning, and a hidden filter box
        // could not take the focus. With the library already shown it emits nothing.
        libraryAction_->setChecked(true);
        libraryPanel_->FilterBox()->setFocus();
        libraryPanel_->FilterBox()->selectAll();
    });

    botsMenu_->addSeparator();
    dealAction_ = botsMenu_->addAction(tr("&Deal from library…"));
    dealAction_->setObjectName("DealFromLibrary1");
    Bind(dealAction_, &QAction::triggered, [this] { onDealTriggered(); });

    editMenu_->addSeparator();
    QAction* addAction = editMenu_->addAction(tr("Add bot to &library"));
    addAction->setObjectName("AddToLibrary1");
    Bind(addAction, &QAction::triggered, [this] { onAddToLibraryTriggered(); });

    // Has to follow the connection to toggled, or a stored true would check the action and leave
    // the panel hidden. A stored false changes nothing and emits nothing.
    libraryAction_->setChecked(UserSettings().value(kLibraryShownKey, false).toBool());
    // The library's width as the player leaves it with the splitter, for the next time.
    connect(splitter_, &QSplitter::splitterMoved, this, [this] {
        // Moving the handle between the editor panel and the list gets here too, and a hidden
        // library must not overwrite the stored width. FitSplitter's setSizes emits no
        // splitterMoved, so a squeezed width is not taken for the player's choice.
        if (libraryPanel_->isVisible()) {
            libraryWidth_ = libraryPanel_->width();
            QSettings settings = UserSettings();
            settings.setValue(kLibraryWidthKey, libraryWidth_);
        }
    });
}

void MainWindow::ShowLibrary(bool shown) {
    if (libraryPanel_->isVisible() == shown) {
        return;
    }
    const int em = libraryPanel_->fontMetrics().averageCharWidth();
    libraryPanel_->setMinimumWidth(kLibraryMinimumEms * em);
    // Read from the settings the first time only; later the member holds the width. With an
    // average character of 7 pixels the default is 490 and the minimum 168.
    if (libraryWidth_ <= 0) {
        libraryWidth_ = UserSettings().value(kLibraryWidthKey, 70 * em).toInt();
    }
    // Measured before the visibility changes: when hiding, it is the width the panel really has,
    // which may be less than the chosen one.
    const int width =
        shown ? std::max(libraryWidth_, kLibraryMinimumEms * em) : libraryPanel_->width();
    libraryPanel_->setVisible(shown);
    if (shown && !libraryPanel_->IsReading()) {
        libraryPanel_->Reload();  // files put into its folders meanwhile show up
    }
    // The window grows or shrinks by the library's width, so the list and the editor panel keep
    // their room. A maximized or full screen window keeps its size and the splitter shares it out
    // anew.
    if (!isMaximized() && !isFullScreen()) {
        resize(this->width() + (shown ? width : -width), height());
    }
    FitSplitter();
    QSettings settings = UserSettings();
    settings.setValue(kLibraryShownKey, shown);
}

void MainWindow::FitSplitter() {
    // The null test covers a resize that comes while the window is still being built, and it
    // stands first so that the panel is not touched then.
    if (splitter_ == nullptr || !libraryPanel_->isVisible()) {
        return;
    }
    const QList<int> sizes = splitter_->sizes();
    const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
    const int list = sizes.value(1);
    // The panel's own width with its scroll bar: below it the sliders scroll out of sight.
    const int panel = botPanel_->minimumWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The library keeps the width the player chose, but gives up room for the panel down to
    // its least width; only then does the panel scroll.
    const int least = libraryPanel_->minimumWidth();
    // With 1200 pixels in all, a list of 250 and a panel of 600, 350 are left, so a chosen 490
    // becomes 350. With 900 in all just 50 are left and the least width, say 168, wins. The inner
    // max keeps the upper bound from falling below the lower, which std::clamp does not allow.
    // libraryWidth_ stays unchanged, so the chosen width returns when the window grows.
    const int library = std::clamp(libraryWidth_, least, std::max(least, total - list - panel));
    splitter_->setSizes({total - list - library, list, library});
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);  // the splitter has its new width already
    FitSplitter();
}

void MainWindow::ShowLibraryChanged() {
    errorBox_->ShowNotice(
        tr("Files of the library changed since it was read; it is being read "
           "again. Try again in a moment."));
}

void MainWindow::PutLibraryBot(int libraryBot, int slot) {
    const BotLibrary& library = libraryPanel_->Model().Library();
    // Slot -1 means that no list entry is selected; the choice is then dropped without a message.
    if (slot < 0 || libraryBot < 0 || libraryBot >= static_cast<int>(library.bots.size())) {
        return;
    }
    // On true the library is being read again, so the index is given up rather than used on what
    // the new reading brings.
    if (libraryPanel_->ReadAgainIfChanged(library.bots[libraryBot].file)) {
        ShowLibraryChanged();
        return;
    }
    view_->PutInto(slot, library.bots[libraryBot].bot);
}

void MainWindow::onDealTriggered() {
    if (libraryPanel_->IsReading()) {
        errorBox_->ShowNotice(tr("The library is still being read. Try again in a moment."));
        return;
    }
    const LibraryModel& model = libraryPanel_->Model();
    const BotLibrary& library = model.Library();
    if (library.bots.empty()) {
        errorBox_->ShowNotice(tr("The library holds no bots yet. Put bot files (.kbo) into %1, "
                                 "add a folder in the library's Folders menu, or add bots "
                                 "with Edit → Add bot to library.")
                                  .arg(QDir::toNativeSeparators(DefaultLibraryFolder())));
        return;
    }
    if (libraryPanel_->ReadAgainIfChanged()) {
        ShowLibraryChanged();
        return;
    }
    // Asked before the offer is made, so that the deal compares names with a roster that includes
    // the accepted edits. Cancelling ends the deal with nothing changed.
    if (!view_->SettlePendingEdits()) {
        return;
    }
    DealOffer offer;
    offer.selectedSlot = view_->SelectedSlot();
    offer.libraryBots = static_cast<int>(library.bots.size());
    offer.filteredBots = static_cast<int>(model.FilteredBots().size());
    offer.filter = model.Filter().trimmed();
    offer.seed = FreshSeed();
    const std::optional<DealChoice> choice = questions_->AskHowToDeal(offer);
    if (!choice) {
        return;
    }
    // Both ways give indexes into library.bots, which is why the dealt bots can be looked up there
    // below.
    const std::vector<std::size_t> candidates =
        choice->filteredOnly ? model.FilteredBots() : AllLibraryBots(library);
    const LibraryDeal deal =
        DealFromLibrary(library, candidates, document_->Bots(), choice->slotsToFill, choice->seed);
    if (deal.bots.empty()) {
        errorBox_->ShowNotice(
            tr("Every name in the library is in the roster already: nothing "
               "was dealt."));
        return;
    }
    std::vector<std::pair<int, BotData>> dealt;
    for (const LibraryDeal::Dealt& bot : deal.bots) {
        dealt.emplace_back(bot.slot, library.bots[bot.bot].bot);
    }
    const int selected = view_->SelectedSlot();
    // The slots go over in one call under one step name. The seed in it is the one from the
    // answer, not the one offered. With nothing selected, slot 0 is passed.
    document_->PutMany(dealt, tr("Deal from the library (seed %1)").arg(choice->seed),
                       selected >= 0 ? selected : 0);
    // With 3 unused names for 5 slots, 3 bots are dealt and 2 slots stay as they were.
    if (deal.tooFewNames) {
        errorBox_->ShowNotice(
            tr("Names in the library that are not in the roster yet: %1, for %2 slots. Each was "
               "dealt once; the other slots keep their bots.")
                .arg(deal.bots.size())
                .arg(choice->slotsToFill.size()));
    }
}

void MainWindow::onAddToLibraryTriggered() {
    const int slot = view_->SelectedSlot();
    // The slot is tested first, so no question appears when nothing is selected. Settling comes
    // before the bot is read from the document, which would otherwise lack the edits in the panel.
    if (slot < 0 || !view_->SettlePendingEdits()) {
        return;
    }
    const AddedBot added =
        AddBotToLibrary(QStringToPath(DefaultLibraryFolder()), document_->Bot(slot), GameRoster());
    QString note = tr("%1 added to %2, slot %3.")
                       .arg(ShownText(document_->Bot(slot).Name),
                            QDir::toNativeSeparators(PathToQString(added.path)))
                       .arg(added.slot);
    for (const std::string& passedOver : added.passedOver) {
        note += " " + tr("%1 does not load and was left as it is.")
                          .arg(QFileInfo(PathToQString(passedOver)).fileName());
    }
    libraryPanel_->SetNote(note);
    // Makes the panel read the folders again, so that the bot just written shows up.
    libraryPanel_->Reload();
}

}  // namespace zandor
