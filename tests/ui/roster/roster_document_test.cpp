// SPDX-License-Identifier: MIT
// What a save writes and when it asks first (only what the player changed, never another
// file's roster overwritten unasked), and the history of changes.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "files/roster_file.h"
#include "game_view.h"
#include "hand_edited_shapes.h"
#include "test_files.h"
#include "ui/dialogs/error_box.h"
#include "ui/roster/save_effect.h"
#include "ui_helpers.h"

namespace zandor {

namespace {

constexpr const char* kOddBot3 =
    "[Botpack.ChallengeBotInfo]\r\nBotNames[3]=Odd\r\nBotTeams[3]=5\r\nBotSkills[3]=1.5\r\n"
    "BotAccuracy[3]=0.333333\r\nCombatStyle[3]=0.3\r\nCamping[3]=0.125\r\nBotJumpy[3]=2\r\n"
    "[Other]\r\nkey=1\r\n";

}  // namespace

class TestRosterDocument : public QObject {
    Q_OBJECT

private slots:
    // Renaming a bot whose other values no control can show keeps every one of them.
    void acceptStoresOnlyWhatThePlayerChanged() {
        WindowFixture f;
        const std::string path = f.PathOf("User.ini");
        WriteFile(path, kOddBot3);
        f.Load(path);
        f.ClickEntry(3);
        const PanelWidgets p(*f.ui.botPanel);
        QCOMPARE(p.skillValue->text(), QString("1.5"));
        QCOMPARE(p.teamList->currentText(), QString("5"));
        p.nameEdit->setText("Renamed");
        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        f.Save(path);
        QVERIFY(f.errors.isEmpty());
        QByteArray expected = kOddBot3;
        expected.replace("BotNames[3]=Odd", "BotNames[3]=Renamed");
        QCOMPARE(ReadFile(path), expected);
    }

    // The game's own User.ini, loaded and saved as it is, comes out byte for byte.
    void anUnchangedRosterSavesNoByte() {
        WindowFixture f;
        QFile fixture(QStringLiteral(ZANDOR_FIXTURES_DIR "/User.ini"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray original = fixture.readAll();
        const std::string path = f.PathOf("User.ini");
        WriteFile(path, original);
        f.Load(path);
        f.ClickEntry(18);
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);
        f.Save(path);
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(ReadFile(path), original);
    }

    // Save offers the file the roster belongs to; another existing file is replaced only when
    // the player says so, the roster's own file without a question.
    void saveGoesToTheRostersFile() {
        WindowFixture f;
        const std::string a = f.PathOf("a/User.ini");
        const std::string b = f.PathOf("b/User.ini");
        QVERIFY(QDir(f.dir.path()).mkpath("a"));
        QVERIFY(QDir(f.dir.path()).mkpath("b"));
        WriteFile(a, "[Botpack.ChallengeBotInfo]\nBotNames[0]=A\n");
        WriteFile(b, "[Botpack.ChallengeBotInfo]\nBotNames[0]=B\n");
        f.Load(a);
        f.Save(a);
        QCOMPARE(f.saveIni->proposed, a);
        f.Load(b);
        f.Save(b);
        QCOMPARE(f.saveIni->proposed, b);
        QCOMPARE(f.questions->replaceAsked, 0);
        QCOMPARE(ReadFile(a), QByteArray("[Botpack.ChallengeBotInfo]\nBotNames[0]=A\n"));

        // Choosing the other file: asked; Cancel writes nothing and keeps the unsaved state.
        f.ui.panel.nameEdit->setText("Changed");
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);
        f.questions->replace = false;
        f.Save(a);
        QCOMPARE(f.questions->replaceAsked, 1);
        QCOMPARE(f.questions->replacePath.toStdString(), a);
        QCOMPARE(ReadFile(a), QByteArray("[Botpack.ChallengeBotInfo]\nBotNames[0]=A\n"));
        QVERIFY(f.window.HasUnsavedChanges());
        f.questions->replace = true;
        f.Save(a);
        QCOMPARE(ReadFile(a), QByteArray("[Botpack.ChallengeBotInfo]\nBotNames[0]=Changed\n"));
        QVERIFY(!f.window.HasUnsavedChanges());
        f.Save(f.PathOf("new.ini"));  // a new file replaces nothing
        QCOMPARE(f.questions->replaceAsked, 2);
        QCOMPARE(f.saveIni->proposed, f.PathOf("a/User.ini"));
    }

