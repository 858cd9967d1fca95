// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include "panel_widgets.h"
#include "ui/roster/bot_list.h"
#include "ui/roster/bot_panel.h"
#include "ui/window/status_panels.h"

namespace zandor {

// The window's parts, found by their object names as any tool that drives the window finds
// them; a missing one fails the test at once.
struct WindowWidgets {
    // Each lookup runs once, here, so the window must already have built and named its whole
    // object tree. A part that the window deletes or replaces later leaves a stale pointer behind.
    explicit WindowWidgets(QWidget& window)
        : mainMenu(Find<QMenuBar>(window, "MainMenu1")),
          fileMenu(Find<QMenu>(window, "File1")),
          quitAction(Find<QAction>(window, "Quit1")),
          botsMenu(Find<QMenu>(window, "Bots1")),
          importUserIniAction(Find<QAction>(window, "ImportUTUserini1")),
          exportUserIniAction(Find<QAction>(window, "ExportUTUserini1")),
          botsSeparator(Find<QAction>(window, "N2")),
          openBotFileAction(Find<QAction>(window, "OpenBotPreselection1")),
          writeBotFileAction(Find<QAction>(window, "WriteBotPreselection1")),
          editMenu(Find<QMenu>(window, "Edit1")),
          undoAction(Find<QAction>(window, "Undo1")),
          redoAction(Find<QAction>(window, "Redo1")),
          copyBotAction(Find<QAction>(window, "CopyBot1")),
          pasteBotAction(Find<QAction>(window, "PasteBot1")),
          moveUpAction(Find<QAction>(window, "MoveUp1")),
          moveDownAction(Find<QAction>(window, "MoveDown1")),
          helpMenu(Find<QMenu>(window, "Help1")),
          aboutAction(Find<QAction>(window, "About1")),
          undoStack(Find<QUndoStack>(window, "UndoStack")),
          toolBar(Find<QToolBar>(window, "ToolBar1")),
          loadIniButton(Find<QToolButton>(window, "LoadIni")),
          writeIniButton(Find<QToolButton>(window, "WriteIni")),
          loadBotsButton(Find<QToolButton>(window, "LoadBots")),
          writeBotsButton(Find<QToolButton>(window, "WriteBots")),
          warningBanner(Find<QLabel>(window, "Label14")),
          statusPanels(Find<StatusPanels>(window, "StatusBar1")),
          botList(Find<BotList>(window, "ListBox1")),
          panelScrollArea(Find<QScrollArea>(window, "PanelScrollArea")),
          botPanel(Find<BotPanel>(window, "Panel1")),
          panel(*botPanel) {}

    // These pointers borrow objects from the window's object tree and own nothing, so this struct
    // must not be used after the window is destroyed.
    QMenuBar* mainMenu;
    QMenu* fileMenu;
    QAction* quitAction;
    QMenu* botsMenu;
    QAction* importUserIniAction;
    QAction* exportUserIniAction;
    QAction* botsSeparator;
    QAction* openBotFileAction;
    QAction* writeBotFileAction;
    QMenu* editMenu;
    QAction* undoAction;
    QAction* redoAction;
    QAction* copyBotAction;
    QAction* pasteBotAction;
    QAction* moveUpAction;
    QAction* moveDownAction;
    QMenu* helpMenu;
    QAction* aboutAction;
    // An undo stack is a QObject but not a widget, so it is found only if it sits below the window
    // in the object tree.
    QUndoStack* undoStack;
    QToolBar* toolBar;
    QToolButton* loadIniButton;
    QToolButton* writeIniButton;
    QToolButton* loadBotsButton;
    QToolButton* writeBotsButton;
    QLabel* warningBanner;
    StatusPanels* statusPanels;
    BotList* botList;
    QScrollArea* panelScrollArea;
    BotPanel* botPanel;
    // Must stay declared after botPanel: members are initialized in declaration order, and this
    // one is built from *botPanel.
    PanelWidgets panel;

private:
    // T has to be a QObject class, since both findChild and staticMetaObject rely on its
    // meta-object. Being static, it can run while the members are still being initialized.
    template <typename T>
    static T* Find(QWidget& window, const char* name) {
        // The search covers all descendants, not just direct children, and needs both name and
        // type to match: a QAction named "File1" would not satisfy Find<QMenu>. If several objects
        // match, one is returned without complaint.
        T* found = window.findChild<T*>(name);
        if (found == nullptr) {
            // qFatal ends the process, so no null pointer reaches the members or the *botPanel
            // dereference. For a missing File1 the text is "the window has no QMenu named File1".
            qFatal("the window has no %s named %s", T::staticMetaObject.className(), name);
        }
        return found;
    }
};

}  // namespace zandor
