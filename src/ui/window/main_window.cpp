// SPDX-License-Identifier: MIT
#include "ui/window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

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

constexpr int kToolBarHeight = 42;
constexpr int kButtonSize = 36;
constexpr int kListWidth = 153;
constexpr int kBannerWidth = 520;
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
    FillRecentMenu();
    BuildHistoryMenu(fileMenu);
    fileMenu->addSeparator();
    fileMenu->addAction(quitAction);

    // F10 opens the first menu, as in other desktop programs.
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenu, &QShortcut::activated, this,
            [mainMenu, fileMenu] { mainMenu->setActiveAction(fileMenu->menuAction()); });
    return botsMenu;
}

void MainWindow::BuildToolBar() {
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName("ToolBar1");
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(32, 32));
    toolBar->setFocusPolicy(Qt::NoFocus);
    toolBar->toggleViewAction()->setEnabled(false);
    addToolBar(Qt::TopToolBarArea, toolBar);
    // After addToolBar: on Windows the tool bar area sets the bar's minimum size itself.
    toolBar->setFixedHeight(kToolBarHeight);
    setContextMenuPolicy(Qt::NoContextMenu);

    // Each button's tooltip names what it does and its keys, as its menu item does.
    const auto addButton = [this, toolBar](const char* name, Picture picture, const QString& what,
                                           const QAction* sameAs) {
        auto* button = new QToolButton(toolBar);
        button->setObjectName(name);
        pictureButtons_.append({button, picture});
        button->setAccessibleName(what);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(
            what, sameAs->shortcut().toString(QKeySequence::NativeText)));
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setFocusPolicy(Qt::NoFocus);
        toolBar->addWidget(button);
        return button;
    };
    QToolButton* loadIniButton =
        addButton("LoadIni", Picture::LoadIni, tr("Open User.ini"), importUserIniAction_);
    QToolButton* writeIniButton =
        addButton("WriteIni", Picture::WriteIni, tr("Save User.ini"), exportUserIniAction_);
    QToolButton* loadBotsButton =
        addButton("LoadBots", Picture::LoadBots, tr("Open bot preselection"), openBotFileAction_);
    QToolButton* writeBotsButton = addButton("WriteBots", Picture::WriteBots,
                                             tr("Write bot preselection"), writeBotFileAction_);
    using FileKind = RosterDocument::FileKind;
    Bind(loadIniButton, &QToolButton::clicked,
         [this] { LoadFrom(Dialog(DialogRole::OpenIni), FileKind::UserIni); });
    Bind(writeIniButton, &QToolButton::clicked,
         [this] { SaveTo(Dialog(DialogRole::SaveIni), FileKind::UserIni); });
    Bind(loadBotsButton, &QToolButton::clicked,
         [this] { LoadFrom(Dialog(DialogRole::OpenBot), FileKind::BotFile); });
    Bind(writeBotsButton, &QToolButton::clicked,
         [this] { SaveTo(Dialog(DialogRole::SaveBot), FileKind::BotFile); });

    // Each item of the "Bots" menu clicks its button, so the button's own handler runs.
    connect(importUserIniAction_, &QAction::triggered, loadIniButton, &QToolButton::click);
    connect(exportUserIniAction_, &QAction::triggered, writeIniButton, &QToolButton::click);
    connect(openBotFileAction_, &QAction::triggered, loadBotsButton, &QToolButton::click);
    connect(writeBotFileAction_, &QAction::triggered, writeBotsButton, &QToolButton::click);

    auto* warningBanner = new QLabel(tr("Alpha Version!!! Use at your very own risk!!!"), toolBar);
    warningBanner->setObjectName("Label14");
    QFont bannerFont;
    bannerFont.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
    bannerFont.setPointSize(18);
    bannerFont.setBold(true);
    // Without Arial or a font of its widths the warning would lose its start: shrink it.
    while (bannerFont.pointSize() > 8 &&
           QFontMetrics(bannerFont).horizontalAdvance(warningBanner->text()) > kBannerWidth) {
        bannerFont.setPointSize(bannerFont.pointSize() - 1);
    }
    warningBanner->setFont(bannerFont);
    warningBanner_ = warningBanner;
    warningBanner->setAutoFillBackground(false);
    warningBanner->setTextFormat(Qt::PlainText);
    warningBanner->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    warningBanner->setFixedSize(kBannerWidth, kButtonSize);
    toolBar->addWidget(warningBanner);
    ShowPaletteColours();
}

