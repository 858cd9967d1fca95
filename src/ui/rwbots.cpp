/*
 * Builds the main window and connects its menu, toolbar, bot list and editor panel to the roster.
 * Loading and saving run from the toolbar buttons, which the "Bots" menu items click in turn. A
 * load refills the list and shows slot 0; choosing an entry copies that slot into the panel, and
 * Button1Click stores the panel back into the slot. The handlers find their slot through the
 * list's selection, so list rows must stay in slot order.
 */
#include "ui/rwbots.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QSignalBlocker>

#include "files/roster_file.h"
#include "roster/int_text.h"
#include "ui/file_dialogs.h"
#include "ui/pictures.h"
#include "ui/text8.h"

namespace zandor {

namespace {

constexpr int kToolBarHeight = 42;
constexpr int kButtonSize = 36;
constexpr int kListWidth = 153;
// Four buttons of 36 and this banner take 664 of the 751 pixels of the design width, before the
// toolbar adds its own margins and spacing.
constexpr int kBannerWidth = 520;
constexpr QRect kNormalBounds{227, 132, 751, 483};  // client area at the design size

// Qt takes the first of these families that is installed, so the later names serve systems without
// the first two.
QFont WindowFont() {
    QFont font;
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"});
    font.setPointSize(8);
    return font;
}

// Slots count from 0 in the label too: a bot named Ann in slot 0 reads "Bot #0: Ann".
QString ListLabel(int slot, const botdata& bot) {
    return "Bot #" + QString::fromStdString(IntToText(slot)) + ": " + Text8ToQString(bot.Name);
}

}  // namespace

TZandor::TZandor(Roster& roster, QWidget* parent)
    : QMainWindow(parent), roster_(roster), errorBox_(std::make_unique<MessageErrorBox>(this)) {
    setObjectName("Zandor");
    setWindowTitle("Zandor");
    setWindowIcon(ApplicationIcon());
    setFont(WindowFont());

    OpenIniDialog =
        std::make_unique<FileDialog>(this, FileDialog::Kind::Open, kUserIniFilter, "ini");
    SaveIniDialog =
        std::make_unique<FileDialog>(this, FileDialog::Kind::Save, kUserIniFilter, "ini");
    OpenBotDialog =
        std::make_unique<FileDialog>(this, FileDialog::Kind::Open, kBotFileFilter, "kbo");
    SaveBotDialog =
        std::make_unique<FileDialog>(this, FileDialog::Kind::Save, kBotFileFilter, "kbo");

    // The menu comes first: BuildToolBar connects its actions to the buttons, and the resize below
    // asks MainMenu1 for its height.
    BuildMenu();
    BuildToolBar();
    BuildClientArea();
    move(kNormalBounds.topLeft());
    // The design height covers the client area only, so the menu bar's height is added: a hint of
    // 22 makes the window 505 high.
    resize(kNormalBounds.width(), kNormalBounds.height() + MainMenu1->sizeHint().height());
    FormCreate();
}

TZandor::~TZandor() = default;

void TZandor::FormCreate() {
    InitialiseRoster(roster_);
}

void TZandor::BuildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    File1 = MainMenu1->addMenu("File");
    File1->setObjectName("File1");
    Quit1 = File1->addAction("&Quit");
    Quit1->setObjectName("Quit1");
    Bind(Quit1, &QAction::triggered, &TZandor::Quit1Click);

    Bots1 = MainMenu1->addMenu("Bots");
    Bots1->setObjectName("Bots1");
    ImportUTUserini1 = Bots1->addAction("&Import ini, import bots");
    ImportUTUserini1->setObjectName("ImportUTUserini1");
    ExportUTUserini1 = Bots1->addAction("Export user.ini");
    ExportUTUserini1->setObjectName("ExportUTUserini1");
    N2 = Bots1->addSeparator();
    N2->setObjectName("N2");
    OpenBotPreselection1 = Bots1->addAction("&Open bot preselection");
    OpenBotPreselection1->setObjectName("OpenBotPreselection1");
    WriteBotPreselection1 = Bots1->addAction("&Write bot preselection");
    WriteBotPreselection1->setObjectName("WriteBotPreselection1");

    // F10 opens the first menu, as in other desktop programs, so that the menus can be
    // reached without a mouse ("File" and "Bots" have no access key).
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenu, &QShortcut::activated, this,
            [this] { MainMenu1->setActiveAction(File1->menuAction()); });
}

