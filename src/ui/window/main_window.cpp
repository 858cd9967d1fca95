// SPDX-License-Identifier: MIT
#include "ui/window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "files/new_user_ini.h"
#include "messages/new_user_ini_message.h"
#include "messages/problem_message.h"
#include "messages/reading_note_message.h"
#include "roster/roster.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/questions.h"
#include "ui/library/library_panel.h"
#include "ui/library/library_view.h"
#include "ui/roster/bot_list.h"
#include "ui/roster/bot_panel.h"
#include "ui/roster/roster_settings_bar.h"
#include "ui/roster/roster_view.h"
#include "ui/system/game_folders.h"
#include "ui/system/path_text.h"
#include "ui/system/user_settings.h"
#include "ui/window/pictures.h"
#include "ui/window/status_panels.h"

namespace zandor {

namespace {

constexpr int kListWidth = 153;
constexpr QRect kNormalBounds{227, 132, 751, 483};  // client area at the design size

// The window's design font where the desktop uses Qt's own 9 pt; a larger desktop font makes
// it larger in the same proportion (and the panel's layout with it).
QFont WindowFont() {
    constexpr double kDesktopDesignPointSize = 9;
    const double desktop = QApplication::font().pointSizeF();
    QFont font;
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"});
    font.setPointSizeF(BotPanel::kDesignPointSize *
                       std::max(1.0, desktop / kDesktopDesignPointSize));
    return font;
}

}  // namespace

MainWindow::MainWindow(Roster& roster, QWidget* parent)
    : QMainWindow(parent),
      errorBox_(std::make_unique<MessageErrorBox>(this)),
      questions_(std::make_unique<MessageQuestions>(this)),
      document_(new RosterDocument(roster, questions_.get(), this)) {
    setObjectName("Zandor");
    setWindowIcon(ApplicationIcon());
    setAcceptDrops(true);  // a roster file dropped on the window is opened
    setFont(WindowFont());

    const auto makeDialog = [this](FileDialog::Purpose purpose, RosterDocument::FileKind kind) {
        const bool bots = kind == RosterDocument::FileKind::BotFile;
        auto dialog = std::make_unique<FileDialog>(
            this, purpose, bots ? kBotFileFilter : kUserIniFilter, bots ? "kbo" : "ini");
        dialog->SetStartFolder([this, kind] { return DialogStartFolder(kind); });
        return dialog;
    };
    SetDialog(DialogRole::OpenIni,
              makeDialog(FileDialog::Purpose::Open, RosterDocument::FileKind::UserIni));
    SetDialog(DialogRole::SaveIni,
              makeDialog(FileDialog::Purpose::Save, RosterDocument::FileKind::UserIni));
    SetDialog(DialogRole::OpenBot,
              makeDialog(FileDialog::Purpose::Open, RosterDocument::FileKind::BotFile));
    SetDialog(DialogRole::SaveBot,
              makeDialog(FileDialog::Purpose::Save, RosterDocument::FileKind::BotFile));

    // The Edit menu's actions live on the bot list, which the client area makes, and the Help
    // menu comes last on the menu bar: hence this order.
    QMenu* botsMenu = BuildMenu();
    BuildToolBar();
    BuildClientArea();
    QMenu* editMenu = BuildEditMenu();
    BuildLibraryMenus(botsMenu, editMenu);
    BuildHelpMenu();
    connect(document_, &RosterDocument::fileStateChanged, this, &MainWindow::UpdateTitle);
    connect(botPanel_, &BotPanel::pendingEditsChanged, this, &MainWindow::UpdateTitle);
    UpdateTitle();
    move(kNormalBounds.topLeft());
    resize(kNormalBounds.width(), kNormalBounds.height() + menuBar()->sizeHint().height());
}

// The document, a child, is destroyed after the members: its last signals (its history
// reports becoming clean as it empties) must not reach handlers of a window going away.
MainWindow::~MainWindow() {
    document_->disconnect(this);
    recentFiles_.StoreFromNowOn();  // a window closed before it was drawn
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (!std::exchange(drawn_, true)) {
        QTimer::singleShot(
            0, this, [this] { RunHandler(*errorBox_, [&] { recentFiles_.StoreFromNowOn(); }); });
    }
}

QMenu* MainWindow::BuildMenu() {
    QMenuBar* mainMenu = menuBar();
    mainMenu->setObjectName("MainMenu1");
    QMenu* fileMenu = mainMenu->addMenu(tr("&File"));
    fileMenu->setObjectName("File1");
    auto* quitAction = new QAction(tr("&Quit"), this);
    quitAction->setObjectName("Quit1");
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Bind(quitAction, &QAction::triggered, [this] { Quit(); });

    QMenu* botsMenu = mainMenu->addMenu(tr("&Bots"));
    botsMenu->setObjectName("Bots1");
    importUserIniAction_ = botsMenu->addAction(tr("&Import ini, import bots"));
    importUserIniAction_->setObjectName("ImportUTUserini1");
    importUserIniAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    exportUserIniAction_ = botsMenu->addAction(tr("&Export user.ini"));
    exportUserIniAction_->setObjectName("ExportUTUserini1");
    exportUserIniAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    botsMenu->addSeparator()->setObjectName("N2");
    openBotFileAction_ = botsMenu->addAction(tr("&Open bot preselection"));
    openBotFileAction_->setObjectName("OpenBotPreselection1");
    openBotFileAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    writeBotFileAction_ = botsMenu->addAction(tr("&Write bot preselection"));
    writeBotFileAction_->setObjectName("WriteBotPreselection1");
    writeBotFileAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    // Where desktop programs keep them: the File menu offers the same four actions.
    fileMenu->addActions({importUserIniAction_, exportUserIniAction_});
    fileMenu->addSeparator();
    fileMenu->addActions({openBotFileAction_, writeBotFileAction_});
    fileMenu->addSeparator();
    // The files used last, and the game's own User.ini where one is found: where a newcomer
    // begins.
    recentMenu_ = fileMenu->addMenu(tr("Open &recent"));
    recentMenu_->setObjectName("RecentFiles1");
    connect(recentMenu_, &QMenu::aboutToShow, this, &MainWindow::FillRecentMenu);
    BuildHistoryMenu(fileMenu);
    fileMenu->addSeparator();
    fileMenu->addAction(quitAction);

    // F10 opens the first menu, as in other desktop programs.
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenu, &QShortcut::activated, this,
            [mainMenu, fileMenu] { mainMenu->setActiveAction(fileMenu->menuAction()); });
    return botsMenu;
}

