// Bots as units (copy, paste, move, drag), undo and redo, and what the window shows of them.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QtTest>

#include "files/roster_file.h"
#include "modal_helper.h"
#include "roster/number_text.h"
#include "window_fixture.h"

namespace zandor {

namespace {

// Drives the main window through its actions, buttons, keys and drop events, and checks the
// roster, the list, the titles and the saved bytes after each step. Most tests start from
// LoadNamedBots, which gives every slot a bot named after it, so that Names and Expected can show
// where each bot has gone. The fixture stands in for the dialogs: a test sets the file name or the
// discard answer before the step that asks for it, and reads errors and counts afterwards. These
// pile up during a test, so their order and totals matter.
bool OnRealDisplay() {
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// Latin-1 turns each byte of a name into one character, so no byte is lost or merged when names
// are compared.
QStringList Names(const Roster& roster) {
    QStringList names;
    for (const botdata& bot : roster.BotRoster) {
        names << QString::fromLatin1(bot.Name.c_str());
    }
    return names;
}

// A loaded roster whose bots are named after their slots: "B0" ... "B31".
void LoadNamedBots(WindowFixture& f, const std::string& path) {
    // The sections before and after the bots are there so that a save can be checked for leaving
    // them alone.
    QByteArray bytes = "[Engine.Engine]\r\nGameRenderDevice=x\r\n[Botpack.ChallengeBotInfo]\r\n";
    for (int slot = 0; slot < BotCount; ++slot) {
        // Skills run 0, 1, 2, 3 and start again, so a skill shows whether a bot's fields travel
        // with its name. The fields not written here keep what loading gives them.
        bytes += "BotNames[" + QByteArray::number(slot) + "]=B" + QByteArray::number(slot) +
                 "\r\nBotSkills[" + QByteArray::number(slot) + "]=" + QByteArray::number(slot % 4) +
                 "\r\n";
    }
    bytes += "[Other]\r\nkey=1\r\n";
    QFile file(QString::fromStdString(path));
    // A failed QVERIFY leaves only this helper. The calling test goes on, though it is already
    // marked as failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out the buffered bytes, which the load below has to find on disk.
    file.close();
    f.Load(path);
    QVERIFY(f.errors.isEmpty());
}

// The names of all slots after some moves. Each pair is {slot, where its bot started}, so {{4, 5},
// {5, 4}} means that bots 4 and 5 have changed places; slots not named keep their own bot.
QStringList Expected(std::initializer_list<std::pair<int, int>> slotFromSlot) {
    QStringList names;
    for (int slot = 0; slot < BotCount; ++slot) {
        names << "B" + QString::number(slot);
    }
    QStringList moved = names;
    for (const auto& [slot, from] : slotFromSlot) {
        // Reads from the untouched names, so the pairs may come in any order and a swap needs no
        // temporary.
        moved[slot] = names[from];
    }
    return moved;
}

}  // namespace

class TestEditing : public QObject {
    Q_OBJECT

private slots:
    // Through the system's clipboard, as between two editors or a text editor.
    void copyAndPasteABot() {
        WindowFixture f;
        LoadNamedBots(f, f.PathOf("User.ini"));
        MainWindow& w = f.window;
        const WindowWidgets& ui = f.ui;
        f.ClickEntry(3);
        ui.copyBotAction->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        // The copied keys carry no slot number ("BotNames=", not "BotNames[3]="), which is what
        // lets the text be pasted into any slot.
        QVERIFY(copied.startsWith("BotFaces=CommandoSkins.Luthor\nBotNames=B3\nBotTeams=1\n"));
        // Every line ends in a newline, the last one too, so this also counts the lines.
        QCOMPARE(copied.count('\n'), 14);

        f.ClickEntry(9);
        ui.pasteBotAction->trigger();
        QVERIFY(f.errors.isEmpty());
        // Compares the whole bot, so a field that the text left out would show up here.
        QVERIFY(f.roster.BotRoster[9] == f.roster.BotRoster[3]);
        QCOMPARE(ui.botList->item(9)->text(), QString("Bot #9: B3"));
        QCOMPARE(w.SelectedSlot(), 9);
        QCOMPARE(ui.botPanel->nameEdit->text(), QString("B3"));
        // A paste goes straight into the roster, so the panel must show the new bot with no edit
        // waiting to be accepted.
        QVERIFY(!ui.botPanel->IsMarked());
        QVERIFY(w.HasUnsavedChanges());
        QCOMPARE(ui.undoAction->text(), QString("Undo Paste bot into Bot #9"));

        // A text from elsewhere: missing keys keep their field.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("BotNames=Zo\u00eb\r\nBotTeams=1"));
        ui.pasteBotAction->trigger();
        // The two UTF-8 bytes of the letter become the single byte EB of the file's encoding. The
        // text also mixes in a CRLF and ends without a line end, and both are accepted.
        QCOMPARE(f.roster.BotRoster[9].Name, std::string("Zo\xEB"));
        QCOMPARE(f.roster.BotRoster[9].Team, 1);
        // This 3 is still the skill of B3 from the first paste (3 % 4), because the second text
        // has no BotSkills.
        QCOMPARE(Real6ToFloat(f.roster.BotRoster[9].Skill), 3.0L);

        // Refused, the slot unchanged: an unknown key, a bad value, a character without a byte.
        const BotTable before = f.roster.BotRoster;
        for (const QString& text : {QString("HudMode=1"), QString("BotSkills=fast"),
                                    QString::fromUtf8("BotNames=\U0001F600")}) {
            QGuiApplication::clipboard()->setText(text);
            ui.pasteBotAction->trigger();
            // Compares the whole table after every text, so a paste that is refused halfway must
            // not leave a part of itself in any slot.
            QVERIFY(f.roster.BotRoster == before);
        }
        // One message for each refused text, in the order they were pasted.
        QCOMPARE(f.errors, (QStringList{"'HudMode=1' is not an entry of a bot",
                                        "BotSkills is 'fast', not a number",
                                        "The text holds characters that the file cannot "
                                        "hold"}));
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
        // The window system activates a window in its own time, and keys sent before that could
        // miss their shortcuts.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        f.ClickEntry(2);
        QTRY_VERIFY(ui.botList->hasFocus());
        QTest::keyClick(ui.botList, Qt::Key_C, Qt::ControlModifier);
        QTRY_VERIFY(QGuiApplication::clipboard()->text().contains("BotNames=B2\n"));
        // Down moves the selection from entry 2 to entry 3, which makes slot 3 the target of the
        // paste.
        QTest::keyClick(ui.botList, Qt::Key_Down);
        QTest::keyClick(ui.botList, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.roster.BotRoster[3].Name, std::string("B2"));
        // With Ctrl held, Down moves the bot and not the selection alone: slots 3 and 4 swap, and
        // the selection goes along with the moved bot.
        QTest::keyClick(ui.botList, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(w.SelectedSlot(), 4);
        QCOMPARE(f.roster.BotRoster[4].Name, std::string("B2"));
        QCOMPARE(f.roster.BotRoster[3].Name, std::string("B4"));

        ui.botPanel->nameEdit->setFocus();
        QTRY_VERIFY(ui.botPanel->nameEdit->hasFocus());
        ui.botPanel->nameEdit->selectAll();
        QTest::keyClick(ui.botPanel->nameEdit, Qt::Key_C, Qt::ControlModifier);
        // Just the selected name, not the lines of a bot, shows that the text box handled the key
        // and the menu's action did not.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("B2"));

        // Ctrl+Z undoes the move, Ctrl+Y and Ctrl+Shift+Z redo it; Ctrl+S saves.
        ui.botList->setFocus();
        QTest::keyClick(ui.botList, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.roster.BotRoster[3].Name, std::string("B2"));
        QTest::keyClick(ui.botList, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.roster.BotRoster[4].Name, std::string("B2"));
        // Undoes the move once more so that the second redo key has something to redo.
        QTest::keyClick(ui.botList, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(ui.botList, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.roster.BotRoster[4].Name, std::string("B2"));
        // The answer has to be ready first: the key runs the save at once, and the next check
        // counts it without waiting.
        f.saveIni->Answer(f.PathOf("User.ini"));
        QTest::keyClick(ui.botList, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.saveIniRuns, 1);
        f.openBot->Answer(f.PathOf("User.ini"));
        QTest::keyClick(ui.botList, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.openBotRuns, 1);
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
        // The list is always compared with the order as loaded, not with the step before.
        QCOMPARE(Names(f.roster), Expected({{4, 5}, {5, 4}}));
        // The first move down takes bot 5 back to its own slot, and the second swaps it with bot
        // 6. That is why only slots 5 and 6 differ afterwards.
        ui.moveDownAction->trigger();
        ui.moveDownAction->trigger();
        QCOMPARE(w.SelectedSlot(), 6);
        QCOMPARE(Names(f.roster), Expected({{5, 6}, {6, 5}}));
        f.ClickEntry(0);
        ui.moveUpAction->trigger();  // nothing above slot 0
        QCOMPARE(w.SelectedSlot(), 0);

        // A drag of bot 1 onto the lower half of entry 3: the bots between shift up.
        f.ClickEntry(1);
        // Emitting the signal stands in for the mouse. Its second number is the slot where the bot
        // ends up, as worked out by DropSlot, not the entry under the pointer.
        emit ui.botList->botDropped(1, 3);
        QCOMPARE(w.SelectedSlot(), 3);
        // Bot 1 leaves slot 1, bots 2 and 3 each move up by one, and bot 1 lands in slot 3. Slots
        // 5 and 6 are still swapped from the moves above.
        QCOMPARE(Names(f.roster), Expected({{1, 2}, {2, 3}, {3, 1}, {5, 6}, {6, 5}}));
        QCOMPARE(ui.botList->item(3)->text(), QString("Bot #3: B1"));
        QCOMPARE(ui.undoAction->text(), QString("Undo Move Bot #1 to slot 3"));

        f.Save(path);
        // A second roster, filled only from the file, shows that the new order was written and not
        // just kept in memory.
        Roster reloaded;
        InitialiseRoster(reloaded);
        LoadRosterFrom(path, reloaded);
        QVERIFY(reloaded.BotRoster == f.roster.BotRoster);
        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY(saved.startsWith("[Engine.Engine]\r\nGameRenderDevice=x\r\n"));
        QVERIFY(saved.endsWith("[Other]\r\nkey=1\r\n"));
        // The skill 1 came along with B1; the bot that was loaded into slot 3 had skill 3.
        QVERIFY(saved.contains("BotNames[3]=B1\r\nBotSkills[3]=1\r\n"));
    }

    // The rows for dropPlaces, which QtTest runs once for each of them. The expected slot is the
    // gap the pointer is nearest to, less one if the bot came from above that gap, because taking
    // it out shifts the later entries up.
    void dropPlaces_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("below");
        QTest::addColumn<int>("to");
        // The upper half of entry 3 is gap 3. Bot 1 came from above it, so it lands in slot 2. On
        // the lower half the gap is 4 and the slot 3.
        QTest::newRow("upper half of a later entry") << 1 << 3 << false << 2;
        QTest::newRow("lower half of a later entry") << 1 << 3 << true << 3;
        // Bot 5 comes from below the gap, so nothing is taken off: gap 2 gives slot 2, and the
        // lower half gives slot 3.
        QTest::newRow("upper half of an earlier entry") << 5 << 2 << false << 2;
        QTest::newRow("lower half of an earlier entry") << 5 << 2 << true << 3;
        QTest::newRow("onto itself") << 4 << 4 << true << 4;
        // Row -1 means that no entry is under the pointer. The bot then goes to the last of the 32
        // slots, whatever the half.
        QTest::newRow("below the last entry") << 0 << -1 << false << 31;
    }
    void dropPlaces() {
        QFETCH(int, from);
        QFETCH(int, row);
        QFETCH(bool, below);
        QFETCH(int, to);
        QCOMPARE(BotList::DropSlot(from, row, below, BotCount), to);
    }

    // Undoing back to the state of the last load or save makes the roster unchanged again.
    void undoAndRedoEveryStep() {
        WindowFixture f;
        const std::string path = f.PathOf("User.ini");
        LoadNamedBots(f, path);
        MainWindow& w = f.window;
        const WindowWidgets& ui = f.ui;
        // Loading is no step that can be undone.
        QVERIFY(!ui.undoAction->isEnabled());
        // Reads the title from the native window, so it is the text handed to the window system,
        // star included.
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("User.ini \u2014 Zandor"));

        f.ClickEntry(2);
        ui.botPanel->nameEdit->setText("Renamed");
        // The star appears as soon as the text differs, before the edit is accepted and before
        // there is a step to undo.
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("*User.ini \u2014 Zandor"));
        QTest::mouseClick(ui.botPanel->acceptButton, Qt::LeftButton);
        QCOMPARE(ui.undoAction->text(), QString("Undo Accept changes for Bot #2"));
        QVERIFY(w.HasUnsavedChanges());
        ui.undoAction->trigger();
        QCOMPARE(f.roster.BotRoster[2].Name, std::string("B2"));
        QCOMPARE(ui.botPanel->nameEdit->text(), QString("B2"));
        QCOMPARE(w.SelectedSlot(), 2);
        // The unsaved state depends on where the roster stands in its history, not on whether
        // anything was ever done.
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
        // The file now holds "Renamed" and the roster "B2" again, so going back is what makes them
        // differ.
        ui.undoAction->trigger();
        QVERIFY(w.HasUnsavedChanges());
        // The undo left an unsaved change, so the load will ask. The answer must be set before it.
        f.questions->discard = true;
        f.Load(path);
        QVERIFY(!ui.undoAction->isEnabled());
        QVERIFY(!ui.redoAction->isEnabled());
        // The name comes from the file, which shows that the save wrote it and that the undo after
        // it changed only the roster.
        QCOMPARE(f.roster.BotRoster[2].Name, std::string("Renamed"));