void TZandor::BuildToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(kToolBarHeight);
    ToolBar1->setIconSize(QSize(32, 32));
    ToolBar1->setToolTip("Toolbar");
    ToolBar1->setFocusPolicy(Qt::NoFocus);
    // The context menu of a QMainWindow offers this action to hide a toolbar. Disabling it, and
    // turning that menu off below, keeps the buttons in reach.
    ToolBar1->toggleViewAction()->setEnabled(false);
    addToolBar(Qt::TopToolBarArea, ToolBar1);
    setContextMenuPolicy(Qt::NoContextMenu);

    // The toolbar owns each button as its parent. Without a focus policy, a click on a button
    // leaves the keyboard focus where it was, for instance in a panel field.
    const auto addButton = [this](const char* name, const QPixmap& picture) {
        auto* button = new QToolButton(ToolBar1);
        button->setObjectName(name);
        button->setIcon(picture);
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setFocusPolicy(Qt::NoFocus);
        ToolBar1->addWidget(button);
        return button;
    };
    LoadIni = addButton("LoadIni", ButtonPicture(Picture::LoadIni));
    WriteIni = addButton("WriteIni", ButtonPicture(Picture::WriteIni));
    LoadBots = addButton("LoadBots", ButtonPicture(Picture::LoadBots));
    WriteBots = addButton("WriteBots", ButtonPicture(Picture::WriteBots));
    Bind(LoadIni, &QToolButton::clicked, &TZandor::LoadIniClick);
    Bind(WriteIni, &QToolButton::clicked, &TZandor::WriteIniClick);
    Bind(LoadBots, &QToolButton::clicked, &TZandor::LoadBotsClick);
    Bind(WriteBots, &QToolButton::clicked, &TZandor::WriteBotsClick);

    // Each item of the "Bots" menu clicks its button, so the button's own handler runs.
    connect(ImportUTUserini1, &QAction::triggered, LoadIni, &QToolButton::click);
    connect(ExportUTUserini1, &QAction::triggered, WriteIni, &QToolButton::click);
    connect(OpenBotPreselection1, &QAction::triggered, LoadBots, &QToolButton::click);
    connect(WriteBotPreselection1, &QAction::triggered, WriteBots, &QToolButton::click);

    Label14 = new QLabel("Alpha Version!!! Use at your very own risk!!!", ToolBar1);
    Label14->setObjectName("Label14");
    QFont bannerFont;
    bannerFont.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
    bannerFont.setPointSize(18);
    bannerFont.setBold(true);
    // Without Arial or a font of its widths the warning would lose its start: shrink it.
    while (bannerFont.pointSize() > 8 &&
           QFontMetrics(bannerFont).horizontalAdvance(Label14->text()) > kBannerWidth) {
        // One point less each turn, from 18 down to 8 at the lowest, so the loop ends after ten
        // turns at most even if the text is still too wide.
        bannerFont.setPointSize(bannerFont.pointSize() - 1);
    }
    Label14->setFont(bannerFont);
    // Inside a toolbar the style paints a label's text in another palette role than
    // WindowText; a style sheet colour holds for every role and style.
    Label14->setStyleSheet("QLabel { color: #ff0000; background: transparent; }");
    Label14->setTextFormat(Qt::PlainText);
    Label14->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label14->setFixedSize(kBannerWidth, kButtonSize);
    ToolBar1->addWidget(Label14);
}

void TZandor::BuildClientArea() {
    // The list on the right and the panel filling the rest, above the status bar, which
    // spans the whole width.
    auto* client = new QWidget(this);
    auto* rows = new QVBoxLayout(client);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    // The stretch of 1 gives spare height to the list and panel, while the status bar below gets
    // none.
    rows->addLayout(columns, 1);

    Panel1 = new BotPanel(client);
    columns->addWidget(Panel1, 1);
    ListBox1 = new BotList(client);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setFixedWidth(kListWidth);
    // One placeholder for each slot, so that a row number is a slot number from the start;
    // RefreshBotList later puts the real labels in.
    for (int slot = 0; slot < BotCount; ++slot) {
        ListBox1->addItem("Bot");
    }
    columns->addWidget(ListBox1);
    StatusBar1 = new StatusPanels(client);
    rows->addWidget(StatusBar1);
    setCentralWidget(client);

    // Tab goes from the panel's last control on to the list. The chain must not be empty, since
    // back() is taken from it.
    setTabOrder(Panel1->FocusChain().back(), ListBox1);
    Bind(ListBox1, &BotList::entryChosen, &TZandor::ListBox1Click);
    Bind(Panel1->Button1, &QPushButton::clicked, &TZandor::Button1Click);
    Bind(Panel1->Button2, &QPushButton::clicked, &TZandor::Button2Click);
    UpdatePanelButtons();
}

