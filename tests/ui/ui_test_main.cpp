// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QByteArray>
#include <QByteArrayList>
#include <QTranslator>
#include <vector>

#include "ui/text/translations.h"

namespace zandor {
int RunAccessibilityTests(int argc, char** argv);
int RunBotListTests(int argc, char** argv);
int RunBotPanelTests(int argc, char** argv);
int RunChoiceCompleterTests(int argc, char** argv);
int RunErrorBoxTests(int argc, char** argv);
int RunFileDialogsTests(int argc, char** argv);
int RunLibraryTests(int argc, char** argv);
int RunLibraryModelTests(int argc, char** argv);
int RunLibraryViewTests(int argc, char** argv);
int RunMainWindowTests(int argc, char** argv);
int RunQuestionsTests(int argc, char** argv);
int RunRestorePointsTests(int argc, char** argv);
int RunRosterDocumentTests(int argc, char** argv);
int RunRosterSettingsBarTests(int argc, char** argv);
int RunRosterViewTests(int argc, char** argv);
int RunSingleLineEditTests(int argc, char** argv);
int RunTranslationsTests(int argc, char** argv);
int RunUndoKeysTests(int argc, char** argv);
}  // namespace zandor

namespace {

struct Suite {
    const char* name;
    int (*run)(int argc, char** argv);
};

constexpr Suite kSuites[] = {
    {"TestAccessibility", zandor::RunAccessibilityTests},
    {"TestBotList", zandor::RunBotListTests},
    {"TestBotPanel", zandor::RunBotPanelTests},
    {"TestChoiceCompleter", zandor::RunChoiceCompleterTests},
    {"TestErrorBox", zandor::RunErrorBoxTests},
    {"TestFileDialogs", zandor::RunFileDialogsTests},
    {"TestLibrary", zandor::RunLibraryTests},
    {"TestLibraryModel", zandor::RunLibraryModelTests},
    {"TestLibraryView", zandor::RunLibraryViewTests},
    {"TestMainWindow", zandor::RunMainWindowTests},
    {"TestQuestions", zandor::RunQuestionsTests},
    {"TestRestorePoints", zandor::RunRestorePointsTests},
    {"TestRosterDocument", zandor::RunRosterDocumentTests},
    {"TestRosterSettingsBar", zandor::RunRosterSettingsBarTests},
    {"TestRosterView", zandor::RunRosterViewTests},
    {"TestSingleLineEdit", zandor::RunSingleLineEditTests},
    {"TestTranslations", zandor::RunTranslationsTests},
    {"TestUndoKeys", zandor::RunUndoKeysTests},
};

}  // namespace

// One application for all window tests, as the editor has one.
//
// "--suite NAME" runs that suite only, and may be given more than once (the suites that read
// the window's words run again under German).
// "--logs DIR" writes each suite's results to DIR/<suite>.txt instead of the console: a
// Windows program without a console (as under Wine with its output redirected) would send
// them to the debugger channel.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Zandor Alpha");
    QApplication::setApplicationVersion("0.1.1.30");
    // In the system's language, as the editor starts.
    QTranslator own, qt;
    zandor::InstallTranslations(own, qt);
    std::vector<char*> arguments(argv, argv + argc);
    QByteArray logFolder;
    QByteArrayList onlySuites;
    for (auto it = arguments.begin() + 1; it != arguments.end();) {
        const QByteArray option(*it);
        if ((option == "--logs" || option == "--suite") && it + 1 != arguments.end()) {
            if (option == "--logs") {
                logFolder = *(it + 1);
            } else {
                onlySuites << *(it + 1);
            }
            it = arguments.erase(it, it + 2);
        } else {
            ++it;
        }
    }
    int failed = 0, ran = 0;
    for (const Suite& suite : kSuites) {
        if (!onlySuites.isEmpty() && !onlySuites.contains(suite.name)) {
            continue;
        }
        ++ran;
        std::vector<char*> suiteArguments = arguments;
        QByteArray output = "-o";
        QByteArray file = logFolder + "/" + suite.name + ".txt,txt";
        if (!logFolder.isEmpty()) {
            suiteArguments.push_back(output.data());
            suiteArguments.push_back(file.data());
        }
        suiteArguments.push_back(nullptr);
        failed += suite.run(static_cast<int>(suiteArguments.size() - 1), suiteArguments.data());
    }
    return failed == 0 && ran > 0 ? 0 : 1;
}