        // An accept that changes nothing is no step.
        f.ClickEntry(4);
        QTest::mouseClick(ui.botPanel->acceptButton, Qt::LeftButton);
        QVERIFY(!ui.undoAction->isEnabled());
        QVERIFY(!w.HasUnsavedChanges());
    }

    // Writing a bot preselection is an export: the title and the unsaved mark go on
    // following the User.ini, and quitting still asks while that was never written.
    void theTitleNamesTheLastFileLoadedOrTheUserIniSaved() {
        WindowFixture f;
        MainWindow& w = f.window;
        const WindowWidgets& ui = f.ui;
        QCOMPARE(w.windowHandle()->title(), QString("Zandor"));
        f.saveBot->Answer(f.PathOf("bots.kbo"));
        QTest::mouseClick(ui.writeBotsButton, Qt::LeftButton);
        // No User.ini has been loaded or saved yet, so the export gives the window no file name.
        QCOMPARE(w.windowHandle()->title(), QString("Zandor"));

        // Loading the same file does name it in the title; only writing it does not.
        f.openBot->Answer(f.PathOf("bots.kbo"));
        QTest::mouseClick(ui.loadBotsButton, Qt::LeftButton);
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("bots.kbo \u2014 Zandor"));
        f.Save(f.PathOf("User.ini"));
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("User.ini \u2014 Zandor"));

