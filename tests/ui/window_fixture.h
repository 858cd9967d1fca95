// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "roster/roster.h"
#include "test_doubles.h"
#include "ui/window/main_window.h"
#include "window_widgets.h"

namespace zandor {

// A shown main window whose dialogs and error box the test answers.
struct WindowFixture {
    WindowFixture() : window(roster) {
        auto install = [this](MainWindow::DialogRole role, FakeDialog*& dialog, int* runs) {
            auto fake = std::make_unique<FakeDialog>(runs);
            dialog = fake.get();
            window.SetDialog(role, std::move(fake));
        };
        install(MainWindow::DialogRole::OpenIni, openIni, &openIniRuns);
        install(MainWindow::DialogRole::SaveIni, saveIni, &saveIniRuns);
        install(MainWindow::DialogRole::OpenBot, openBot, &openBotRuns);
        install(MainWindow::DialogRole::SaveBot, saveBot, &saveBotRuns);
        window.SetErrorBox(std::make_unique<RecordingErrorBox>(&errors));
        auto fakeQuestions = std::make_unique<FakeQuestions>();
        questions = fakeQuestions.get();
        window.SetQuestions(std::move(fakeQuestions));
        window.SetRunningGames([this] { return runningGames; });
        window.show();
    }

    std::string PathOf(const QString& name) const {
        return QDir(dir.path()).filePath(name).toStdString();
    }

    // A click on a list entry, as the user makes it, and what it leads to once it has been
    // handled (a question about edits not accepted waits until then).
    void ClickEntry(int row) {
        QListWidget* list = ui.botList;
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QCoreApplication::processEvents();
    }

    void Load(const std::string& path) {
        openIni->Answer(path);
        QTest::mouseClick(ui.loadIniButton, Qt::LeftButton);
    }

    void Save(const std::string& path) {
        saveIni->Answer(path);
        QTest::mouseClick(ui.writeIniButton, Qt::LeftButton);
    }

    Roster roster;
    std::vector<RunningGame> runningGames;  // none unless a test starts the game
    MainWindow window;
    const WindowWidgets ui{window};
    QStringList errors;
    FakeQuestions* questions = nullptr;  // owned by the window
    QTemporaryDir dir;
    FakeDialog* openIni = nullptr;
    FakeDialog* saveIni = nullptr;
    FakeDialog* openBot = nullptr;
    FakeDialog* saveBot = nullptr;
    int openIniRuns = 0, saveIniRuns = 0, openBotRuns = 0, saveBotRuns = 0;
};

}  // namespace zandor
