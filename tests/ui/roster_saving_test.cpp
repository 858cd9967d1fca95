// What the window writes and when it asks first: only what the player changed, never typing
// lost without a word, never another file's roster overwritten unasked.
#include <QClipboard>
#include <QFile>
#include <QtTest>
#include <functional>

#include "window_fixture.h"

namespace zandor {

namespace {

// Drives a window through loading, editing, accepting and saving, then compares the bytes on disk
// with exact expected text. A test puts a file in place with WriteFile, loads it through the
// fixture, types into the panel and presses Accept so that the edit reaches the roster before the
// save. Answers to questions are set before the action that asks, and counters show afterwards how
// often a question came up. ReadFile returns empty bytes for a file it cannot open.
QByteArray ReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens without QIODevice::Text, so \r\n and \n reach the disk as given. A failed QVERIFY leaves
// this helper alone; the calling test runs on, though it is recorded as failed.
void WriteFile(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Fractions such as 1.5 and 0.333333 make any rounding by a control show in the saved bytes; the
// [Other] section shows whether text behind the bots survives.
constexpr const char* kOddBot3 =
    "[Botpack.ChallengeBotInfo]\r\nBotNames[3]=Odd\r\nBotTeams[3]=5\r\nBotSkills[3]=1.5\r\n"
    "BotAccuracy[3]=0.333333\r\nCombatStyle[3]=0.3\r\nCamping[3]=0.125\r\nBotJumpy[3]=2\r\n"
    "[Other]\r\nkey=1\r\n";

using Trigger = std::function<void(WindowFixture&)>;

}  // namespace

// Qt Test runs the private slots one by one, a slot with a _data twin once per row. The tests
// build their own WindowFixture, but the system clipboard is shared.
class TestRosterSaving : public QObject {
    Q_OBJECT

private slots:
    // Renaming a bot whose other values no control can show keeps every one of them.
    void acceptStoresOnlyWhatThePlayerChanged() {
        WindowFixture f;
        const std::string path = f.PathOf("User.ini");
        WriteFile(path, kOddBot3);
        f.Load(path);
        f.ClickEntry(3);
        BotPanel& p = *f.ui.botPanel;
        QCOMPARE(p.skillValue->text(), QString("1.5"));
        QCOMPARE(p.teamList->currentText(), QString("5"));
        p.nameEdit->setText("Renamed");
        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        f.Save(path);
        QVERIFY(f.errors.isEmpty());
        // Expected is the input with one name replaced, so a reformatted number, a reordered key
        // or a changed line ending anywhere else fails the comparison.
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
        // Accept is pressed with nothing edited: it must store no value, or a number written in
        // another form would change the file.
        f.ClickEntry(18);
        QTest::mouseClick(f.ui.botPanel->acceptButton, Qt::LeftButton);
        f.Save(path);
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(ReadFile(path), original);
    }