        ui.botPanel->nameEdit->setText("Exported");
        QTest::mouseClick(ui.botPanel->acceptButton, Qt::LeftButton);
        f.saveBot->Answer(f.PathOf("bots.kbo"));
        QTest::mouseClick(ui.writeBotsButton, Qt::LeftButton);
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("*User.ini \u2014 Zandor"));
        QVERIFY(w.HasUnsavedChanges());
        f.questions->discard = false;
        // close() returns false when the window refuses to close, here because the discard
        // question is answered with no.
        QVERIFY(!w.close());
        // The count covers the whole test, so none of the loads and saves before asked anything.
        QCOMPARE(f.questions->discardAsked, 1);
    }

    // Each slider shows the value the file will hold.
    void slidersShowTheirValue() {
        WindowFixture f;
        // Written straight into the roster, so the click on the entry has to come afterwards to
        // bring the values into the panel.
        f.roster.BotRoster[1].Accuracy = FloatToReal6(FileTextToNumber("0.47"));
        f.roster.BotRoster[1].Skill = FloatToReal6(2);
        f.ClickEntry(1);
        BotPanel& p = *f.ui.botPanel;
        // The number has been through the roster's own format and must still read as it was typed,
        // with no rounding digits behind it.
        QCOMPARE(p.accuracyValue->text(), QString("0.47"));
        QCOMPARE(p.skillValue->text(), QString("2"));
        QCOMPARE(p.campingValue->text(), QString("0"));
        // The slider counts in hundredths: -50 reads as -0.5 without a trailing zero, and -3 below
        // as -0.03.
        p.strafingSlider->setValue(-50);
        QCOMPARE(p.strafingValue->text(), QString("-0.5"));
        p.alertnessSlider->setValue(-3);
        QCOMPARE(p.alertnessValue->text(), QString("-0.03"));
        QVERIFY(p.accuracyValue->geometry().left() > p.accuracySlider->geometry().right());
    }

    // A roster file dropped on the window, or named on the command line, opens like an import,
    // after the discard question when something would be lost.
    void droppedAndNamedFilesOpen() {
        WindowFixture f;
        MainWindow& w = f.window;
        const WindowWidgets& ui = f.ui;
        // The ending is in capitals on purpose: the drop must take it all the same.
        const std::string path = f.PathOf("Bots.KBO");
        LoadNamedBots(f, path);
        f.ClickEntry(4);
        // An edit that was never accepted is enough to make the drops below ask first.
        ui.botPanel->nameEdit->setText("Pending");

        // Plays a drag in its two steps and returns whether the window took the file. Both events
        // only point to the data, which therefore has to live until the drop has been delivered.
        const auto drop = [&](const QString& file) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file)});
            QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&w, &enter);
            // A window that refuses the drag never gets a drop, so none is sent.
            if (!enter.isAccepted()) {
                return false;
            }
            QDropEvent dropped(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&w, &dropped);
            // Runs whatever the drop has queued, so that the checks after the call see the
            // finished result.
            QApplication::processEvents();
            return true;
        };
        // Refused as the drag enters, before any question: the count after the next drop is still
        // 1.
        QVERIFY(!drop(f.dir.filePath("notes.txt")));
        f.questions->discard = false;
        QVERIFY(drop(QString::fromStdString(path)));
        QCOMPARE(f.questions->discardAsked, 1);
        QVERIFY(ui.botPanel->IsMarked());  // cancelled: nothing changed
        f.questions->discard = true;
        QVERIFY(drop(QString::fromStdString(path)));
        QCOMPARE(f.questions->discardAsked, 2);
        QVERIFY(!w.HasUnsavedChanges());
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("Bots.KBO \u2014 Zandor"));
        // Entry 4 was selected before, so the load has put the selection back to the first slot.
        QCOMPARE(w.SelectedSlot(), 0);

        w.OpenFile(f.dir.filePath("missing.ini"));
        QCOMPARE(f.errors, QStringList{"Cannot read " +
                                       QDir::toNativeSeparators(f.dir.filePath("missing.ini")) +
                                       ": the file does not exist"});
        // The failed open leaves the roster from the last drop in place.
        QCOMPARE(f.roster.BotRoster[4].Name, std::string("B4"));
    }

    void shortcutsAreShownInTheMenus() {
        WindowFixture f;
        const WindowWidgets& ui = f.ui;
        const std::pair<QAction*, QString> expected[] = {
            {ui.importUserIniAction, "Ctrl+O"}, {ui.openBotFileAction, "Ctrl+Shift+O"},
            {ui.exportUserIniAction, "Ctrl+S"}, {ui.writeBotFileAction, "Ctrl+Shift+S"},
            {ui.quitAction, "Ctrl+Q"},          {ui.undoAction, "Ctrl+Z"},
            {ui.redoAction, "Ctrl+Shift+Z"},    {ui.copyBotAction, "Ctrl+C"},
            {ui.pasteBotAction, "Ctrl+V"},      {ui.moveUpAction, "Ctrl+Up"},
            {ui.moveDownAction, "Ctrl+Down"}};
        for (const auto& [action, keys] : expected) {
            // toString gives the portable spelling, so the comparison holds on every platform and
            // in every language.
            QCOMPARE(action->shortcut().toString(), keys);
        }
        // A second key for the same action. shortcut() returns just the first of them, which is
        // why this one is looked up in the full list.
        QVERIFY(ui.redoAction->shortcuts().contains(QKeySequence("Ctrl+Y")));
    }

    void aboutNamesTheVersionQtAndTheLicence() {
        WindowFixture f;
        QString text;
        // Has to be set up before the action runs, because the box holds up trigger() until it is
        // closed. The text is copied out while the box is still there.
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            box->accept();
        });
        f.ui.aboutAction->trigger();
        // The version is asked of the running program, so a new release needs no change here.
        QVERIFY(text.startsWith("Zandor " + QCoreApplication::applicationVersion()));
        QVERIFY(text.contains(QString("Qt ") + qVersion()));
        QVERIFY(text.contains("all rights are reserved"));
    }
};

int RunEditingTests(int argc, char** argv) {
    TestEditing tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "editing_test.moc"
