// SPDX-License-Identifier: MIT
// The library beside the list and its menus, and the roster's settings above the list.
#include <QAction>
#include <QMenuBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <algorithm>
#include <numeric>

#include "ui/library/library_panel.h"
#include "ui/library/library_view.h"
#include "ui/roster/bot_panel.h"
#include "ui/roster/roster_settings_bar.h"
#include "ui/roster/roster_view.h"
#include "ui/window/main_window.h"

namespace zandor {

void MainWindow::BuildLibrary(QWidget* client) {
    libraryView_ = new LibraryView(*document_, *view_, *botList_, client, this);
    libraryView_->SetErrorBox(errorBox_.get());
    libraryView_->SetQuestions(questions_.get());
    libraryView_->SetPanelPlace([this](LibraryPanel& panel) { PlaceLibrary(panel); });

    connect(settingsBar_, &RosterSettingsBar::settingsEdited, this,
            [this](const RosterSettings& settings) {
                RunHandler(*errorBox_, [&] { document_->SetSettings(settings); });
            });
    const auto showSettings = [this] {
        settingsBar_->ShowSettings(document_->Settings());
        botPanel_->SetBaseSkill(document_->Settings().Difficulty);
    };
    connect(document_, &RosterDocument::settingsChanged, this, showSettings);
    showSettings();
}

void MainWindow::PlaceLibrary(LibraryPanel& panel) {
    splitter_->addWidget(&panel);
    // A narrower window narrows the library first, down to its least width: the panel's
    // controls keep their room as long as they can.
    splitter_->setStretchFactor(2, 1);
    QWidget* previous = botList_;
    for (QWidget* next : panel.FocusChain()) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void MainWindow::BuildLibraryMenus(QMenu* botsMenu, QMenu* editMenu) {
    auto* viewMenu = new QMenu(tr("&View"), menuBar());
    viewMenu->setObjectName("View1");
    menuBar()->addMenu(viewMenu);
    QAction* libraryAction = viewMenu->addAction(tr("&Library"));
    libraryAction->setObjectName("ShowLibrary1");
    libraryAction->setCheckable(true);
    libraryAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(libraryAction, &QAction::toggled, this,
            [this](bool shown) { RunHandler(*errorBox_, [&] { ShowLibrary(shown); }); });
    // Ctrl+F: to the library's filter, showing the library where it is hidden.
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this, libraryAction] {
        libraryAction->setChecked(true);
        libraryView_->FocusFilter();
    });

    botsMenu->addSeparator();
    QAction* dealAction = botsMenu->addAction(tr("&Deal from library…"));
    dealAction->setObjectName("DealFromLibrary1");
    Bind(dealAction, &QAction::triggered, [this] { libraryView_->Deal(); });

    editMenu->addSeparator();
    QAction* addAction = editMenu->addAction(tr("Add bot to &library"));
    addAction->setObjectName("AddToLibrary1");
    Bind(addAction, &QAction::triggered, [this] { libraryView_->AddSelectedBot(); });

    libraryAction->setChecked(libraryView_->WasShown());
    connect(splitter_, &QSplitter::splitterMoved, libraryView_, &LibraryView::RememberWidth);
}

void MainWindow::ShowLibrary(bool shown) {
    const std::optional<int> width = libraryView_->SetShown(shown);
    if (!width) {
        return;
    }
    if (!isMaximized() && !isFullScreen()) {
        resize(this->width() + (shown ? *width : -*width), height());
    }
    FitSplitter();
}

void MainWindow::FitSplitter() {
    const LibraryPanel* made = libraryView_->MadePanel();
    if (splitter_ == nullptr || made == nullptr || !made->isVisible()) {
        return;
    }
    const LibraryPanel& library = *made;
    const QList<int> sizes = splitter_->sizes();
    const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
    const int list = sizes.value(1);
    // The panel's own width with its scroll bar: below it the sliders scroll out of sight.
    const int panel = botPanel_->minimumWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The library keeps the width the player chose, but gives up room for the panel down to
    // its least width; only then does the panel scroll.
    const int least = library.minimumWidth();
    const int width =
        std::clamp(libraryView_->Width(), least, std::max(least, total - list - panel));
    splitter_->setSizes({total - list - width, list, width});
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);  // the splitter has its new width already
    if (libraryView_ != nullptr) {
        FitSplitter();
    }
}

}  // namespace zandor
