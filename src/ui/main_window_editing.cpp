// The Edit and Help menus: bots copied, pasted and moved as units, undo and redo of every
// roster change, and the window title that names the file and marks unsaved changes.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>

#include "files/bot_text.h"
#include "roster/fields.h"
#include "ui/main_window.h"
#include "ui/roster_change.h"
#include "ui/text8.h"

namespace zandor {

void MainWindow::BuildEditMenu() {
    editMenu = mainMenu->addMenu(tr("&Edit"));
    editMenu->setObjectName("Edit1");
    undoAction = undoStack->createUndoAction(this, tr("Undo"));
    undoAction->setObjectName("Undo1");
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = undoStack->createRedoAction(this, tr("Redo"));
    redoAction->setObjectName("Redo1");
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    editMenu->addAction(undoAction);
    editMenu->addAction(redoAction);
    editMenu->addSeparator();

    // These act on the selected bot, so their keys work while the list has the focus; a text
    // box keeps Ctrl+C and Ctrl+V for its text.
    const auto addListAction = [this](const char* name, const QString& text,
                                      const QKeySequence& keys, void (MainWindow::*handler)()) {
        QAction* action = editMenu->addAction(text);
        action->setObjectName(name);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        botList->addAction(action);
        Bind(action, &QAction::triggered, handler);
        return action;
    };
    copyBotAction = addListAction("CopyBot1", tr("&Copy bot"), QKeySequence::Copy,
                                  &MainWindow::onCopyBotTriggered);
    pasteBotAction = addListAction("PasteBot1", tr("&Paste bot"), QKeySequence::Paste,
                                   &MainWindow::onPasteBotTriggered);
    editMenu->addSeparator();
    moveUpAction = addListAction("MoveUp1", tr("Move bot &up"), QKeySequence(Qt::CTRL | Qt::Key_Up),
                                 &MainWindow::onMoveUpTriggered);
    moveDownAction =
        addListAction("MoveDown1", tr("Move bot &down"), QKeySequence(Qt::CTRL | Qt::Key_Down),
                      &MainWindow::onMoveDownTriggered);
    botList->setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(botList, &BotList::botDropped, this, [this](int from, int to) {
        RunHandler(*errorBox_, [&] {
            if (SelectedSlot() == from && SettlePendingEdits()) {
                MoveSelectedBot(to);
            }
        });
    });
    connect(undoStack, &QUndoStack::cleanChanged, this, &MainWindow::UpdateTitle);
    connect(botPanel, &BotPanel::markChanged, this, &MainWindow::UpdateTitle);
}

void MainWindow::BuildHelpMenu() {
    helpMenu = mainMenu->addMenu(tr("&Help"));
    helpMenu->setObjectName("Help1");
    aboutAction = helpMenu->addAction(tr("&About Zandor"));
    aboutAction->setObjectName("About1");
    Bind(aboutAction, &QAction::triggered, &MainWindow::onAboutTriggered);
}

void MainWindow::ChangeRoster(const QString& step, const BotTable& bots, int selectedSlot) {
    if (bots == roster_.BotRoster) {
        ShowRosterState(bots, selectedSlot);  // nothing to undo, but the panel shows it stored
        return;
    }
    undoStack->push(new RosterChange(
        step, roster_.BotRoster, SelectedSlot(), bots, selectedSlot,
        [this](const BotTable& state, int slot) { ShowRosterState(state, slot); }));
}

// Undo and redo run outside the handlers' error box, so nothing here may throw past it.
void MainWindow::ShowRosterState(const BotTable& bots, int selectedSlot) {
    roster_.BotRoster = bots;
    RefreshBotList(false);
    if (selectedSlot < 0) {
        return;
    }
    {
        const QSignalBlocker quiet(botList);
        botList->setCurrentRow(selectedSlot);
    }
    UpdatePanelButtons();
    RunHandler(*errorBox_, [&] { ShowSlot(selectedSlot); });
}

void MainWindow::onCopyBotTriggered() {
    if (const int slot = SelectedSlot(); slot >= 0) {
        QGuiApplication::clipboard()->setText(Text8ToQString(BotToText(roster_.BotRoster[slot])));
    }
}

void MainWindow::onPasteBotTriggered() {
    const int slot = SelectedSlot();
    if (slot < 0 || !SettlePendingEdits()) {
        return;
    }
    const std::optional<std::string> text =
        QStringToText8Exactly(QGuiApplication::clipboard()->text());
    if (!text) {
        throw BotTextError::ForeignCharacters();
    }
    BotTable bots = roster_.BotRoster;
    bots[slot] = BotFromText(*text, bots[slot]);
    ChangeRoster(tr("Paste bot into %1").arg(QString::fromStdString(SlotLabel(slot))), bots, slot);
}

void MainWindow::onMoveUpTriggered() {
    if (const int slot = SelectedSlot(); slot > 0 && SettlePendingEdits()) {
        MoveSelectedBot(slot - 1);
    }
}

void MainWindow::onMoveDownTriggered() {
    if (const int slot = SelectedSlot(); slot >= 0 && slot + 1 < BotCount && SettlePendingEdits()) {
        MoveSelectedBot(slot + 1);
    }
}

void MainWindow::MoveSelectedBot(int to) {
    const int from = SelectedSlot();
    if (from < 0 || to < 0 || to >= BotCount || to == from) {
        return;
    }
    BotTable bots = roster_.BotRoster;
    MoveBot(bots, from, to);
    ChangeRoster(tr("Move %1 to slot %2").arg(QString::fromStdString(SlotLabel(from))).arg(to),
                 bots, to);
}

void MainWindow::SetCurrentFile(const std::string& path) {
    currentFilePath_ = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    UpdateTitle();
}

// "User.ini — Zandor", with a "*" in front while there are unsaved changes; "Zandor" until a
// file was loaded or saved.
void MainWindow::UpdateTitle() {
    if (currentFilePath_.isEmpty()) {
        return;
    }
    const QString name = QFileInfo(currentFilePath_).fileName();
    setWindowTitle("[*]" + name + QString::fromUtf8(" \u2014 Zandor"));
    setWindowModified(HasUnsavedChanges());
}

void MainWindow::onAboutTriggered() {
    QMessageBox box(QMessageBox::Information, tr("About Zandor"),
                    tr("Zandor %1\nAn editor for the bot roster of the game UT.\n\nQt %2\n\n"
                       "Copyright 2026 the Zandor developers. No licence has been granted for "
                       "Zandor yet: all rights are reserved by the Zandor developers.")
                        .arg(QApplication::applicationVersion(), QString::fromLatin1(qVersion())),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace zandor
