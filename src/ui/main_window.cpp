#include "ui/main_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QSignalBlocker>

#include "files/game_registry.h"
#include "files/roster_file.h"
#include "roster/errors.h"
#include "roster/fields.h"
#include "roster/int_text.h"
#include "ui/file_dialogs.h"
#include "ui/game_folders.h"
#include "ui/pictures.h"
#include "ui/text8.h"

namespace zandor {

namespace {

constexpr int kToolBarHeight = 42;
constexpr int kButtonSize = 36;
constexpr int kListWidth = 153;
constexpr int kBannerWidth = 520;
constexpr QRect kNormalBounds{227, 132, 751, 483};  // client area at the design size

QFont WindowFont() {
    QFont font;
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"});
    font.setPointSize(8);
    return font;
}

QString ListLabel(int slot, const botdata& bot) {
    return QString::fromStdString(SlotLabel(slot)) + ": " + Text8ToQString(bot.Name);
}

}  // namespace

MainWindow::MainWindow(Roster& roster, QWidget* parent)
    : QMainWindow(parent),
      roster_(roster),
      errorBox_(std::make_unique<MessageErrorBox>(this)),
      questions_(std::make_unique<MessageQuestions>(this)) {
    setObjectName("Zandor");
    setWindowTitle("Zandor");
    setWindowIcon(ApplicationIcon());
    setAcceptDrops(true);  // a roster file dropped on the window is opened
    setFont(WindowFont());

    const auto makeDialog = [this](FileDialog::Kind kind, const char* filter, const char* suffix) {
        auto dialog = std::make_unique<FileDialog>(this, kind, filter, suffix);
        dialog->SetStartFolder([this] { return DialogStartFolder(); });
        return dialog;
    };
    openIniDialog_ = makeDialog(FileDialog::Kind::Open, kUserIniFilter, "ini");
    saveIniDialog_ = makeDialog(FileDialog::Kind::Save, kUserIniFilter, "ini");
    openBotDialog_ = makeDialog(FileDialog::Kind::Open, kBotFileFilter, "kbo");
    saveBotDialog_ = makeDialog(FileDialog::Kind::Save, kBotFileFilter, "kbo");

    undoStack = new QUndoStack(this);
    BuildMenu();
    BuildToolBar();
    BuildClientArea();
    BuildEditMenu();
    BuildHelpMenu();
    move(kNormalBounds.topLeft());
    resize(kNormalBounds.width(), kNormalBounds.height() + mainMenu->sizeHint().height());
    onCreated();
}

// The undo stack, a child, is destroyed after the members: its last signals (it reports
// becoming clean as it empties) must not reach handlers of a window that is going away.
MainWindow::~MainWindow() {
    undoStack->disconnect(this);
}

void MainWindow::onCreated() {
    InitialiseRoster(roster_);
}

void MainWindow::BuildMenu() {
    mainMenu = menuBar();
    mainMenu->setObjectName("MainMenu1");
    fileMenu = mainMenu->addMenu(tr("&File"));
    fileMenu->setObjectName("File1");
    quitAction = new QAction(tr("&Quit"), this);
    quitAction->setObjectName("Quit1");
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Bind(quitAction, &QAction::triggered, &MainWindow::onQuitTriggered);

    botsMenu = mainMenu->addMenu(tr("&Bots"));
    botsMenu->setObjectName("Bots1");
    importUserIniAction = botsMenu->addAction(tr("&Import ini, import bots"));
    importUserIniAction->setObjectName("ImportUTUserini1");
    importUserIniAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    exportUserIniAction = botsMenu->addAction(tr("Export user.ini"));
    exportUserIniAction->setObjectName("ExportUTUserini1");
    exportUserIniAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    botsSeparator = botsMenu->addSeparator();
    botsSeparator->setObjectName("N2");
    openBotFileAction = botsMenu->addAction(tr("&Open bot preselection"));
    openBotFileAction->setObjectName("OpenBotPreselection1");
    openBotFileAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    writeBotFileAction = botsMenu->addAction(tr("&Write bot preselection"));
    writeBotFileAction->setObjectName("WriteBotPreselection1");
    writeBotFileAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    // Where desktop programs keep them: the File menu offers the same four actions.
    fileMenu->addActions({importUserIniAction, exportUserIniAction});
    fileMenu->addSeparator();
    fileMenu->addActions({openBotFileAction, writeBotFileAction});
    fileMenu->addSeparator();
    fileMenu->addAction(quitAction);

    // F10 opens the first menu, as in other desktop programs.
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenu, &QShortcut::activated, this,
            [this] { mainMenu->setActiveAction(fileMenu->menuAction()); });
}

