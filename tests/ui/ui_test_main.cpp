#include <QApplication>
#include <QByteArray>
#include <vector>

namespace zandor {
int RunMainWindowTests(int argc, char** argv);
int RunBotPanelTests(int argc, char** argv);
int RunEndToEndTests(int argc, char** argv);
int RunRealUseTests(int argc, char** argv);
int RunEditingTests(int argc, char** argv);
int RunRosterSavingTests(int argc, char** argv);
}  // namespace zandor

namespace {

struct Suite {
    const char* name;
    int (*run)(int argc, char** argv);
};

constexpr Suite kSuites[] = {
    {"TestMainWindow", zandor::RunMainWindowTests},
    {"TestBotPanel", zandor::RunBotPanelTests},
    {"TestEndToEnd", zandor::RunEndToEndTests},
    {"TestRealUse", zandor::RunRealUseTests},
    {"TestEditing", zandor::RunEditingTests},
    {"TestRosterSaving", zandor::RunRosterSavingTests},
};

}  // namespace

// One application for all window tests, as the editor has one.
//
// "--logs DIR" writes each suite's results to DIR/<suite>.txt instead of the console: a
// Windows program without a console (as under Wine with its output redirected) would send
// them to the debugger channel.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Zandor Alpha");
    QApplication::setApplicationVersion("0.1.1.30");
    std::vector<char*> arguments(argv, argv + argc);
    QByteArray logFolder;
    for (auto it = arguments.begin() + 1; it != arguments.end(); ++it) {
        if (QByteArray(*it) == "--logs" && it + 1 != arguments.end()) {
            logFolder = *(it + 1);
            arguments.erase(it, it + 2);
            break;
        }
    }
    int failed = 0;
    for (const Suite& suite : kSuites) {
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
    return failed == 0 ? 0 : 1;
}
