#include <QApplication>

#include "roster/roster.h"
#include "ui/error_box.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    // The roster lives longer than the window: it is released after the window is gone.
    zandor::Roster roster;
    QApplication application(argc, argv);
    QApplication::setApplicationName(zandor::kApplicationTitle);
    QApplication::setApplicationVersion(ZANDOR_VERSION);

    zandor::MainWindow window(roster);
    window.showMaximized();
    // "zandor FILE", as the desktop's "Open with" starts it: FILE is opened like an import.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 2) {
        window.OpenFile(arguments.at(1));
    }
    return QApplication::exec();
}