    // Another program (the game quitting, the companion) changed the bots in the file since
    // the load: the save asks before it puts its roster over them. Other changes need no
    // question and are kept.
    void aSaveAsksBeforeOverwritingChangesMadeElsewhere() {
        WindowFixture f;
        const std::string path = f.PathOf("User.ini");
        WriteFile(path, "[Engine]\r\nx=1\r\n[Botpack.ChallengeBotInfo]\r\nBotNames[0]=Mine\r\n");
        f.Load(path);
        f.ClickEntry(1);
        f.ui.panel.nameEdit->setText("Edited");
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);

        WriteFile(path, "[Engine]\r\nx=2\r\n[Botpack.ChallengeBotInfo]\r\nBotNames[0]=Mine\r\n");
        f.Save(path);
        QCOMPARE(f.questions->otherChangesAsked, 0);
        QCOMPARE(ReadFile(path), QByteArray("[Engine]\r\nx=2\r\n[Botpack.ChallengeBotInfo]\r\n"
                                            "BotNames[0]=Mine\r\nBotNames[1]=Edited\r\n"));

        const QByteArray byTheGame =
            "[Engine]\r\nx=2\r\n[Botpack.ChallengeBotInfo]\r\n"
            "BotNames[0]=Theirs\r\nBotNames[1]=Edited\r\n";
        WriteFile(path, byTheGame);
        f.ui.panel.nameEdit->setText("Again");
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);
        f.questions->saveOverOtherChanges = false;
        f.Save(path);
        QCOMPARE(f.questions->otherChangesAsked, 1);
        QCOMPARE(ReadFile(path), byTheGame);
        QVERIFY(f.window.HasUnsavedChanges());
        f.questions->saveOverOtherChanges = true;
        f.Save(path);
        QCOMPARE(f.questions->otherChangesAsked, 2);
        QCOMPARE(ReadFile(path), QByteArray("[Engine]\r\nx=2\r\n[Botpack.ChallengeBotInfo]\r\n"
                                            "BotNames[0]=Mine\r\nBotNames[1]=Again\r\n"));
        f.Save(path);  // what this save wrote is what it remembers
        QCOMPARE(f.questions->otherChangesAsked, 2);

