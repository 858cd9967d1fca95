// SPDX-License-Identifier: MIT
// The list and the panel together: edits of the shown bot are never lost without a
// question; bots copied and pasted with the list's keys.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include "ui_helpers.h"

namespace zandor {

namespace {

using Trigger = std::function<void(WindowFixture&)>;

}  // namespace

// Drives the roster list and the bot panel through a fresh WindowFixture per test, and checks what
// becomes of text typed into the panel but not yet accepted. One test is driven by a table that
// pairs ways of leaving or changing the shown bot with answers to the pending-edits question; the
// fake questions object gives the answer and counts the asking. The others follow the note under
// the name box, the two actions that ask nothing, and the keyboard shortcuts, whose steps build on
// one another and so depend on their order.
class TestRosterView : public QObject {
    Q_OBJECT

private slots:
    // Every way of showing another bot or changing or writing the roster asks first while the
    // panel holds edits that were not accepted; the three answers do what they say.
    void pendingEditsAreNeverLostWithoutAQuestion_data() {
        // The row below streams its values in this order, and the test body fetches them by these
        // names. The answer travels as an int and is cast back to PendingEditsAnswer there.
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<Trigger>("wentAhead");  // checks that the action took place
        QTest::addColumn<int>("answer");

        // Actions and checks take the fixture as a parameter because the table is built before the
        // body creates one for the row. A QCOMPARE that fails inside such a lambda leaves only the
        // lambda, though the row is still marked as failed.
        const Trigger clickOther = [](WindowFixture& f) { f.ClickEntry(5); };
        const Trigger showsOther = [](WindowFixture& f) {
            QCOMPARE(f.ui.panel.titleLabel->text(), QString("Bot #5"));
        };
        // The body starts with bot 3 shown, so Down leads to slot 4. Events still queued after the
        // key press are handled before the trigger returns and the questions are counted.
        const Trigger keyDown = [](WindowFixture& f) {
            QTest::keyClick(f.ui.botList, Qt::Key_Down);
            QCoreApplication::processEvents();
        };
        const Trigger showsNext = [](WindowFixture& f) {
            QCOMPARE(f.window.SelectedSlot(), 4);
            QCOMPARE(f.ui.panel.titleLabel->text(), QString("Bot #4"));
        };
        const Trigger moveUp = [](WindowFixture& f) { f.ui.moveUpAction->trigger(); };
        const Trigger moved = [](WindowFixture& f) { QCOMPARE(f.window.SelectedSlot(), 2); };
        // Emitting the list's signal stands in for a mouse drag of slot 3 to slot 6; the selection
        // has to follow the bot there.
        const Trigger drag = [](WindowFixture& f) { emit f.ui.botList->botDropped(3, 6); };
        const Trigger dragged = [](WindowFixture& f) { QCOMPARE(f.window.SelectedSlot(), 6); };
        // As a player drags: the press lands on the shown bot first.
        const Trigger pressAndDrag = [](WindowFixture& f) {
            f.ClickEntry(3);
            emit f.ui.botList->botDropped(3, 6);
        };
        // The entry carries no slot index: the text goes into the selected slot, here 3.
        const Trigger paste = [](WindowFixture& f) {
            QGuiApplication::clipboard()->setText("BotNames=Pasted\n");
            f.ui.pasteBotAction->trigger();
        };
        const Trigger pasted = [](WindowFixture& f) {
            QCOMPARE(f.ui.botList->item(3)->text(), QString("Bot #3: Pasted"));
        };
        const Trigger saveIni = [](WindowFixture& f) { f.Save(f.PathOf("Saved.ini")); };
        const Trigger savedIni = [](WindowFixture& f) { QCOMPARE(f.saveIniRuns, 1); };
        // The path is queued before the click because the dialog takes its answer while the click
        // is handled; with an empty queue it would act as cancelled.
        const Trigger saveBots = [](WindowFixture& f) {
            f.saveBot->Answer(f.PathOf("saved.kbo"));
            QTest::mouseClick(f.ui.writeBotsButton, Qt::LeftButton);
        };
        const Trigger savedBots = [](WindowFixture& f) { QCOMPARE(f.saveBotRuns, 1); };

        const std::pair<const char*, std::pair<Trigger, Trigger>> triggers[] = {
            {"click another bot", {clickOther, showsOther}},
            {"Down in the list", {keyDown, showsNext}},
            {"move up", {moveUp, moved}},
            {"drag", {drag, dragged}},
            {"press and drag the shown bot", {pressAndDrag, dragged}},
            {"paste", {paste, pasted}},
            {"save User.ini", {saveIni, savedIni}},
            {"write a preselection", {saveBots, savedBots}},
        };
        // Eight triggers times three answers give 24 rows, named like "drag, cancel".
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
        // Set before the click, so the roster holds a known name that differs from the typed one:
        // the Cancel branch can then tell "Three" in the roster from "Typed" in the box.
        f.roster.BotRoster[3].Name = "Three";
        f.ClickEntry(3);
        f.ui.botList->setFocus();
        const PanelWidgets p(*f.ui.botPanel);
        p.nameEdit->setText("Typed");
        // Must be set before the trigger runs, as the question is answered in the middle of it.
        f.questions->pendingAnswer = static_cast<PendingEditsAnswer>(answer);

        trigger(f);
        // Exactly one question, even for "press and drag", where a click and a drop follow each
        // other. The slot starts at -1 in the fake, so 3 can only come from the question itself.
        QCOMPARE(f.questions->pendingAsked, 1);
        QCOMPARE(f.questions->pendingSlot, 3);
        QVERIFY(f.errors.isEmpty());
        switch (static_cast<PendingEditsAnswer>(answer)) {
            case PendingEditsAnswer::Cancel:
                QCOMPARE(f.window.SelectedSlot(), 3);
                QCOMPARE(p.titleLabel->text(), QString("Bot #3"));
                QCOMPARE(p.nameEdit->text(), QString("Typed"));
                QVERIFY(p.panel.HasPendingEdits());
                QCOMPARE(f.roster.BotRoster[3].Name, std::string("Three"));
                // No file dialog may have run either: the question comes before the choice of a
                // path.
                QCOMPARE(f.saveIniRuns + f.saveBotRuns, 0);
                break;
            case PendingEditsAnswer::Accept:
                wentAhead(f);
                // Index 0 is the oldest undo step, so accepting is recorded ahead of any step the
                // action adds, such as a move.
                QCOMPARE(f.ui.undoStack->text(0), QString("Accept changes for Bot #3"));
                QVERIFY(!p.panel.HasPendingEdits());
                break;
            case PendingEditsAnswer::Discard:
                wentAhead(f);
                QVERIFY(f.ui.undoStack->count() == 0 ||
                        f.ui.undoStack->text(0) != QString("Accept changes for Bot #3"));
                // All slots are searched, since a move or a drag may have carried the bot away
                // from slot 3.
                QVERIFY(std::none_of(f.roster.BotRoster.begin(), f.roster.BotRoster.end(),
                                     [](const BotData& bot) { return bot.Name == "Typed"; }));
                QVERIFY(!p.panel.HasPendingEdits());
                break;
        }
    }

