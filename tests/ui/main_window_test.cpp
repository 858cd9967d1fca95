#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include "files/roster_file.h"
#include "modal_helper.h"
#include "test_game_folder.h"
#include "ui/file_dialogs.h"
#include "window_fixture.h"

namespace zandor {

namespace {

// Has to return void, because QVERIFY leaves the function with a plain return. The file is opened
// without text mode, so "\r\n" and 8-bit bytes reach the disk as given, and QFile's destructor
// flushes and closes it before the caller loads it.
void WriteFile(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Texts come back in row order, so the index into the result is also the bot slot.
QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

}  // namespace

// QTest runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name. There is no shared setup or member state: each test builds its own window, so
// none depends on what another left behind.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startsWithCaptionEmptyListAndFixedLayout() {
        WindowFixture f;
        MainWindow& w = f.window;
        const WindowWidgets& ui = f.ui;
        QCOMPARE(w.windowTitle(), QString("Zandor"));
        // Before a load the 32 rows read plain "Bot"; the numbered "Bot #n: name" form appears
        // after one. Later tests use this difference to tell that the list was not rebuilt.
        QCOMPARE(ListTexts(ui.botList), QStringList(32, "Bot"));
        QCOMPARE(w.SelectedSlot(), -1);
        QCOMPARE(ui.toolBar->height(), 42);
        QCOMPARE(ui.statusPanels->height(), 25);
        QCOMPARE(ui.botList->width(), 153);
        QCOMPARE(ui.loadIniButton->size(), QSize(36, 36));
        QCOMPARE(ui.warningBanner->text(), QString("Alpha Version!!! Use at your very own risk!!!"));
        QCOMPARE(ui.warningBanner->size(), QSize(520, 36));
        QVERIFY(ui.warningBanner->font().bold());
        QCOMPARE(ui.quitAction->text(), QString("&Quit"));
        QCOMPARE(ui.importUserIniAction->text(), QString("&Import ini, import bots"));
        QCOMPARE(ui.exportUserIniAction->text(), QString("Export user.ini"));
        QVERIFY(ui.botsSeparator->isSeparator());
        QCOMPARE(ui.botsMenu->actions().size(), 5);
        // The File menu offers the same actions, then Quit; each tool button says what it does.
        const QList<QAction*> file = ui.fileMenu->actions();
        // Import sits at index 0 and the bot file writer at 4, so the five entries of the Bots
        // menu fill 0 to 4. Quit at 6 leaves one entry between them.
        QCOMPARE(file.size(), 7);
        QCOMPARE(file[0], ui.importUserIniAction);
        QCOMPARE(file[4], ui.writeBotFileAction);
        QCOMPARE(file[6], ui.quitAction);
        QCOMPARE(ui.fileMenu->title(), QString("&File"));
        QCOMPARE(ui.botsMenu->title(), QString("&Bots"));
        QCOMPARE(ui.loadIniButton->toolTip(), QString("Open User.ini (Ctrl+O)"));
        QCOMPARE(ui.writeIniButton->toolTip(), QString("Save User.ini (Ctrl+S)"));
        QCOMPARE(ui.loadBotsButton->toolTip(), QString("Open bot preselection (Ctrl+Shift+O)"));
        QCOMPARE(ui.writeBotsButton->toolTip(), QString("Write bot preselection (Ctrl+Shift+S)"));
        QCOMPARE(f.roster.BotSection, std::string("Botpack.ChallengeBotInfo"));

        // Three panels side by side, with no gaps: 250 and 300 pixels, then the rest.
        const auto panels = ui.statusPanels->findChildren<QLabel*>();
        // The indexes below rely on findChildren returning the labels in child order, so the
        // panels must be created from left to right.
        QCOMPARE(panels.size(), 3);
        QCOMPARE(ui.statusPanels->width(), w.width());
        QCOMPARE(panels[0]->geometry(), QRect(0, 0, 250, 25));
        QCOMPARE(panels[1]->geometry(), QRect(250, 0, 300, 25));
        // 550 is the sum of the two fixed widths, 250 + 300. In a window 900 pixels wide the third
        // panel would get 350.
        QCOMPARE(panels[2]->geometry(), QRect(550, 0, ui.statusPanels->width() - 550, 25));
        for (const QLabel* panel : panels) {
            // Alignment is a set of flags; testing one bit leaves the vertical alignment free.
            QVERIFY(panel->alignment() & Qt::AlignHCenter);
            QVERIFY(panel->text().contains("README") || panel->text().contains("2000"));
        }
        // The window resizes around a list of fixed width and a panel that takes the rest.
        w.resize(1000, 700);
        // Lets pending resize and layout events run before the geometry is read.
        QApplication::processEvents();
        QCOMPARE(ui.botList->width(), 153);
        QCOMPARE(ui.botPanel->acceptButton->pos(), QPoint(8, 248));
    }