void MainWindow::BuildClientArea() {
    // The list on the right and the panel filling the rest, above the status bar, which
    // spans the whole width.
    auto* client = new QWidget(this);
    auto* rows = new QVBoxLayout(client);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // The panel on the left; the list and, where shown, the library on the right. The
    // splitter beside the panel gives it more room or less (the library narrower or wider).
    splitter_ = new QSplitter(Qt::Horizontal, client);
    splitter_->setObjectName("MainSplitter");
    splitter_->setChildrenCollapsible(false);
    rows->addWidget(splitter_, 1);

    // A window smaller than the panel scrolls it, so that every control stays in reach.
    auto* panelScrollArea = new QScrollArea(splitter_);
    panelScrollArea->setObjectName("PanelScrollArea");
    panelScrollArea->setFrameShape(QFrame::NoFrame);
    panelScrollArea->setWidgetResizable(true);
    panelScrollArea->setFocusPolicy(Qt::NoFocus);  // the keyboard walks the panel's controls
    botPanel_ = new BotPanel(panelScrollArea);     // made inside the window: it takes its font
    panelScrollArea->setWidget(botPanel_);
    // Narrower than the panel it scrolls, so that a small screen still shows the list.
    panelScrollArea->setMinimumWidth(botPanel_->minimumWidth() / 3);
    splitter_->addWidget(panelScrollArea);
    auto* listSide = new QWidget(splitter_);
    listSide->setObjectName("ListSide");
    botList_ = new BotList(listSide);
    botList_->setObjectName("ListBox1");
    botList_->setAccessibleName(tr("Bots"));
    // Its width follows a larger font as the panel's layout does, so names are not cut.
    const int listWidth = static_cast<int>(
        std::lround(kListWidth * std::max(1.0, font().pointSizeF() / BotPanel::kDesignPointSize)));
    botList_->setFixedWidth(listWidth);
    // The roster's settings above the list, the list below them.
    auto* listColumn = new QVBoxLayout(listSide);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    settingsBar_ = new RosterSettingsBar(listSide);
    settingsBar_->setFixedWidth(listWidth);
    listColumn->addWidget(settingsBar_);
    listColumn->addWidget(botList_, 1);
    listSide->setFixedWidth(listWidth);
    splitter_->addWidget(listSide);
    rows->addWidget(new StatusPanels(client));
    setCentralWidget(client);

    view_ = new RosterView(*document_, *botList_, *botPanel_, this);
    view_->SetErrorBox(errorBox_.get());
    view_->SetQuestions(questions_.get());
    Bind(botPanel_, &BotPanel::acceptClicked, [this] { view_->AcceptSelected(); });
    Bind(botPanel_, &BotPanel::resetClicked, [this] { view_->ResetSelected(); });
    BuildLibrary(splitter_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 0);
    // The keyboard walks as the eye reads: the panel, then the roster's settings above the
    // list, the list, and the library (PlaceLibrary).
    QList<QWidget*> chain = botPanel_->FocusChain();
    chain << settingsBar_->FocusChain() << botList_;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
    botList_->setFocus();  // at start the keyboard is on the list, the first bot shown
}