    // Clicking the shown bot again and "Reset this bot" drop the edits: the player asked so.
    // Clicking the shown bot keeps the typing; Reset drops it; neither asks.
    // Under the buttons the panel says how the game changes the shown bot's name, against
    // the other slots' names, as it is typed; the Name box's description says the same.
    void theNameNoteSaysWhatTheGamePlays() {
        WindowFixture f;
        const std::string path = f.PathOf("User.ini");
        // Slots 0 and 3 differ only in letter case. In slot 2, "Commander" (9), a space and
        // "Xyrrhanthelion" (14) make exactly 24 characters, so " the Third" is what gets cut.
        WriteFile(path,
                  "[Botpack.ChallengeBotInfo]\nBotNames[0]=Malcom\nBotNames[1]=Gorn\n"
                  "BotNames[2]=Commander Xyrrhanthelion the Third\nBotNames[3]=MALCOM\n");
        f.Load(path);
        auto* note = f.window.findChild<QLabel*>("NameNote1");
        QVERIFY(note != nullptr);
        const QString same =
            " has the same name for the game (letter case ignored): of the two, "
            "the bot the game adds later plays as \"Bot\" and a number.";
        QCOMPARE(note->text(), "Bot #3" + same);  // slot 0 is shown after a load
        QCOMPARE(f.ui.panel.nameEdit->accessibleDescription(), note->text());
        f.ClickEntry(1);
        QCOMPARE(note->text(), QString());
        f.ClickEntry(2);
        QCOMPARE(note->text(), QString("The game keeps only the first 24 characters of this "
                                       "name: \"Commander Xyrrhanthelion\"."));
        f.ClickEntry(3);
        QCOMPARE(note->text(), "Bot #0" + same);
        f.ui.panel.nameEdit->setText("Malcolm");
        QCOMPARE(note->text(), QString());
        // Matches "Gorn" in slot 1 while still only typed: the note follows the box, not the
        // accepted name.
        f.ui.panel.nameEdit->setText("gorn");
        QCOMPARE(note->text(), "Bot #1" + same);
        f.ui.panel.nameEdit->clear();
        QCOMPARE(note->text(), QString("The game plays a bot without a name as \"Bot\"."));
        // Without accepting, the next click would raise the pending-edits question, whose default
        // answer here is Cancel, and slot 3 would stay shown.
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);
        f.ClickEntry(0);
        QCOMPARE(note->text(), QString());  // the accepted empty name freed slot 0's
    }