    // Each row pairs the object name of a menu action with that of the tool button it must click.
    // The test looks both up with findChild, so renaming either object in the window breaks its
    // row.
    void menuItemsClickTheirButtons_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("button");
        QTest::newRow("Import") << "ImportUTUserini1"
                                << "LoadIni";
        QTest::newRow("Export") << "ExportUTUserini1"
                                << "WriteIni";
        QTest::newRow("OpenBots") << "OpenBotPreselection1"
                                  << "LoadBots";
        QTest::newRow("WriteBots") << "WriteBotPreselection1"
                                   << "WriteBots";
    }

    // With the dialog cancelled, nothing is read or written and nothing changes on screen.
    void menuItemsClickTheirButtons() {
        QFETCH(QString, item);
        QFETCH(QString, button);
        WindowFixture f;
        // Set in the roster alone, behind the window's back. Had the cancelled command rebuilt the
        // list, row 2 would no longer read plain "Bot" and the comparison with 32 such entries
        // would fail.
        f.roster.BotRoster[2].Name = "Kept";
        auto* action = f.window.findChild<QAction*>(item);
        auto* toolButton = f.window.findChild<QToolButton*>(button);
        QVERIFY(action && toolButton);
        // The spy has to be connected before the trigger, or the click would go uncounted.
        QSignalSpy clicked(toolButton, &QToolButton::clicked);
        const BotTable before = f.roster.BotRoster;

        action->trigger();

        QCOMPARE(clicked.count(), 1);
        // The sum proves that one dialog ran in total, and the check of *runs below proves that it
        // was the right one. Together they rule out a menu item wired to another button's dialog.
        QCOMPARE(f.openIniRuns + f.saveIniRuns + f.openBotRuns + f.saveBotRuns, 1);
        const int* runs = button == "LoadIni"    ? &f.openIniRuns
                          : button == "WriteIni" ? &f.saveIniRuns
                          : button == "LoadBots" ? &f.openBotRuns
                                                 : &f.saveBotRuns;
        QCOMPARE(*runs, 1);
        QVERIFY(f.roster.BotRoster == before);
        QCOMPARE(ListTexts(f.ui.botList), QStringList(32, "Bot"));
        QVERIFY(f.errors.isEmpty());
        // A cancelled save must not leave even an empty file in the fixture's folder.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
    }

    void loadListsTheBotsWithEntryZeroSelected() {
        WindowFixture f;
        const std::string path = f.PathOf("bots.kbo");
        // Covers four kinds of slot: 0 has a name, 1 is present but empty, 2 is absent and 31 is
        // the last one. The byte E9 is é in the file's 8-bit text, so its label also checks the
        // decoding.
        WriteFile(path,
                  "[Botpack.ChallengeBotInfo]\r\nBotNames[0]=Archon\r\nBotNames[1]=\r\n"
                  "BotNames[31]=Last \xE9\r\n");
        f.openBot->Answer(path);
        QTest::mouseClick(f.ui.loadBotsButton, Qt::LeftButton);
        QVERIFY(f.errors.isEmpty());
        const QStringList labels = ListTexts(f.ui.botList);
        QCOMPARE(labels.size(), 32);
        QCOMPARE(labels[0], QString("Bot #0: Archon"));
        // An empty value counts as a given name and stays empty; the default name is used when the
        // entry is missing, as for slot 2.
        QCOMPARE(labels[1], QString("Bot #1: "));
        QCOMPARE(labels[2], QString("Bot #2: Alarik"));  // the game's own name for slot 2
        QCOMPARE(labels[31], QString("Bot #31: Last é"));
        QCOMPARE(f.window.SelectedSlot(), 0);
    }

    // Sends the same roster through both save buttons, the ini one by f.Save and the bot file one
    // by hand, and reads each file back.
    void saveWritesTheRosterIntoTheChosenFile() {
        WindowFixture f;
        f.roster.BotRoster[4].Name = "Saved";
        const std::string path = f.PathOf("User.ini");
        f.Save(path);
        f.saveBot->Answer(f.PathOf("bots.kbo"));
        QTest::mouseClick(f.ui.writeBotsButton, Qt::LeftButton);
        QVERIFY(f.errors.isEmpty());
        for (const std::string& written : {path, f.PathOf("bots.kbo")}) {
            // A fresh roster for each file, so a name read from the first cannot make the second
            // pass.
            Roster loaded;
            InitialiseRoster(loaded);
            LoadRosterFrom(written, loaded);
            QCOMPARE(QString::fromStdString(loaded.BotRoster[4].Name), QString("Saved"));
        }
    }

    // The rows pin down the rule: a full stop is added unless the text is empty or ends in a full
    // stop, an exclamation mark, a closing parenthesis or a blank. A colon is no exception, so
    // "abc:" becomes "abc:.".
    void fullStopRule_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "abc"
                                << "abc.";
        QTest::newRow("full stop") << "abc."
                                   << "abc.";
        QTest::newRow("exclamation") << "abc!"
                                     << "abc!";
        QTest::newRow("parenthesis") << "(abc)"
                                     << "(abc)";
        QTest::newRow("blank") << "abc "
                               << "abc ";
        QTest::newRow("digit") << "abc 1"
                               << "abc 1.";
        QTest::newRow("colon") << "abc:"
                               << "abc:.";
        QTest::newRow("umlaut") << "Überlauf bei Fließkommaoperation"
                                << "Überlauf bei Fließkommaoperation.";
        QTest::newRow("empty") << ""
                               << "";
    }

    void fullStopRule() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(WithFullStop(message), shown);
    }

    // A load is all or nothing: the error reaches the box and nothing changes.
    void failedLoadChangesNothingAndReportsTheError() {
        WindowFixture f;
        const std::string path = f.PathOf("bad.ini");
        WriteFile(path, "[Botpack.ChallengeBotInfo]\nBotNames[0]=New\nBotTeams[3]=\n");
        f.roster.BotRoster[0].Name = "Old";
        const BotTable before = f.roster.BotRoster;
        f.Load(path);
        QCOMPARE(f.errors,
                 QStringList{"bad.ini, line 3: BotTeams[3] is empty, not a whole number"});
        QVERIFY(f.roster.BotRoster == before);
        QCOMPARE(ListTexts(f.ui.botList), QStringList(32, "Bot"));
        QCOMPARE(f.ui.botPanel->titleLabel->text(), QString("Bot"));

        // A mistyped path or a folder is no roster of default bots.
        for (const std::string& unreadable : {f.PathOf("Usr.ini"), f.dir.path().toStdString()}) {
            // f.errors collects messages across loads, so it is emptied to let the size check
            // below count this load alone.
            f.errors.clear();
            f.Load(unreadable);
            QCOMPARE(f.errors.size(), 1);
            // Compares the text up to the colon; the reason after it is left open, as a missing
            // file and a folder fail differently.
            QVERIFY(f.errors.front().startsWith(
                "Cannot read " + QDir::toNativeSeparators(QString::fromStdString(unreadable)) +
                ": "));
            QVERIFY(f.roster.BotRoster == before);
            QCOMPARE(ListTexts(f.ui.botList), QStringList(32, "Bot"));
        }
    }

    // Uses a bare MainWindow instead of the fixture, so that the error goes to a real QMessageBox.
    // The save dialog is still a fake one that answers with a path that cannot be written.
    void theRealErrorBoxShowsTheMessage() {
        Roster roster;
        MainWindow window(roster);
        const WindowWidgets ui(window);
        window.show();
        // A file cannot be a folder: nothing can be saved below it.
        QTemporaryDir dir;
        QFile plain(dir.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString target = dir.filePath("plain/cannot-be-written.ini");
        auto dialog = std::make_unique<FakeDialog>();
        dialog->Answer(target.toStdString());
        // The window takes ownership here and the local pointer becomes null, so the answer has to
        // be set beforehand.
        window.SetDialog(MainWindow::DialogRole::SaveIni, std::move(dialog));
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        // Registered before the click, since the click does not return until the box has closed.
        // The values are copied out while the box exists and compared afterwards. The action may
        // run more than once on the same box, so it assigns and does not add up.
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(ui.writeIniButton, Qt::LeftButton);
        QCOMPARE(title, QString("Zandor Alpha"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, 1);
        QCOMPARE(text, "Cannot write " + QDir::toNativeSeparators(target) +
                           ": the folder does not exist.");
    }

    void fileDialogsFilterAndRememberTheirPath() {
        QTemporaryDir dir;
        const QString first = dir.filePath("User.ini");
        FileDialog open(nullptr, FileDialog::Kind::Open, kUserIniFilter, "ini");
        QStringList filters;
        QString suffix;
        // Starts as true, the opposite of what is expected, so the check fails if the action never
        // ran.
        bool confirmsOverwrite = true;
        QString shownFilter;
        WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            // The type box and the name box are found by the object names inside Qt's own dialog
            // widget; a native system dialog has no such children.
            if (auto* typeBox = dialog->findChild<QComboBox*>("fileTypeCombo")) {
                shownFilter = typeBox->currentText();
            }
            suffix = dialog->defaultSuffix();
            confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            // The user types the name of a file that does not exist: an open dialog takes it.
            dialog->setDirectory(dir.path());
            auto* nameBox = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(nameBox != nullptr);
            nameBox->setText("User.ini");
            // QFileDialog declares accept() as protected, while it is public in QDialog. The call
            // is virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        QCOMPARE(open.Run({}), std::optional<std::string>(first.toStdString()));
        QCOMPARE(filters, QStringList{"User.ini (User.ini)"});
        // The pattern in parentheses belongs to the filter but is not displayed: "User.ini
        // (User.ini)" is shown as "User.ini".
        QCOMPARE(shownFilter, QString("User.ini"));  // what the user reads in the type box
        QCOMPARE(suffix, QString("ini"));
        QVERIFY(!confirmsOverwrite);

        QStringList offered;
        WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
            offered = dialog->selectedFiles();
            dialog->reject();
        });
        // A rejected dialog gives no path. The second run of the same object offers the path
        // accepted in the first, although no such file exists.
        QCOMPARE(open.Run({}), std::nullopt);
        QCOMPARE(offered, QStringList{first});

        FileDialog save(nullptr, FileDialog::Kind::Save, kBotFileFilter, "kbo");
        WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
            offered = dialog->selectedFiles();
            filters = dialog->nameFilters();
            shownFilter = dialog->findChild<QComboBox*>("fileTypeCombo")->currentText();
            dialog->reject();
        });
        QCOMPARE(save.Run({}), std::nullopt);
        QVERIFY(!offered.contains(first));  // the dialogs keep their own paths
        QCOMPARE(filters, QStringList{"Kervan Botfile (*.kbo)"});
        QCOMPARE(shownFilter, QString("Kervan Botfile"));
    }

    // Loading, quitting or closing would throw away accepted changes that were never saved,
    // or edits not yet accepted: only then is the user asked first.
    void unsavedChangesAreDiscardedOnlyWhenTheUserSaysSo() {
        WindowFixture f;
        MainWindow& w = f.window;
        const WindowWidgets& ui = f.ui;
        const std::string path = f.PathOf("User.ini");
        WriteFile(path, "[Botpack.ChallengeBotInfo]\nBotNames[0]=Saved\n");
        f.Load(path);
        // discardAsked is a running total for the whole test: 0 here, then 1, 2, 3 and 4, and
        // still 4 at the end. An added step that asks shifts the numbers after it.
        QCOMPARE(f.questions->discardAsked, 0);
        QVERIFY(!w.HasUnsavedChanges());

        // Pending edits: Cancel leaves everything as it was, the dialog is never shown.
        f.ClickEntry(0);
        ui.botPanel->nameEdit->setText("Pending");
        f.questions->discard = false;
        f.Load(path);
        QCOMPARE(f.questions->discardAsked, 1);
        // Still 1 from the first load: the question comes before the dialog, and Cancel stops
        // there.
        QCOMPARE(f.openIniRuns, 1);
        QCOMPARE(ui.botPanel->nameEdit->text(), QString("Pending"));
        QVERIFY(ui.botPanel->IsMarked());
        // close() returns false when the window refuses the close event.
        QVERIFY(!w.close());
        QCOMPARE(f.questions->discardAsked, 2);

        // Accepted but not saved: quitting asks; Cancel keeps the program running.
        QTest::mouseClick(ui.botPanel->acceptButton, Qt::LeftButton);
        QVERIFY(w.HasUnsavedChanges());
        // Both timers wait for exec() and fire in this order. Quit asks and is refused, then the
        // second timer ends the loop with 7. Had Quit gone through, exec() would have returned 0.
        QTimer::singleShot(0, ui.quitAction, &QAction::trigger);
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 7);
        QCOMPARE(f.questions->discardAsked, 3);

        // Discard goes ahead: the file's roster replaces the accepted change.
        f.questions->discard = true;
        f.Load(path);
        QCOMPARE(f.questions->discardAsked, 4);
        QCOMPARE(f.roster.BotRoster[0].Name, std::string("Saved"));
        QVERIFY(!w.HasUnsavedChanges());

        // A save makes the roster unchanged again; a failed save does not.
        ui.botPanel->nameEdit->setText("Changed");
        // Accepting moves the edit into the roster, which clears the pending edit but leaves an
        // unsaved change.
        QTest::mouseClick(ui.botPanel->acceptButton, Qt::LeftButton);
        // The folder is never created, so the write fails with one error and the change must still
        // count as unsaved.
        f.Save(f.PathOf("missing-folder/User.ini"));
        QCOMPARE(f.errors.size(), 1);
        QVERIFY(w.HasUnsavedChanges());
        f.Save(path);
        QVERIFY(!w.HasUnsavedChanges());
        QVERIFY(w.close());
        // Closing after a successful save asked nothing, so the total has not moved.
        QCOMPARE(f.questions->discardAsked, 4);
    }

    // Until a dialog has a path of its own it starts where the player's files most likely are.
    void fileDialogsStartWhereTheRosterIs() {
        WindowFixture f;
        const TestGameFolder game = UsualGameFolderForTest();
        // The test creates this folder tree and later removes it with everything in it, so it must
        // not run where the folder already exists.
        if (QDir(game.createdRoot).exists()) {
            QSKIP("the game is installed here; its folder is left alone");
        }
        // Checks the three choices from weakest to strongest: the home folder, the game's system
        // folder once it exists, then the folder of the loaded file. The last wins although the
        // game folder is still there.
        QCOMPARE(f.window.DialogStartFolder(), QDir::homePath());
        QVERIFY(QDir().mkpath(game.systemFolder));
        QCOMPARE(f.window.DialogStartFolder(), game.systemFolder);
        const std::string path = f.PathOf("bots.kbo");
        WriteFile(path, "[Botpack.ChallengeBotInfo]\n");
        f.Load(path);
        QCOMPARE(f.window.DialogStartFolder(), QFileInfo(f.dir.path()).absoluteFilePath());
        QVERIFY(QDir(game.createdRoot).removeRecursively());

        FileDialog open(nullptr, FileDialog::Kind::Open, kBotFileFilter, "kbo");
        // The folder is given as a callable that holds f by reference, so the fixture must outlive
        // the calls to Run.
        open.SetStartFolder([&] { return f.dir.path(); });
        QString shown;
        WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
            shown = dialog->directory().absolutePath();
            dialog->reject();
        });
        QCOMPARE(open.Run({}), std::nullopt);
        QCOMPARE(shown, QDir(f.dir.path()).absolutePath());
    }

    void quitEndsTheProgramWithExitCodeZero() {
        Roster roster;
        auto* window = new MainWindow(roster);
        window->show();
        // The timer fires once exec() is running; quitting earlier would have no loop to end. The
        // temporary WindowWidgets merely supplies the pointer, and the action must outlive it.
        QTimer::singleShot(0, WindowWidgets(*window).quitAction, &QAction::trigger);
        QCOMPARE(QApplication::exec(), 0);
        delete window;
    }

    void closingTheWindowEndsTheProgramWithExitCodeZero() {
        Roster roster;
        auto* window = new MainWindow(roster);
        window->show();
        QTimer::singleShot(0, window, &QWidget::close);
        // By Qt's default the loop ends when the last visible window closes, so a window left open
        // elsewhere would keep this call from returning.
        QCOMPARE(QApplication::exec(), 0);
        // The window must not delete itself on closing, or this would be a second delete.
        delete window;
    }
};

// The caller must have created the QApplication, because qExec does not make one and the tests
// build widgets. The result is 0 when every test passed.
int RunMainWindowTests(int argc, char** argv) {
    TestMainWindow tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "main_window_test.moc"
