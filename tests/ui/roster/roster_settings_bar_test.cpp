// SPDX-License-Identifier: MIT
// The roster's settings above the list: shown, edited with undo, and saved.
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollArea>
#include <QSplitter>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>
#include <set>

#include "files/roster_file.h"
#include "library/library_fixture.h"
#include "roster/slot_list.h"
#include "roster/stock_roster.h"
#include "ui/library/library_panel.h"
#include "ui/system/user_settings.h"
#include "ui_helpers.h"
#include "window_fixture.h"

namespace zandor {

class TestRosterSettingsBar : public QObject {
    Q_OBJECT

private slots:
    // The tests own the user's data folder: Qt's test locations, emptied before each test.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QDir(DefaultLibraryFolder()).removeRecursively(); }
    void cleanupTestCase() {
        QDir(DefaultLibraryFolder()).removeRecursively();
        QStandardPaths::setTestModeEnabled(false);
    }

    // The roster's settings: shown from the file, changed as undoable steps, saved only where
    // they differ, and the Skills slider says the level the game plays the bot at.
    void theRostersSettingsAreEditedAndSaved() {
        WindowFixture f;
        const std::string path = f.PathOf("User.ini");
        WriteFile(path,
                  "[Botpack.ChallengeBotInfo]\r\nDifficulty=9\r\nbRandomOrder=yes\r\n"
                  "BotSkills[0]=1\r\n");
        f.Load(path);
        auto* difficulty = f.window.findChild<QComboBox*>("DifficultyBox");
        auto* randomOrder = f.window.findChild<QCheckBox*>("RandomOrderBox");
        auto* playsAs = f.window.findChild<QLabel*>("PlaysAs1");
        QVERIFY(difficulty && randomOrder && playsAs);
        QCOMPARE(difficulty->currentText(), QString("Godlike (9)"));  // beyond: with its number
        QVERIFY(randomOrder->isChecked());                            // "yes" plays the game's own
        QCOMPARE(playsAs->text(), QString("plays as Godlike"));

        difficulty->setCurrentIndex(4);
        emit difficulty->activated(4);
        QCOMPARE(f.roster.Settings.Difficulty, 4);
        QCOMPARE(playsAs->text(), QString("plays as Masterful"));  // Adept plus 1
        randomOrder->click();
        QCOMPARE(f.roster.Settings.RandomOrder, false);
        f.ui.undoAction->trigger();
        QVERIFY(randomOrder->isChecked());
        f.ui.redoAction->trigger();
        QVERIFY(!randomOrder->isChecked());
        QVERIFY(f.window.HasUnsavedChanges());

        f.Save(path);
        QCOMPARE(ReadFile(path), QByteArray("[Botpack.ChallengeBotInfo]\r\nDifficulty=4\r\n"
                                            "bRandomOrder=False\r\nBotSkills[0]=1\r\n"));
        f.ui.undoAction->trigger();
        f.ui.undoAction->trigger();
        QCOMPARE(difficulty->currentText(), QString("Godlike (9)"));
    }
};

int RunRosterSettingsBarTests(int argc, char** argv) {
    TestRosterSettingsBar tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "roster_settings_bar_test.moc"
