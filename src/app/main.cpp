// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QCommandLineParser>
#include <QTranslator>
#include <optional>

#include "app/font_configuration.h"
#include "app/running_mark.h"
#include "app/start_failure.h"
#include "app/usage_error.h"
#include "files/roster_history.h"
#include "files/save_points.h"
#include "files/system/user_data_folder.h"
#include "roster/roster.h"
#include "ui/dialogs/error_box.h"
#include "ui/system/path_text.h"
#include "ui/text/translations.h"
#include "ui/window/application_title.h"
#include "ui/window/main_window.h"

namespace {

void NameTheProgram() {
    QCoreApplication::setApplicationName(zandor::kApplicationTitle);
    QCoreApplication::setApplicationVersion(ZANDOR_VERSION);
}

// The file named on the command line, if any. --help, --version, an unknown option and more
// than one file end the program here, before any window or display is needed.
std::optional<QString> FileToOpen(int& argc, char** argv) {
    const QCoreApplication console(argc, argv);
    NameTheProgram();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Zandor edits the bot roster of the game UT."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("main", "FILE"),
        QCoreApplication::translate("main", "A User.ini or bot preselection (.kbo) to open."),
        QCoreApplication::translate("main", "[FILE]"));
    parser.process(console);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        ReportUsageError(
            QCoreApplication::translate("main", "Only one FILE can be opened at a time.") + "\n\n" +
            parser.helpText());
        std::exit(2);
    }
    return files.isEmpty() ? std::nullopt
                           : std::optional(zandor::CommandLinePath(files.front(), argc, argv));
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<QString> file = FileToOpen(argc, argv);
    FontConfigurationReading fonts;  // while the display opens
    MarkRunning();

    // The roster lives longer than the window: it is released after the window is gone.
    zandor::Roster roster;
    // Every save keeps restore points in the user's own data folder.
    if (const std::optional<std::string> history = zandor::UserHistoryFolder()) {
        zandor::KeepRestorePointsIn(std::make_shared<zandor::RosterHistory>(*history));
    }
    HoldBackWindowSystemMessages();
    QApplication application(argc, argv);
    WindowSystemOpened();
    NameTheProgram();
    QTranslator own, qt;
    zandor::InstallTranslations(own, qt);
    fonts.Wait();
    zandor::MainWindow window(roster);
    window.showMaximized();
    // "zandor FILE", as the desktop's "Open with" starts it: FILE is opened like an import.
    if (file) {
        window.OpenFile(*file);
    }
    return QApplication::exec();
}
