#include <QApplication>

namespace zandor {
int RunMainWindowTests(int argc, char** argv);
int RunBotPanelTests(int argc, char** argv);
int RunEndToEndTests(int argc, char** argv);
int RunRealUseTests(int argc, char** argv);
int RunEditingTests(int argc, char** argv);
}  // namespace zandor

// One application for all window tests, as the editor has one.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Zandor Alpha");
    QApplication::setApplicationVersion("0.1.1.30");
    int failed = 0;
    failed += zandor::RunMainWindowTests(argc, argv);
    failed += zandor::RunBotPanelTests(argc, argv);
    failed += zandor::RunEndToEndTests(argc, argv);
    failed += zandor::RunRealUseTests(argc, argv);
    failed += zandor::RunEditingTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