    // Every way of showing another bot or changing or writing the roster asks first while the
    // panel holds edits that were not accepted; the three answers do what they say.
    void pendingEditsAreNeverLostWithoutAQuestion_data() {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<Trigger>("wentAhead");  // checks that the action took place
        QTest::addColumn<int>("answer");

        const Trigger clickOther = [](WindowFixture& f) { f.ClickEntry(5); };
        const Trigger showsOther = [](WindowFixture& f) {
            QCOMPARE(f.ui.botPanel->titleLabel->text(), QString("Bot #5"));
        };
        const Trigger keyDown = [](WindowFixture& f) {
            QTest::keyClick(f.ui.botList, Qt::Key_Down);
            QCoreApplication::processEvents();
        };
        const Trigger showsNext = [](WindowFixture& f) {
            QCOMPARE(f.window.SelectedSlot(), 4);
            QCOMPARE(f.ui.botPanel->titleLabel->text(), QString("Bot #4"));
        };
        const Trigger moveUp = [](WindowFixture& f) { f.ui.moveUpAction->trigger(); };
        const Trigger moved = [](WindowFixture& f) { QCOMPARE(f.window.SelectedSlot(), 2); };
        // Emits the list's signal instead of moving a mouse: bot 3 dropped on slot 6, and the
        // selection is expected to follow it there.
        const Trigger drag = [](WindowFixture& f) { emit f.ui.botList->botDropped(3, 6); };
        const Trigger dragged = [](WindowFixture& f) { QCOMPARE(f.window.SelectedSlot(), 6); };
        const Trigger paste = [](WindowFixture& f) {
            // The key carries no slot number, so the text can go to whichever bot is selected,
            // here bot 3.
            QGuiApplication::clipboard()->setText("BotNames=Pasted\n");
            f.ui.pasteBotAction->trigger();
        };
        const Trigger pasted = [](WindowFixture& f) {
            QCOMPARE(f.ui.botList->item(3)->text(), QString("Bot #3: Pasted"));
        };
        const Trigger saveIni = [](WindowFixture& f) { f.Save(f.PathOf("Saved.ini")); };
        const Trigger savedIni = [](WindowFixture& f) { QCOMPARE(f.saveIniRuns, 1); };
        const Trigger saveBots = [](WindowFixture& f) {
            f.saveBot->Answer(f.PathOf("saved.kbo"));
            QTest::mouseClick(f.ui.writeBotsButton, Qt::LeftButton);
        };
        const Trigger savedBots = [](WindowFixture& f) { QCOMPARE(f.saveBotRuns, 1); };

        // Pairs an action with the check that it happened. Seven actions times three answers make
        // 21 rows, with names such as "drag, cancel"; an action added here gets all three answers.
        const std::pair<const char*, std::pair<Trigger, Trigger>> triggers[] = {
            {"click another bot", {clickOther, showsOther}},
            {"Down in the list", {keyDown, showsNext}},
            {"move up", {moveUp, moved}},
            {"drag", {drag, dragged}},
            {"paste", {paste, pasted}},
            {"save User.ini", {saveIni, savedIni}},
            {"write a preselection", {saveBots, savedBots}},
        };
        for (const auto& [name, actions] : triggers) {
            for (const auto& [answerName, answer] :
                 {std::pair{"accept", PendingEditsAnswer::Accept},
                  std::pair{"discard", PendingEditsAnswer::Discard},
                  std::pair{"cancel", PendingEditsAnswer::Cancel}}) {
                QTest::addRow("%s, %s", name, answerName)
                    << actions.first << actions.second << static_cast<int>(answer);
            }
        }
    }

    void pendingEditsAreNeverLostWithoutAQuestion() {
        QFETCH(Trigger, trigger);
        QFETCH(Trigger, wentAhead);
        QFETCH(int, answer);
        WindowFixture f;
        f.roster.BotRoster[3].Name = "Three";
        f.ClickEntry(3);
        f.ui.botList->setFocus();
        BotPanel& p = *f.ui.botPanel;
        p.nameEdit->setText("Typed");
        f.questions->pendingAnswer = static_cast<PendingEditsAnswer>(answer);

        trigger(f);
        // Exactly one question for the whole action, even if it also changes what is shown. It
        // concerns the edited bot, 3, and not the target, such as 5 for the click.
        QCOMPARE(f.questions->pendingAsked, 1);
        QCOMPARE(f.questions->pendingSlot, 3);
        QVERIFY(f.errors.isEmpty());
        switch (static_cast<PendingEditsAnswer>(answer)) {
            case PendingEditsAnswer::Cancel:
                QCOMPARE(f.window.SelectedSlot(), 3);
                QCOMPARE(p.titleLabel->text(), QString("Bot #3"));
                QCOMPARE(p.nameEdit->text(), QString("Typed"));
                QVERIFY(p.IsMarked());
                QCOMPARE(f.roster.BotRoster[3].Name, std::string("Three"));
                QCOMPARE(f.saveIniRuns + f.saveBotRuns, 0);
                break;
            case PendingEditsAnswer::Accept:
                // The accept comes before the action, so entry 0, the oldest on the undo stack, is
                // the accept even when a move adds its own entry. The roster name would not do as
                // proof, since the paste replaces it.
                wentAhead(f);
                QCOMPARE(f.ui.undoStack->text(0), QString("Accept changes for Bot #3"));
                QVERIFY(!p.IsMarked());
                break;
            case PendingEditsAnswer::Discard:
                wentAhead(f);
                // A click or a save may leave the undo stack empty, while a move puts its own
                // entry at 0; both pass as long as no accept is there.
                QVERIFY(f.ui.undoStack->count() == 0 ||
                        f.ui.undoStack->text(0) != QString("Accept changes for Bot #3"));
                // Searches all bots and not slot 3 alone, because the drag takes the bot to slot 6
                // and moving up takes it to slot 2.
                QVERIFY(std::none_of(f.roster.BotRoster.begin(), f.roster.BotRoster.end(),
                                     [](const botdata& bot) { return bot.Name == "Typed"; }));
                QVERIFY(!p.IsMarked());
                break;
        }
    }

