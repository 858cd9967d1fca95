// SPDX-License-Identifier: MIT
// The roster's settings above the list: shown, edited with undo, and saved.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "library/library_fixture.h"
#include "ui_helpers.h"
#include "window_fixture.h"

namespace zandor {

class TestRosterSettingsBar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestLocations(); }
    void init() { EmptyLibraryFolder(); }
    void cleanupTestCase() { LeaveTestLocations(); }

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
