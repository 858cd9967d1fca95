// SPDX-License-Identifier: MIT
// The yardstick for the editor's start-up: a bare Qt main window with a toolbar, a list and a
// status bar, shown maximised.
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare");
    window.addToolBar(new QToolBar(&window));
    window.setCentralWidget(new QListWidget(&window));
    window.statusBar()->showMessage("ready");
    window.showMaximized();
    return QApplication::exec();
}