    // Clicking the shown bot again and "Reset this bot" drop the edits: the player asked so.
    void resetAndTheShownBotAgainAskNothing() {
        WindowFixture f;
        f.ClickEntry(3);
        f.ui.botPanel->nameEdit->setText("Typed");
        f.ClickEntry(3);
        QCOMPARE(f.ui.botPanel->nameEdit->text(), QString(""));
        f.ui.botPanel->nameEdit->setText("Typed");
        QTest::mouseClick(f.ui.botPanel->resetButton, Qt::LeftButton);
        QCOMPARE(f.ui.botPanel->nameEdit->text(), QString(""));
        QCOMPARE(f.questions->pendingAsked, 0);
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
        f.ui.botPanel->nameEdit->setText("Changed");
        // No entry was clicked: the panel shows bot 0 after the load, as BotNames[0]=Changed in
        // the later save bears out.
        QTest::mouseClick(f.ui.botPanel->acceptButton, Qt::LeftButton);
        f.questions->replace = false;
        f.Save(a);
        QCOMPARE(f.questions->replaceAsked, 1);
        QCOMPARE(f.questions->replacePath.toStdString(), a);
        QCOMPARE(ReadFile(a), QByteArray("[Botpack.ChallengeBotInfo]\nBotNames[0]=A\n"));
        QVERIFY(f.window.HasUnsavedChanges());
        f.questions->replace = true;
        f.Save(a);
        // File a now holds the roster loaded from b, with its name changed, and counts as the
        // roster's own file from here on.
        QCOMPARE(ReadFile(a), QByteArray("[Botpack.ChallengeBotInfo]\nBotNames[0]=Changed\n"));
        QVERIFY(!f.window.HasUnsavedChanges());
        f.Save(f.PathOf("new.ini"));  // a new file replaces nothing
        QCOMPARE(f.questions->replaceAsked, 2);
        // This is the path offered when the dialog for new.ini came up: the save to a had moved
        // the roster's file from b to a.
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
        f.ui.botPanel->nameEdit->setText("Edited");
        QTest::mouseClick(f.ui.botPanel->acceptButton, Qt::LeftButton);

        // Rewrites the file behind the window: x goes from 1 to 2 but the bot lines equal those
        // loaded. The save has to put BotNames[1] into the file's present text, or x=1 would come
        // back.
        WriteFile(path, "[Engine]\r\nx=2\r\n[Botpack.ChallengeBotInfo]\r\nBotNames[0]=Mine\r\n");
        f.Save(path);
        QCOMPARE(f.questions->otherChangesAsked, 0);
        QCOMPARE(ReadFile(path), QByteArray("[Engine]\r\nx=2\r\n[Botpack.ChallengeBotInfo]\r\n"
                                            "BotNames[0]=Mine\r\nBotNames[1]=Edited\r\n"));

        const QByteArray byTheGame =
            "[Engine]\r\nx=2\r\n[Botpack.ChallengeBotInfo]\r\n"
            "BotNames[0]=Theirs\r\nBotNames[1]=Edited\r\n";
        WriteFile(path, byTheGame);
        f.ui.botPanel->nameEdit->setText("Again");
        QTest::mouseClick(f.ui.botPanel->acceptButton, Qt::LeftButton);
        f.questions->saveOverOtherChanges = false;
        f.Save(path);
        QCOMPARE(f.questions->otherChangesAsked, 1);
        // Refusing leaves the file as the other program wrote it and the edit unsaved, so the next
        // save asks again.
        QCOMPARE(ReadFile(path), byTheGame);
        QVERIFY(f.window.HasUnsavedChanges());
        f.questions->saveOverOtherChanges = true;
        f.Save(path);
        QCOMPARE(f.questions->otherChangesAsked, 2);
        // The roster wins for bots the player did not edit too: Mine replaces Theirs in slot 0.
        QCOMPARE(ReadFile(path), QByteArray("[Engine]\r\nx=2\r\n[Botpack.ChallengeBotInfo]\r\n"
                                            "BotNames[0]=Mine\r\nBotNames[1]=Again\r\n"));
        f.Save(path);  // what this save wrote is what it remembers
        QCOMPARE(f.questions->otherChangesAsked, 2);
    }
};

// qExec returns the number of failed tests, so 0 means success. The tests create widgets, so a
// QApplication must exist before the call.
int RunRosterSavingTests(int argc, char** argv) {
    TestRosterSaving tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "roster_saving_test.moc"
