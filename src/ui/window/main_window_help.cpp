// SPDX-License-Identifier: MIT
// The Help menu and its About box.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>

#include "ui/window/main_window.h"

namespace zandor {

// Adds a Help menu whose one entry opens, through Bind, a modal box naming the program's version
// and the Qt version it runs with.
void MainWindow::BuildHelpMenu() {
    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName("Help1");
    QAction* aboutAction = helpMenu->addAction(tr("&About Zandor"));
    aboutAction->setObjectName("About1");
    Bind(aboutAction, &QAction::triggered, [this] { ShowAbout(); });
}

void MainWindow::ShowAbout() {
    QMessageBox box(QMessageBox::Information, tr("About Zandor"),
                    tr("Zandor %1\nAn editor for the bot roster of the game UT.\n\nQt %2\n\n"
                       "Copyright 2026 the Zandor developers. Zandor is free software under "
                       "the MIT licence; Qt is used under the LGPL-3.0.")
                        .arg(QApplication::applicationVersion(), QString::fromLatin1(qVersion())),
                    QMessageBox::Ok, this);
    // Fixed to plain text so that the text is never guessed to be rich text, where the "\n" breaks
    // would not show as line ends.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace zandor