    void resetAndTheShownBotAgainAskNothing() {
        WindowFixture f;
        f.ClickEntry(3);
        f.ui.panel.nameEdit->setText("Typed");
        f.ClickEntry(3);
        QCOMPARE(f.ui.panel.nameEdit->text(), QString("Typed"));
        QTest::mouseClick(f.ui.panel.resetButton, Qt::LeftButton);
        // The name slot 3 has in the fixture's roster when no file was loaded.
        QCOMPARE(f.ui.panel.nameEdit->text(), QString("Dessloch"));
        QCOMPARE(f.questions->pendingAsked, 0);
    }

    // The keys of the Edit menu act while the list has the focus; in a text box they are the
    // box's own.
    void copyAndPasteKeysInTheList() {
        if (!OnRealDisplay()) {
            QSKIP("keyboard focus needs a real display (run on Xvfb by the tests)");
        }
        WindowFixture f;
        LoadNamedBots(f, f.PathOf("User.ini"));
        MainWindow& w = f.window;
        const WindowWidgets& ui = f.ui;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        f.ClickEntry(2);
        QTRY_VERIFY(ui.botList->hasFocus());
        QTest::keyClick(ui.botList, Qt::Key_C, Qt::ControlModifier);
        // Retried, because the clipboard of a real display may not have the text at once.
        QTRY_VERIFY(QGuiApplication::clipboard()->text().contains("BotNames=B2\n"));
        // Down selects slot 3 and the paste replaces its bot, so slots 2 to 4 now hold B2, B2, B4.
        QTest::keyClick(ui.botList, Qt::Key_Down);
        QTest::keyClick(ui.botList, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.roster.BotRoster[3].Name, std::string("B2"));
        // With Ctrl, Down moves the bot instead of the selection alone: slots 3 and 4 trade places
        // and become B4, B2.
        QTest::keyClick(ui.botList, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(w.SelectedSlot(), 4);
        QCOMPARE(f.roster.BotRoster[4].Name, std::string("B2"));
        QCOMPARE(f.roster.BotRoster[3].Name, std::string("B4"));

        ui.panel.nameEdit->setFocus();
        QTRY_VERIFY(ui.panel.nameEdit->hasFocus());
        ui.panel.nameEdit->selectAll();
        QTest::keyClick(ui.panel.nameEdit, Qt::Key_C, Qt::ControlModifier);
        // An exact comparison: the list's own copy would have left a "BotNames=B2" entry here, not
        // the bare name.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("B2"));

        // Ctrl+Z undoes the move, Ctrl+Y and Ctrl+Shift+Z redo it; Ctrl+S saves.
        ui.botList->setFocus();
        QTest::keyClick(ui.botList, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.roster.BotRoster[3].Name, std::string("B2"));
        QTest::keyClick(ui.botList, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.roster.BotRoster[4].Name, std::string("B2"));
        // Undoes the move once more, so that Ctrl+Shift+Z has something to redo.
        QTest::keyClick(ui.botList, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(ui.botList, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.roster.BotRoster[4].Name, std::string("B2"));
        f.saveIni->Answer(f.PathOf("User.ini"));
        QTest::keyClick(ui.botList, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.saveIniRuns, 1);
        f.openBot->Answer(f.PathOf("User.ini"));
        QTest::keyClick(ui.botList, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.openBotRuns, 1);
    }
};

int RunRosterViewTests(int argc, char** argv) {
    TestRosterView tests;
    // The result is 0 only if no test failed.
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "roster_view_test.moc"
