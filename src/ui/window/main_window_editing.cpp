// SPDX-License-Identifier: MIT
// The Edit menu: bots copied, pasted and moved as units, undo and redo of every roster change.
#include <QAction>
#include <QMenuBar>

#include "ui/roster/bot_list.h"
#include "ui/roster/roster_view.h"
#include "ui/window/main_window.h"
#include "ui/window/undo_keys.h"

namespace zandor {

QMenu* MainWindow::BuildEditMenu() {
    QMenu* editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->setObjectName("Edit1");
    QAction* undoAction = document_->History()->createUndoAction(this, tr("&Undo"));
    undoAction->setObjectName("Undo1");
    undoAction->setShortcut(QKeySequence::Undo);
    QAction* redoAction = document_->History()->createRedoAction(this, tr("&Redo"));
    redoAction->setObjectName("Redo1");
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    editMenu->addAction(undoAction);
    editMenu->addAction(redoAction);
    new UndoKeys(this, undoAction, redoAction, [this] { return view_->HasPendingEdits(); });
    editMenu->addSeparator();

    // These act on the selected bot, so their keys work while the list has the focus; a text
    // box keeps Ctrl+C and Ctrl+V for its text.
    const auto addListAction = [this, editMenu](const char* name, const QString& text,
                                                const QKeySequence& keys, auto handler) {
        QAction* action = editMenu->addAction(text);
        action->setObjectName(name);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        botList_->addAction(action);
        Bind(action, &QAction::triggered, handler);
    };
    addListAction("CopyBot1", tr("&Copy bot"), QKeySequence::Copy,
                  [this] { view_->CopySelected(); });
    addListAction("PasteBot1", tr("&Paste bot"), QKeySequence::Paste,
                  [this] { view_->PasteIntoSelected(); });
    editMenu->addSeparator();
    addListAction("MoveUp1", tr("&Move bot up"), QKeySequence(Qt::CTRL | Qt::Key_Up),
                  [this] { view_->MoveSelected(view_->SelectedSlot() - 1); });
    addListAction("MoveDown1", tr("Move bot &down"), QKeySequence(Qt::CTRL | Qt::Key_Down),
                  [this] { view_->MoveSelected(view_->SelectedSlot() + 1); });
    botList_->setContextMenuPolicy(Qt::ActionsContextMenu);
    return editMenu;
}

}  // namespace zandor
