// SPDX-License-Identifier: MIT
// The Edit and Help menus (bots copied, pasted and moved as units, undo and redo of every
// roster change), and the window title that names the file and marks unsaved changes.
#include <QApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>

#include "ui/main_window.h"

namespace zandor {

// The menu entries hold no logic of their own: undo and redo come from the document's history, the
// bot actions call into view_, and About opens a modal box. BuildEditMenu needs mainMenu_,
// document_ and botList_ to exist already, while view_ is not reached until an action triggers. A
// bot action belongs to the menu and to the bot list at once, so a single QAction serves the menu
// entry, the shortcut and the list's context menu. UpdateTitle reads the document's path and the
// unsaved state afresh on each call.
void MainWindow::BuildEditMenu() {
    editMenu_ = mainMenu_->addMenu(tr("&Edit"));
    editMenu_->setObjectName("Edit1");
    // The history keeps this action's enabled state and the step name after "Undo" up to date by
    // itself, so no code here has to refresh it.
    QAction* undoAction = document_->History()->createUndoAction(this, tr("Undo"));
    undoAction->setObjectName("Undo1");
    undoAction->setShortcut(QKeySequence::Undo);
    QAction* redoAction = document_->History()->createRedoAction(this, tr("Redo"));
    redoAction->setObjectName("Redo1");
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    editMenu_->addAction(undoAction);
    editMenu_->addAction(redoAction);
    editMenu_->addSeparator();

    // These act on the selected bot, so their keys work while the list has the focus; a text
    // box keeps Ctrl+C and Ctrl+V for its text.
    const auto addListAction = [this](const char* name, const QString& text,
                                      const QKeySequence& keys, auto handler) {
        QAction* action = editMenu_->addAction(text);
        action->setObjectName(name);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        // Needed besides the menu: a widget shortcut fires when a widget that holds the action has
        // the focus, and the context menu is filled from the list's own actions.
        botList_->addAction(action);
        Bind(action, &QAction::triggered, handler);
    };
    addListAction("CopyBot1", tr("&Copy bot"), QKeySequence::Copy,
                  [this] { view_->CopySelected(); });
    addListAction("PasteBot1", tr("&Paste bot"), QKeySequence::Paste,
                  [this] { view_->PasteIntoSelected(); });
    editMenu_->addSeparator();
    // The target is worked out when the action triggers, not when the menu is built: with slot 3
    // selected it is 2, with slot 0 it is -1, passed on without a range check here.
    addListAction("MoveUp1", tr("Move bot &up"), QKeySequence(Qt::CTRL | Qt::Key_Up),
                  [this] { view_->MoveSelected(view_->SelectedSlot() - 1); });
    addListAction("MoveDown1", tr("Move bot &down"), QKeySequence(Qt::CTRL | Qt::Key_Down),
                  [this] { view_->MoveSelected(view_->SelectedSlot() + 1); });
    botList_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void MainWindow::BuildHelpMenu() {
    QMenu* helpMenu = mainMenu_->addMenu(tr("&Help"));
    helpMenu->setObjectName("Help1");
    QAction* aboutAction = helpMenu->addAction(tr("&About Zandor"));
    aboutAction->setObjectName("About1");
    Bind(aboutAction, &QAction::triggered, [this] { onAboutTriggered(); });
}

void MainWindow::UpdateTitle() {
    const QString name = document_->FilePath().isEmpty()
                             ? tr("No file")
                             : QFileInfo(document_->FilePath()).fileName();
    // Qt shows "[*]" as the modified mark or as nothing, depending on setWindowModified. The title
    // has to carry it before the flag is set, or Qt warns that the placeholder is absent.
    setWindowTitle("[*]" + name + QString::fromUtf8(" \u2014 Zandor"));
    setWindowModified(HasUnsavedChanges());
}

void MainWindow::onAboutTriggered() {
    QMessageBox box(QMessageBox::Information, tr("About Zandor"),
                    tr("Zandor %1\nAn editor for the bot roster of the game UT.\n\nQt %2\n\n"
                       "Copyright 2026 the Zandor developers. Zandor is free software under "
                       "the MIT licence; Qt is used under the LGPL-3.0.")
                        .arg(QApplication::applicationVersion(), QString::fromLatin1(qVersion())),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace zandor