void MainWindow::BuildToolBar() {
    toolBar = new QToolBar(this);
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
    const auto addButton = [this](const char* name, const QPixmap& picture, const QString& what,
                                  const QAction* sameAs) {
        auto* button = new QToolButton(toolBar);
        button->setObjectName(name);
        button->setIcon(picture);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(
            what, sameAs->shortcut().toString(QKeySequence::NativeText)));
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setFocusPolicy(Qt::NoFocus);
        toolBar->addWidget(button);
        return button;
    };
    loadIniButton = addButton("LoadIni", ButtonPicture(Picture::LoadIni), tr("Open User.ini"),
                              importUserIniAction);
    writeIniButton = addButton("WriteIni", ButtonPicture(Picture::WriteIni), tr("Save User.ini"),
                               exportUserIniAction);
    loadBotsButton = addButton("LoadBots", ButtonPicture(Picture::LoadBots),
                               tr("Open bot preselection"), openBotFileAction);
    writeBotsButton = addButton("WriteBots", ButtonPicture(Picture::WriteBots),
                                tr("Write bot preselection"), writeBotFileAction);
    Bind(loadIniButton, &QToolButton::clicked, &MainWindow::onLoadIniClicked);
    Bind(writeIniButton, &QToolButton::clicked, &MainWindow::onWriteIniClicked);
    Bind(loadBotsButton, &QToolButton::clicked, &MainWindow::onLoadBotsClicked);
    Bind(writeBotsButton, &QToolButton::clicked, &MainWindow::onWriteBotsClicked);

    // Each item of the "Bots" menu clicks its button, so the button's own handler runs.
    connect(importUserIniAction, &QAction::triggered, loadIniButton, &QToolButton::click);
    connect(exportUserIniAction, &QAction::triggered, writeIniButton, &QToolButton::click);
    connect(openBotFileAction, &QAction::triggered, loadBotsButton, &QToolButton::click);
    connect(writeBotFileAction, &QAction::triggered, writeBotsButton, &QToolButton::click);

    warningBanner = new QLabel(tr("Alpha Version!!! Use at your very own risk!!!"), toolBar);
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
    // Inside a toolbar a label's text is painted in another palette role than WindowText:
    // the banner is red in every role a style may use for it.
    QPalette palette = warningBanner->palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, Qt::red);
    }
    warningBanner->setPalette(palette);
    warningBanner->setAutoFillBackground(false);
    warningBanner->setTextFormat(Qt::PlainText);
    warningBanner->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    warningBanner->setFixedSize(kBannerWidth, kButtonSize);
    toolBar->addWidget(warningBanner);
}

void MainWindow::BuildClientArea() {
    // The list on the right and the panel filling the rest, above the status bar, which
    // spans the whole width.
    auto* client = new QWidget(this);
    auto* rows = new QVBoxLayout(client);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    rows->addLayout(columns, 1);

    // A window smaller than the panel scrolls it, so that every control stays in reach.
    panelScrollArea = new QScrollArea(client);
    panelScrollArea->setObjectName("PanelScrollArea");
    panelScrollArea->setFrameShape(QFrame::NoFrame);
    panelScrollArea->setWidgetResizable(true);
    panelScrollArea->setFocusPolicy(Qt::NoFocus);  // the keyboard walks the panel's controls
    botPanel = new BotPanel(panelScrollArea);      // made inside the window: it takes its font
    panelScrollArea->setWidget(botPanel);
    columns->addWidget(panelScrollArea, 1);
    botList = new BotList(client);
    botList->setObjectName("ListBox1");
    botList->setFixedWidth(kListWidth);
    for (int slot = 0; slot < BotCount; ++slot) {
        botList->addItem(tr("Bot"));
    }
    columns->addWidget(botList);
    statusPanels = new StatusPanels(client);
    rows->addWidget(statusPanels);
    setCentralWidget(client);

    setTabOrder(botPanel->FocusChain().back(), botList);
    Bind(botList, &BotList::entryChosen, &MainWindow::onBotChosen);
    Bind(botPanel->acceptButton, &QPushButton::clicked, &MainWindow::onAcceptClicked);
    Bind(botPanel->resetButton, &QPushButton::clicked, &MainWindow::onResetClicked);
    UpdatePanelButtons();
}