// The click handlers look the dialog up at each click, so a replacement serves from the next click
// on. They dereference it without a check, so it must not be null.
void TZandor::SetDialog(DialogRole role, std::unique_ptr<PathDialog> dialog) {
    switch (role) {
        case DialogRole::OpenIni:
            OpenIniDialog = std::move(dialog);
            break;
        case DialogRole::SaveIni:
            SaveIniDialog = std::move(dialog);
            break;
        case DialogRole::OpenBot:
            OpenBotDialog = std::move(dialog);
            break;
        case DialogRole::SaveBot:
            SaveBotDialog = std::move(dialog);
            break;
    }
}

void TZandor::SetErrorBox(std::unique_ptr<ErrorBox> errorBox) {
    errorBox_ = std::move(errorBox);
}

// Returns -1 when nothing is selected, which the handlers take as nothing to do. The row serves as
// the slot because the entries are added in slot order.
int TZandor::SelectedSlot() const {
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    return selected.isEmpty() ? -1 : ListBox1->row(selected.constFirst());
}

// Clearing the list also clears its selection. With selectFirst false nothing is selected
// afterwards, and both panel buttons go off until the player chooses a bot again.
void TZandor::RefreshBotList(bool selectFirst) {
    {
        const QSignalBlocker quiet(ListBox1);  // the program's changes run no click handler
        ListBox1->clear();
        for (int slot = 0; slot < BotCount; ++slot) {
            ListBox1->addItem(ListLabel(slot, roster_.BotRoster[slot]));
        }
        if (selectFirst) {
            ListBox1->setCurrentRow(0);
        }
    }
    ListBox1->viewport()->update();
    // Called by hand, because the blocked signals did not run ListBox1Click, which would otherwise
    // do it.
    UpdatePanelButtons();
}

// "Accept changes" and "Reset this bot" act on the selected slot only.
void TZandor::UpdatePanelButtons() {
    const bool hasSlot = SelectedSlot() >= 0;
    Panel1->Button1->setEnabled(hasSlot);
    Panel1->Button2->setEnabled(hasSlot);
}

void TZandor::LoadFrom(PathDialog& dialog) {
    // When LoadRoster returns false, the list, its selection and the panel stay as they are.
    if (!LoadRoster(dialog, roster_)) {
        return;
    }
    RefreshBotList(true);
    // Show the freshly loaded slot 0, so that "Accept changes" cannot store a bot from
    // before the load over it.
    ShowSlot(0);
}

void TZandor::LoadIniClick() {
    LoadFrom(*OpenIniDialog);
}
void TZandor::LoadBotsClick() {
    LoadFrom(*OpenBotDialog);
}
void TZandor::WriteIniClick() {
    // What is written is roster_, so edits in the panel go into the file only once Button1Click
    // has stored them.
    SaveRoster(*SaveIniDialog, roster_);
}
void TZandor::WriteBotsClick() {
    SaveRoster(*SaveBotDialog, roster_);
}

// Shows the slot and clears the mark afterwards, since filling the controls may set it.
void TZandor::ShowSlot(int slot) {
    Panel1->ShowBot(roster_.BotRoster[slot], slot);
    Panel1->SetMark(false);
}

void TZandor::ListBox1Click() {
    // Done before the test, so that the buttons also go off when the selection has become empty.
    UpdatePanelButtons();
    if (const int slot = SelectedSlot(); slot >= 0) {
        ShowSlot(slot);
    }
}

void TZandor::Button1Click() {
    // The slot must be read before RefreshBotList empties the selection.
    const int slot = SelectedSlot();
    if (slot < 0) {
        return;
    }
    Panel1->SetMark(false);
    Panel1->StoreBot(roster_.BotRoster[slot]);
    // The stored bot may have a new name, so the labels are built again.
    RefreshBotList(false);
}

// Drops the panel's edits by showing the slot's stored bot again; the roster itself is not
// touched.
void TZandor::Button2Click() {
    if (const int slot = SelectedSlot(); slot >= 0) {
        ShowSlot(slot);
    }
}

void TZandor::Quit1Click() {
    // Ends the event loop, so that exec() returns 0. The window gets no close event on this way
    // out.
    QCoreApplication::exit(0);
}

}  // namespace zandor