// The pictures' lines and the warning follow the palette: a dark desktop gets light lines and
// a lighter red.
void MainWindow::ShowPaletteColours() {
    for (const auto& [button, picture] : pictureButtons_) {
        button->setIcon(ButtonPicture(picture, palette()));
    }
    // Inside a toolbar a label's text is painted in another palette role than WindowText:
    // the banner is red in every role a style may use for it.
    QPalette bannerPalette = palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        bannerPalette.setColor(role, WarningColour(palette()));
    }
    warningBanner_->setPalette(bannerPalette);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && warningBanner_ != nullptr) {
        ShowPaletteColours();
    }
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
    splitter_->addWidget(&libraryView_->Panel());
    // A narrower window narrows the library first, down to its least width: the panel's
    // controls keep their room as long as they can.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 0);
    splitter_->setStretchFactor(2, 1);
    // The keyboard walks as the eye reads: the panel, then the roster's settings above the
    // list, the list, and the library.
    QList<QWidget*> chain = botPanel_->FocusChain();
    chain << settingsBar_->FocusChain() << botList_ << libraryView_->Panel().FocusChain();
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

QString MainWindow::DialogStartFolder(RosterDocument::FileKind kind) const {
    const std::string known = document_->SavePathOf(kind);
    if (!known.empty()) {
        return QFileInfo(PathToQString(known)).absolutePath();
    }
    if (kind == RosterDocument::FileKind::BotFile && QDir().mkpath(DefaultLibraryFolder())) {
        return DefaultLibraryFolder();
    }
    // The first install that holds a User.ini, else the first System folder there is.
    const QStringList folders = UsualGameSystemFolders();
    for (const QString& folder : folders) {
        if (QFileInfo(QDir(folder).filePath("User.ini")).isFile()) {
            return folder;
        }
    }
    for (const QString& folder : folders) {
        if (QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return QDir::homePath();
}

int MainWindow::SelectedSlot() const {
    return view_->SelectedSlot();
}

bool MainWindow::HasUnsavedChanges() const {
    return !document_->IsSaved() || view_->HasPendingEdits();
}

bool MainWindow::MayLeaveRoster() {
    if (!HasUnsavedChanges()) {
        return true;
    }
    switch (questions_->AskAboutUnsavedChanges()) {
        case UnsavedChangesAnswer::Save: {
            // The usual save of the file's kind; a failed save throws and ends the handler,
            // a cancelled one leaves the changes unsaved: either way the roster stays.
            const auto kind = RosterDocument::KindOfFile(document_->FilePath());
            SaveTo(Dialog(kind == RosterDocument::FileKind::UserIni ? DialogRole::SaveIni
                                                                    : DialogRole::SaveBot),
                   kind);
            return !HasUnsavedChanges();
        }
        case UnsavedChangesAnswer::Discard:
            return true;
        case UnsavedChangesAnswer::Cancel:
            break;
    }
    return false;
}

void MainWindow::LoadFrom(PathDialog& dialog, RosterDocument::FileKind kind) {
    if (!MayLeaveRoster()) {
        return;
    }
    if (const std::optional<std::string> path = dialog.Run({})) {
        OpenRosterFile(PathToQString(*path), kind);
    }
}

void MainWindow::OpenRosterFile(const QString& path, RosterDocument::FileKind kind) {
    document_->Load(QStringToPath(path), kind);
    recentFiles_.Add(path);
    if (kind == RosterDocument::FileKind::UserIni) {
        NoticeChangesElsewhere(path);
    }
    const std::vector<ReadingNote>& notes = document_->ReadingNotes();
    const FileTextForm& form = document_->TextForm();
    // The encoding is news where the notice is shown anyway, and a byte-order mark always.
    if (notes.empty() && !form.utf8Mark) {
        return;
    }
    const auto translate = [](const char* english) {
        return QCoreApplication::translate(kProblemContext, english).toStdString();
    };
    // One notice, the first lines in full: a file with hundreds of them needs a text editor.
    constexpr std::size_t kShownNotes = 12;
    QStringList lines;
    if (notes.size() > 1 ||
        (!notes.empty() && notes.front().shape != ReadingNote::Shape::NoBotSection)) {
        lines << tr("The game reads %1 otherwise than it looks; Zandor shows what the game plays.")
                     .arg(QFileInfo(path).fileName())
              << QString();
    }
    for (std::size_t i = 0; i < notes.size() && i < kShownNotes; ++i) {
        lines << WithFullStop(QString::fromStdString(ReadingNoteMessage(notes[i], translate)));
    }
    if (notes.size() > kShownNotes) {
        lines << tr("… and %n more.", nullptr, static_cast<int>(notes.size() - kShownNotes));
    }
    if (form.encoding != TextEncoding::Ascii || form.utf8Mark) {
        lines << QString()
              << QString::fromStdString(
                     TextFormMessage(form, QFileInfo(path).fileName().toStdString(), translate));
    }
    const QString text = lines.join('\n');
    errorBox_->ShowNotice(text);
}

void MainWindow::FillRecentMenu() {
    recentMenu_->clear();
    // A file that is gone (moved, deleted, on a drive no longer there) is not offered.
    QStringList paths;
    for (const QString& path : recentFiles_.Paths()) {
        if (QFileInfo(path).isFile()) {
            paths << path;
        }
    }
    // Then the User.ini of every install found, each named by its install (a recent file
    // too); a folder reached twice (Steam's two paths are often one) comes once.
    QHash<QString, QString> installOf;  // by the file's canonical path
    for (const GameSystemFolder& folder : GameSystemFolders()) {
        const QString userIni = QDir(PathToQString(folder.path)).filePath("User.ini");
        const QString canonical = QFileInfo(userIni).canonicalFilePath();
        if (QFileInfo(userIni).isFile() && !canonical.isEmpty() && !installOf.contains(canonical)) {
            installOf.insert(canonical, GameInstallName(folder));
            if (std::none_of(paths.begin(), paths.end(), [&](const QString& path) {
                    return QFileInfo(path).canonicalFilePath() == canonical;
                })) {
                paths.append(userIni);
            }
        }
    }
    for (const QString& path : paths) {
        const QString install = installOf.value(QFileInfo(path).canonicalFilePath());
        QAction* action = recentMenu_->addAction(
            install.isEmpty() ? QDir::toNativeSeparators(path)
                              : tr("%1 (%2)", "a file and the install it belongs to")
                                    .arg(QDir::toNativeSeparators(path), install));
        action->setData(path);
        Bind(action, &QAction::triggered, [this, path] {
            if (MayLeaveRoster()) {
                OpenRosterFile(path, RosterDocument::KindOfFile(path));
            }
        });
    }
    if (paths.isEmpty()) {
        recentMenu_->addAction(tr("No file yet"))->setEnabled(false);
    }
}

void MainWindow::SaveTo(PathDialog& dialog, RosterDocument::FileKind kind) {
    if (!view_->SettlePendingEdits()) {
        return;
    }
    if (const std::optional<std::string> path = dialog.Run(document_->SavePathOf(kind))) {
        // A new User.ini begins as the game's DefUser.ini beside it; without one it holds the
        // bots alone, which the player is told.
        const bool botsOnly = kind == RosterDocument::FileKind::UserIni && IsNewUserIni(*path) &&
                              !GameDefaultsFor(*path);
        const RosterDocument::SaveOutcome outcome = document_->Save(*path, kind);
        if (outcome == RosterDocument::SaveOutcome::LoadFileInstead) {
            OpenRosterFile(PathToQString(*path), kind);
        } else if (outcome == RosterDocument::SaveOutcome::Saved && botsOnly) {
            errorBox_->ShowNotice(QString::fromStdString(BotsOnlyUserIniMessage(
                QFileInfo(PathToQString(*path)).fileName().toStdString(), PlayerTranslation())));
        }
    }
}

void MainWindow::OpenFile(const QString& path) {
    RunHandler(*errorBox_, [&] {
        if (MayLeaveRoster()) {
            OpenRosterFile(path, RosterDocument::KindOfFile(path));
        }
    });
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