void MainWindow::SetDialog(DialogRole role, std::unique_ptr<PathDialog> dialog) {
    switch (role) {
        case DialogRole::OpenIni:
            openIniDialog_ = std::move(dialog);
            break;
        case DialogRole::SaveIni:
            saveIniDialog_ = std::move(dialog);
            break;
        case DialogRole::OpenBot:
            openBotDialog_ = std::move(dialog);
            break;
        case DialogRole::SaveBot:
            saveBotDialog_ = std::move(dialog);
            break;
    }
}

void MainWindow::SetErrorBox(std::unique_ptr<ErrorBox> errorBox) {
    errorBox_ = std::move(errorBox);
}

void MainWindow::SetQuestions(std::unique_ptr<Questions> questions) {
    questions_ = std::move(questions);
}

QString MainWindow::DialogStartFolder() const {
    if (!currentFilePath_.isEmpty()) {
        return QFileInfo(currentFilePath_).absolutePath();
    }
    for (const QString& folder : UsualGameSystemFolders()) {
        if (QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return QDir::homePath();
}

bool MainWindow::HasUnsavedChanges() const {
    return !undoStack->isClean() || botPanel->IsMarked();
}

bool MainWindow::MayDiscardChanges() {
    return !HasUnsavedChanges() || questions_->MayDiscardChanges();
}

int MainWindow::SelectedSlot() const {
    const QList<QListWidgetItem*> selected = botList->selectedItems();
    return selected.isEmpty() ? -1 : botList->row(selected.constFirst());
}

void MainWindow::RefreshBotList(bool selectFirst) {
    {
        const QSignalBlocker quiet(botList);  // the program's changes run no click handler
        for (int slot = 0; slot < BotCount; ++slot) {
            botList->item(slot)->setText(ListLabel(slot, roster_.BotRoster[slot]));
        }
        if (selectFirst) {
            botList->setCurrentRow(0);
        }
    }
    botList->viewport()->update();
    UpdatePanelButtons();
}

// "Accept changes" and "Reset this bot" act on the selected slot only.
void MainWindow::UpdatePanelButtons() {
    const bool hasSlot = SelectedSlot() >= 0;
    botPanel->acceptButton->setEnabled(hasSlot);
    botPanel->resetButton->setEnabled(hasSlot);
}

namespace {

QString AbsolutePath(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath();
}

// Whether two paths name the same file, through links and "..".
bool SameFile(const QString& a, const QString& b) {
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(b).canonicalFilePath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty()) {
        return canonicalA == canonicalB;
    }
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// The bots the file holds now, as a load would give them; nothing when it cannot be loaded.
std::optional<BotTable> BotsOnDisk(const ProfileFile& file, const Roster& roster) {
    try {
        return ReadRoster(file, roster);
    } catch (const ZandorError&) {
        return std::nullopt;
    }
}

}  // namespace

void MainWindow::LoadFrom(PathDialog& dialog, RosterFile& kind) {
    if (!MayDiscardChanges()) {
        return;
    }
    if (const std::optional<std::string> path = dialog.Run({})) {
        LoadFile(*path, kind);
    }
}

void MainWindow::LoadFile(const std::string& path, RosterFile& kind) {
    const ProfileFile file(path);
    roster_.BotRoster = ReadRoster(file, roster_);
    kind = {AbsolutePath(path), roster_.BotRoster};
    undoStack->clear();  // a new history, clean
    SetCurrentFile(path);
    // The text boxes now offer what the game installed beside this file.
    choices_ = ChoicesForRosterFile(path);
    botPanel->SetChoices(&choices_);
    RefreshBotList(true);
    // Show the freshly loaded slot 0, so that "Accept changes" cannot store a bot from
    // before the load over it.
    ShowSlot(0);
}

void MainWindow::OpenFile(const QString& path) {
    RunHandler(*errorBox_, [&] {
        if (MayDiscardChanges()) {
            const bool botFile = path.endsWith(".kbo", Qt::CaseInsensitive);
            LoadFile(path.toStdString(), botFile ? botFile_ : userIni_);
        }
    });
}

void MainWindow::onLoadIniClicked() {
    LoadFrom(*openIniDialog_, userIni_);
}
void MainWindow::onLoadBotsClicked() {
    LoadFrom(*openBotDialog_, botFile_);
}
void MainWindow::onWriteIniClicked() {
    SaveTo(*saveIniDialog_, userIni_, true);
}
void MainWindow::onWriteBotsClicked() {
    SaveTo(*saveBotDialog_, botFile_, false);
}

void MainWindow::SaveTo(PathDialog& dialog, RosterFile& kind, bool userIni) {
    if (!SettlePendingEdits()) {
        return;
    }
    const std::optional<std::string> chosen = dialog.Run(kind.path.toStdString());
    if (!chosen) {
        return;
    }
    const QString path = AbsolutePath(*chosen);
    ProfileFile file(*chosen);  // the one read of this save
    if (!kind.path.isEmpty() && SameFile(path, kind.path)) {
        if (BotsOnDisk(file, roster_) != kind.botsOnDisk &&
            !questions_->MaySaveOverOtherChanges(path)) {
            return;
        }
    } else if (file.Exists() && !questions_->MayReplaceFile(path)) {
        return;
    }
    WriteRoster(file, roster_.BotRoster, roster_);
    file.Commit();
    kind = {path, BotsOnDisk(file, roster_)};
    if (userIni) {
        undoStack->setClean();
        SetCurrentFile(*chosen);
    }
}

// Shows the slot and clears the mark afterwards, since filling the controls may set it.
void MainWindow::ShowSlot(int slot) {
    botPanel->ShowBot(roster_.BotRoster[slot], slot);
    botPanel->SetMark(false);
}

void MainWindow::SelectQuietly(int slot) {
    {
        const QSignalBlocker quiet(botList);
        botList->setCurrentRow(slot);
    }
    UpdatePanelButtons();
}

// Choosing the shown bot again drops its edits, as "Reset this bot" does. Choosing another
// while the shown one has edits that were not accepted asks first; the question waits until
// the click or key that chose has been handled, and meanwhile the shown bot stays selected.
void MainWindow::onBotChosen() {
    const int chosen = SelectedSlot();
    const int shown = botPanel->ShownSlot();
    if (chosen >= 0 && shown >= 0 && chosen != shown && botPanel->IsMarked()) {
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

void MainWindow::ChooseAfterQuestion(int chosen) {
    if (!SettlePendingEdits()) {
        return;
    }
    SelectQuietly(chosen);
    ShowSlot(chosen);
}

bool MainWindow::SettlePendingEdits() {
    const int shown = botPanel->ShownSlot();
    if (shown < 0 || !botPanel->IsMarked()) {
        return true;
    }
    switch (questions_->AskAboutPendingEdits(shown)) {
        case PendingEditsAnswer::Accept:
            AcceptPanelInto(shown);
            return true;
        case PendingEditsAnswer::Discard:
            ShowSlot(shown);
            return true;
        case PendingEditsAnswer::Cancel:
            break;
    }
    return false;
}

void MainWindow::AcceptPanelInto(int slot) {
    BotTable bots = roster_.BotRoster;
    botPanel->StoreBot(bots[slot]);
    botPanel->SetMark(false);
    ChangeRoster(tr("Accept changes for %1").arg(QString::fromStdString(SlotLabel(slot))), bots,
                 slot);
}

void MainWindow::onAcceptClicked() {
    if (const int slot = SelectedSlot(); slot >= 0) {
        AcceptPanelInto(slot);
    }
}

void MainWindow::onResetClicked() {
    if (const int slot = SelectedSlot(); slot >= 0) {
        ShowSlot(slot);
    }
}

void MainWindow::onQuitTriggered() {
    if (MayDiscardChanges()) {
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
    RunHandler(*errorBox_, [&] { close = MayDiscardChanges(); });
    if (close) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace zandor