void MainWindow::SetDialog(DialogRole role, std::unique_ptr<PathDialog> dialog) {
    dialogs_[static_cast<std::size_t>(role)] = std::move(dialog);
}

PathDialog& MainWindow::Dialog(DialogRole role) const {
    return *dialogs_[static_cast<std::size_t>(role)];
}

void MainWindow::SetErrorBox(std::unique_ptr<ErrorBox> errorBox) {
    errorBox_ = std::move(errorBox);
    view_->SetErrorBox(errorBox_.get());
    libraryView_->SetErrorBox(errorBox_.get());
}

void MainWindow::SetQuestions(std::unique_ptr<Questions> questions) {
    questions_ = std::move(questions);
    document_->SetQuestions(questions_.get());
    view_->SetQuestions(questions_.get());
    libraryView_->SetQuestions(questions_.get());
}

void MainWindow::SetRunningGames(std::function<std::vector<RunningGame>()> runningGames) {
    document_->SetRunningGames(std::move(runningGames));
}

void MainWindow::Quit() {
    if (MayLeaveRoster()) {
        QCoreApplication::exit(0);
    }
}

namespace {

// The one local roster file (*.ini or *.kbo) that a drag carries, or nothing.
QString DroppedRosterFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile()) {
        return {};
    }
    const QString path = data->urls().front().toLocalFile();
    const bool roster =
        path.endsWith(".ini", Qt::CaseInsensitive) || path.endsWith(".kbo", Qt::CaseInsensitive);
    return roster ? path : QString();
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedRosterFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedRosterFile(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // After the drop has ended: the question and the error box are modal.
    QMetaObject::invokeMethod(
        this, [this, path] { OpenFile(path); }, Qt::QueuedConnection);
}

// The close box, Alt+F4 and the window manager's close all arrive here.
void MainWindow::closeEvent(QCloseEvent* event) {
    bool close = false;
    RunHandler(*errorBox_, [&] { close = MayLeaveRoster(); });
    if (close) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::UpdateTitle() {
    const QString name = document_->FilePath().isEmpty()
                             ? tr("No file")
                             : QFileInfo(document_->FilePath()).fileName();
    setWindowTitle("[*]" + name + QString::fromUtf8(" \u2014 Zandor"));
    setWindowModified(HasUnsavedChanges());
}

}  // namespace zandor