        // The roster's settings count too: the game's base skill changed meanwhile.
        WriteFile(path,
                  "[Engine]\r\nx=2\r\n[Botpack.ChallengeBotInfo]\r\n"
                  "BotNames[0]=Mine\r\nBotNames[1]=Again\r\nDifficulty=6\r\n");
        f.questions->saveOverOtherChanges = false;
        f.Save(path);
        QCOMPARE(f.questions->otherChangesAsked, 3);
        // Saved anyway: only the name changed here is written; the window shows the file's
        // base skill, and a later save writes it as it is.
        f.ui.panel.nameEdit->setText("Third");
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);
        f.questions->saveOverOtherChanges = true;
        f.Save(path);
        QCOMPARE(f.questions->otherChangesAsked, 4);
        QCOMPARE(testing_support::GameReadsSettings(ReadFile(path).toStdString()).difficulty, 6);
        QCOMPARE(f.roster.Settings.Difficulty, 6);
        QVERIFY(!f.window.HasUnsavedChanges());
        f.Save(path);
        QCOMPARE(f.questions->otherChangesAsked, 4);
        QCOMPARE(testing_support::GameReadsSettings(ReadFile(path).toStdString()).difficulty, 6);
    }

    // With "Adjust skill" on, a note beside the box says that the game moves the base skill
    // and writes it back; a base skill the game took beyond Godlike shows as Godlike with its
    // number.
    void adjustSkillSaysTheGameChangesTheDifficulty() {
        WindowFixture f;
        const std::string path = f.PathOf("User.ini");
        WriteFile(path, "[Botpack.ChallengeBotInfo]\nDifficulty=12\nbAdjustSkill=True\n");
        f.Load(path);
        auto* adjust = f.window.findChild<QCheckBox*>("AdjustSkillBox");
        auto* note = f.window.findChild<QLabel*>("AdjustSkillNote");
        auto* difficulty = f.window.findChild<QComboBox*>("DifficultyBox");
        QVERIFY(adjust && note && difficulty);
        QCOMPARE(difficulty->currentText(), QString("Godlike (12)"));
        QVERIFY(adjust->isChecked());
        QVERIFY(note->isVisibleTo(&f.window));
        QCOMPARE(note->text(), QString("The game then changes the Difficulty during play and "
                                       "writes it into User.ini."));
        QCOMPARE(adjust->accessibleDescription(), note->text());
        adjust->click();
        QVERIFY(!note->isVisibleTo(&f.window));
        QCOMPARE(adjust->accessibleDescription(), QString());
        f.ui.undoAction->trigger();
        QVERIFY(note->isVisibleTo(&f.window));
    }

    // A save into a folder without User.ini begins the file as the game's DefUser.ini there;
    // without one the file holds the bots alone, and the window says so.
    void aNewUserIniBeginsAsTheGamesDefUserIni() {
        WindowFixture f;
        QStringList notices;
        f.window.SetErrorBox(std::make_unique<RecordingErrorBox>(&f.errors, &notices));
        f.roster.BotRoster[0].Name = "Zed";
        const QByteArray defaults = "[Engine.Input]\nW=MoveForward\n";
        WriteFile(f.PathOf("DefUser.ini"), defaults);
        f.Save(f.PathOf("User.ini"));
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(notices, QStringList());
        const QByteArray saved = ReadFile(f.PathOf("User.ini"));
        QVERIFY2(saved.startsWith(defaults + "[Botpack.ChallengeBotInfo]"), saved.constData());
        QCOMPARE(ReadFile(f.PathOf("DefUser.ini")), defaults);

        QVERIFY(QDir(QString::fromStdString(f.PathOf(""))).mkdir("Other"));
        f.Save(f.PathOf("Other/User.ini"));
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(notices, QStringList{"User.ini is new and holds the bot section only: there is "
                                      "no DefUser.ini of the game beside it to begin it from. A "
                                      "game that reads this file finds none of its other settings "
                                      "there (the player's keys among them)."});
        QVERIFY(ReadFile(f.PathOf("Other/User.ini")).startsWith("[Botpack.ChallengeBotInfo]"));
    }

    // While the game runs, a save into a User.ini asks first (the game writes its own roster
    // over it when it quits); a bot preselection is no file of the game and is written unasked.
    void aSaveWhileTheGameRunsAsksFirst() {
        WindowFixture f;
        const std::string path = f.PathOf("User.ini");
        const QByteArray original = "[Botpack.ChallengeBotInfo]\r\nBotNames[0]=Mine\r\n";
        WriteFile(path, original);
        f.Load(path);
        f.ClickEntry(0);
        f.ui.panel.nameEdit->setText("Edited");
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);

        f.runningGames = {{4242, "ut-bin-amd64"}};
        f.questions->saveWhileGameRuns = false;
        f.Save(path);
        QCOMPARE(f.questions->gameRunningAsked, 1);
        QCOMPARE(f.questions->gameRunningPath, QString::fromStdString(path));
        QCOMPARE(ReadFile(path), original);
        QVERIFY(f.window.HasUnsavedChanges());

        const std::string botFile = f.PathOf("bots.kbo");
        f.saveBot->Answer(botFile);
        QTest::mouseClick(f.ui.writeBotsButton, Qt::LeftButton);
        QCOMPARE(f.questions->gameRunningAsked, 1);
        QVERIFY(QFileInfo::exists(QString::fromStdString(botFile)));

        f.questions->saveWhileGameRuns = true;
        f.Save(path);
        QCOMPARE(f.questions->gameRunningAsked, 2);
        QCOMPARE(ReadFile(path),
                 QByteArray("[Botpack.ChallengeBotInfo]\r\nBotNames[0]=Edited\r\n"));
        QVERIFY(!f.window.HasUnsavedChanges());

        f.runningGames.clear();
        f.Save(path);
        QCOMPARE(f.questions->gameRunningAsked, 2);
    }

    // The roster's settings belong to a User.ini: a save writes those the player changed and
    // no other, so saving a roster into another file, or bots from a preselection, never
    // changes what that file's game plays beyond the changes made.
    void aSaveWritesOnlyTheSettingsThePlayerChanged() {
        WindowFixture f;
        const std::string other = f.PathOf("Other.ini");
        const QByteArray otherBytes =
            "[Botpack.ChallengeBotInfo]\r\nDifficulty=5\r\nbRandomOrder=False\r\n";
        WriteFile(other, otherBytes);
        f.ClickEntry(2);
        f.ui.panel.nameEdit->setText("Edited");
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);
        f.Save(other);  // from the start, with the game's own settings shown
        QCOMPARE(testing_support::GameReadsSettings(ReadFile(other).toStdString()),
                 (testing_support::GameSettingsView{5, false, false}));
        // And the window shows what the file now holds for the game, not the settings it had.
        QCOMPARE(f.roster.Settings.Difficulty, 5);
        QVERIFY(!f.roster.Settings.RandomOrder);
        QCOMPARE(f.window.findChild<QComboBox*>("DifficultyBox")->currentIndex(), 5);
        QVERIFY(!f.window.HasUnsavedChanges());

        const std::string bots = f.PathOf("bots.kbo");
        WriteFile(bots, "[Botpack.ChallengeBotInfo]\r\nBotNames[0]=Pre\r\n");
        f.Load(other);
        f.openBot->Answer(bots);
        QTest::mouseClick(f.ui.loadBotsButton, Qt::LeftButton);
        QCOMPARE(f.roster.BotRoster[0].Name, std::string("Pre"));
        QCOMPARE(f.roster.Settings.Difficulty, 5);  // the User.ini's, kept
        f.Save(other);
        QCOMPARE(testing_support::GameReadsSettings(ReadFile(other).toStdString()),
                 (testing_support::GameSettingsView{5, false, false}));
        // And the window shows what the file now holds for the game, not the settings it had.
        QCOMPARE(f.roster.Settings.Difficulty, 5);
        QVERIFY(!f.roster.Settings.RandomOrder);
        QCOMPARE(f.window.findChild<QComboBox*>("DifficultyBox")->currentIndex(), 5);
        QVERIFY(!f.window.HasUnsavedChanges());

        // A changed setting goes into any User.ini it is saved to; the others stay the file's.
        f.window.findChild<QCheckBox*>("AdjustSkillBox")->click();
        const std::string third = f.PathOf("Third.ini");
        WriteFile(third, "[Botpack.ChallengeBotInfo]\r\nDifficulty=2\r\n");
        f.Save(third);
        QCOMPARE(testing_support::GameReadsSettings(ReadFile(third).toStdString()),
                 (testing_support::GameSettingsView{2, true, true}));
        // A preselection is bots only.
        const std::string exported = f.PathOf("out.kbo");
        f.saveBot->Answer(exported);
        QTest::mouseClick(f.ui.writeBotsButton, Qt::LeftButton);
        QVERIFY(!ReadFile(exported).contains("bAdjustSkill"));
    }

    // Moving and dragging change only which slot holds which bot: the saved file has the bots
    // in their new slots and every other line as it was.
    void movedBotsAreSavedInTheirNewSlots() {
        WindowFixture f;
        const std::string path = f.PathOf("User.ini");
        LoadNamedBots(f, path);
        MainWindow& w = f.window;
        const WindowWidgets& ui = f.ui;
        f.ClickEntry(5);
        ui.moveUpAction->trigger();
        QCOMPARE(w.SelectedSlot(), 4);
        QCOMPARE(Names(f.roster), Expected({{4, 5}, {5, 4}}));
        ui.moveDownAction->trigger();
        ui.moveDownAction->trigger();
        QCOMPARE(w.SelectedSlot(), 6);
        QCOMPARE(Names(f.roster), Expected({{5, 6}, {6, 5}}));
        f.ClickEntry(0);
        ui.moveUpAction->trigger();  // nothing above slot 0
        QCOMPARE(w.SelectedSlot(), 0);

        // A drag of bot 1 onto the lower half of entry 3: the bots between shift up.
        f.ClickEntry(1);
        emit ui.botList->botDropped(1, 3);
        QCOMPARE(w.SelectedSlot(), 3);
        QCOMPARE(Names(f.roster), Expected({{1, 2}, {2, 3}, {3, 1}, {5, 6}, {6, 5}}));
        QCOMPARE(ui.botList->item(3)->text(), QString("Bot #3: B1"));
        QCOMPARE(ui.undoAction->text(), QString("&Undo Move Bot #1 to slot 3"));

        f.Save(path);
        Roster reloaded = GameRoster();
        LoadRosterFrom(path, reloaded);
        QVERIFY(reloaded.BotRoster == f.roster.BotRoster);
        const QByteArray saved = ReadFile(path);
        QVERIFY(saved.startsWith("[Engine.Engine]\r\nGameRenderDevice=x\r\n"));
        QVERIFY(saved.endsWith("[Other]\r\nkey=1\r\n"));
        QVERIFY(saved.contains("BotNames[3]=B1\r\nBotSkills[3]=1\r\n"));
    }

    // Undoing back to the state of the last load or save makes the roster unchanged again.
    void undoAndRedoEveryStep() {
        WindowFixture f;
        const std::string path = f.PathOf("User.ini");
        LoadNamedBots(f, path);
        MainWindow& w = f.window;
        const WindowWidgets& ui = f.ui;
        QVERIFY(!ui.undoAction->isEnabled());
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("User.ini \u2014 Zandor"));

        f.ClickEntry(2);
        ui.panel.nameEdit->setText("Renamed");
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("*User.ini \u2014 Zandor"));
        QTest::mouseClick(ui.panel.acceptButton, Qt::LeftButton);
        QCOMPARE(ui.undoAction->text(), QString("&Undo Accept changes for Bot #2"));
        QVERIFY(w.HasUnsavedChanges());
        ui.undoAction->trigger();
        QCOMPARE(f.roster.BotRoster[2].Name, std::string("B2"));
        QCOMPARE(ui.panel.nameEdit->text(), QString("B2"));
        QCOMPARE(w.SelectedSlot(), 2);
        QVERIFY(!w.HasUnsavedChanges());
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("User.ini \u2014 Zandor"));
        ui.redoAction->trigger();
        QCOMPARE(f.roster.BotRoster[2].Name, std::string("Renamed"));
        QVERIFY(w.HasUnsavedChanges());

        // Saving keeps the history; undoing past the save is a change again.
        f.Save(path);
        QVERIFY(!w.HasUnsavedChanges());
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("User.ini \u2014 Zandor"));
        QVERIFY(ui.undoAction->isEnabled());
        ui.undoAction->trigger();
        QVERIFY(w.HasUnsavedChanges());
        f.questions->unsavedAnswer = UnsavedChangesAnswer::Discard;
        f.Load(path);
        QVERIFY(!ui.undoAction->isEnabled());
        QVERIFY(!ui.redoAction->isEnabled());
        QCOMPARE(f.roster.BotRoster[2].Name, std::string("Renamed"));

        // An accept that changes nothing is no step.
        f.ClickEntry(4);
        QTest::mouseClick(ui.panel.acceptButton, Qt::LeftButton);
        QVERIFY(!ui.undoAction->isEnabled());
        QVERIFY(!w.HasUnsavedChanges());
    }

    // Through the system's clipboard, as between two editors or a text editor.
    void copyAndPasteABot() {
        WindowFixture f;
        LoadNamedBots(f, f.PathOf("User.ini"));
        MainWindow& w = f.window;
        const WindowWidgets& ui = f.ui;
        f.ClickEntry(3);
        ui.copyBotAction->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.startsWith("BotFaces=CommandoSkins.Luthor\nBotNames=B3\nBotTeams=1\n"));
        QCOMPARE(copied.count('\n'), 14);

        f.ClickEntry(9);
        ui.pasteBotAction->trigger();
        QVERIFY(f.errors.isEmpty());
        QVERIFY(f.roster.BotRoster[9] == f.roster.BotRoster[3]);
        QCOMPARE(ui.botList->item(9)->text(), QString("Bot #9: B3"));
        QCOMPARE(w.SelectedSlot(), 9);
        QCOMPARE(ui.panel.nameEdit->text(), QString("B3"));
        QVERIFY(!ui.botPanel->HasPendingEdits());
        QVERIFY(w.HasUnsavedChanges());
        QCOMPARE(ui.undoAction->text(), QString("&Undo Paste bot into Bot #9"));

        // A text from elsewhere: missing keys keep their field.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("BotNames=Zo\u00eb\r\nBotTeams=1"));
        ui.pasteBotAction->trigger();
        QCOMPARE(f.roster.BotRoster[9].Name, std::string("Zo\u00EB"));
        QCOMPARE(f.roster.BotRoster[9].Team, 1);
        QCOMPARE(Real6ToFloat(f.roster.BotRoster[9].Skill), 3.0L);

        // Refused, the slot unchanged: an unknown key, a bad value, half a surrogate pair (no
        // character at all).
        const BotTable before = f.roster.BotRoster;
        for (const QString& text : {QString("HudMode=1"), QString("BotSkills=fast"),
                                    QString("BotNames=a") + QChar(0xD83D)}) {
            QGuiApplication::clipboard()->setText(text);
            ui.pasteBotAction->trigger();
            QVERIFY(f.roster.BotRoster == before);
        }
        QCOMPARE(f.errors, (QStringList{"'HudMode=1' is not an entry of a bot",
                                        "BotSkills is 'fast', not a number",
                                        "The text holds characters that the file cannot "
                                        "hold"}));
    }

    // A save through the window leaves the game reading exactly the roster shown, for every
    // shape a hand-edited User.ini can take (judged by the game's own reading).
    void aSaveMakesTheGamePlayWhatIsShownInEveryShape() {
        using namespace testing_support;
        for (const HandEditedShape& shape : HandEditedShapes()) {
            WindowFixture f;
            const std::string path = f.PathOf("User.ini");
            WriteFile(path, QByteArray::fromStdString(shape.bytes));
            f.Load(path);
            QVERIFY2(f.errors.isEmpty(), shape.name);
            QVERIFY2(ViewOfBots(f.roster.BotRoster) == GameReads(shape.bytes), shape.name);
            f.ClickEntry(kChangedSlot);
            QGuiApplication::clipboard()->setText(
                QString("BotNames=%1\nBotSkills=1.5\n").arg(kChangedName));
            f.ui.pasteBotAction->trigger();
            f.Save(path);
            QVERIFY2(f.errors.isEmpty(), shape.name);
            QVERIFY2(
                GameReads(ReadFile(path).toStdString()) == WithTheChange(GameReads(shape.bytes)),
                shape.name);
        }
    }

    // Before any file the roster is the game's own; saved into a User.ini like the game's, it
    // changes nothing the game plays, and the question says how many bots would change.
    void theStartRosterSavedChangesOnlyWhatDiffers() {
        using namespace testing_support;
        WindowFixture f;
        const std::string path = f.PathOf("User.ini");
        const std::string fixture = ReadBytes(FixturePath("User.ini"));
        WriteFile(path, QByteArray::fromStdString(fixture));
        f.Save(path);
        QCOMPARE(f.questions->replaceAsked, 1);
        QCOMPARE(f.questions->replaceBotsChanging, 0);
        QCOMPARE(GameDifferences(GameReads(fixture), GameReads(ReadFile(path).toStdString())),
                 std::vector<std::string>{});

        WindowFixture other;
        WriteFile(path,
                  "[Botpack.ChallengeBotInfo]\r\nBotNames[0]=MyOwnBot\r\nBotTeams[0]=3\r\n"
                  "BotNames[1]=Second\r\n");
        other.questions->replace = false;
        other.Save(path);
        QCOMPARE(other.questions->replaceBotsChanging, 2);
        QCOMPARE(ReadFile(path), QByteArray("[Botpack.ChallengeBotInfo]\r\nBotNames[0]=MyOwnBot\r\n"
                                            "BotTeams[0]=3\r\nBotNames[1]=Second\r\n"));
    }

    // Each question before a save over a file says which bots and settings the game would play
    // otherwise, and can load the file's own roster instead of saving.
    void theQuestionsNameWhatChangesAndCanLoadTheFile() {
        WindowFixture f;
        const std::string path = f.PathOf("User.ini");
        WriteFile(path, "[Botpack.ChallengeBotInfo]\r\nBotNames[3]=Theirs\r\nDifficulty=4\r\n");
        auto* difficulty = f.window.findChild<QComboBox*>("DifficultyBox");
        difficulty->setCurrentIndex(6);
        emit difficulty->activated(6);
        f.questions->replace = false;
        f.Save(path);
        QCOMPARE(f.questions->replaceAsked, 1);
        QCOMPARE(f.questions->lastEffect.bots, QStringList{"Bot #3: Theirs → Dessloch"});
        QCOMPARE(f.questions->lastEffect.settings, QStringList{"Difficulty: Adept → Inhuman"});
        const QString text = SaveEffectText(f.questions->lastEffect);
        QVERIFY2(text.contains("Bot #3: Theirs → Dessloch") && text.contains("Inhuman"),
                 qPrintable(text));
        QVERIFY(!text.contains("as before"));

        // The same file, nothing differing but the base skill: the question names it.
        WriteFile(path, "[Botpack.ChallengeBotInfo]\r\nDifficulty=4\r\n");
        f.Save(path);
        QCOMPARE(f.questions->lastEffect.bots, QStringList{});
        QVERIFY(!SaveEffectText(f.questions->lastEffect).contains("as before"));

        // Loading the file's roster instead: nothing written, the file's roster shown.
        const QByteArray theirs = "[Botpack.ChallengeBotInfo]\r\nBotNames[3]=Theirs\r\n";
        WriteFile(path, theirs);
        f.questions->loadFileInstead = true;
        f.Save(path);
        QCOMPARE(ReadFile(path), theirs);
        QCOMPARE(f.roster.BotRoster[3].Name, std::string("Theirs"));
        QCOMPARE(f.roster.Settings.Difficulty, 1);
        QVERIFY(!f.window.HasUnsavedChanges());

        // Changed elsewhere since: the same, named and offered.
        f.ClickEntry(0);
        f.ui.panel.nameEdit->setText("Mine");
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);
        WriteFile(path, "[Botpack.ChallengeBotInfo]\r\nBotNames[3]=Again\r\n");
        f.questions->loadFileInstead = false;
        f.questions->saveOverOtherChanges = false;
        f.Save(path);
        QCOMPARE(f.questions->otherChangesAsked, 1);
        QCOMPARE(f.questions->lastEffect.bots,
                 (QStringList{"Bot #0: Archon → Mine", "Bot #3: Again → Theirs"}));
    }

    // A file that reads otherwise than it looks gets one notice naming the lines; a bot file
    // without bots is refused and changes nothing.
    void aLoadSaysWhereTheGameReadsOtherwise() {
        WindowFixture f;
        QStringList notices;
        f.window.SetErrorBox(std::make_unique<RecordingErrorBox>(&f.errors, &notices));
        const std::string path = f.PathOf("User.ini");
        WriteFile(path,
                  "[Botpack.ChallengeBotInfo]\nBotNames[2]=Alarik\nBotNames[2]=Second\n"
                  "BotSkills[2]=1,5\n");
        f.Load(path);
        QCOMPARE(notices.size(), 1);
        QVERIFY(
            notices.front().contains("Line 3: BotNames[2] is there again (also line 2); the "
                                     "game plays this last one: 'Second'"));
        QVERIFY(
            notices.front().contains("Line 4: BotSkills[2] is '1,5'; the game ends a number "
                                     "at a comma and plays 1."));
        QCOMPARE(f.ui.botList->item(2)->text(), QString("Bot #2: Second"));

        // A User.ini without bots shows the game's own, and says so.
        const std::string empty = f.PathOf("Empty.ini");
        WriteFile(empty, "");
        f.Load(empty);
        QCOMPARE(notices.size(), 2);
        QVERIFY(
            notices.back().startsWith("The file holds no bot section: the game plays its own "
                                      "bots"));
        QCOMPARE(f.ui.botList->item(2)->text(), QString("Bot #2: Alarik"));

        const std::string junk = f.PathOf("junk.kbo");
        WriteFile(junk, "<html><body>404</body></html>\n");
        const BotTable before = f.roster.BotRoster;
        f.openBot->Answer(junk);
        QTest::mouseClick(f.ui.loadBotsButton, Qt::LeftButton);
        QCOMPARE(f.errors.size(), 1);
        QVERIFY(f.errors.front().endsWith("junk.kbo holds no bot section: not a bot file"));
        QVERIFY(f.roster.BotRoster == before);
        QCOMPARE(notices.size(), 2);
    }
};

int RunRosterDocumentTests(int argc, char** argv) {
    TestRosterDocument tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "roster_document_test.moc"
