// SPDX-License-Identifier: MIT
// The window's restore points: the notice of a roster the game wrote over, File → Earlier
// rosters, and a save that could keep no point.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>
#include <chrono>
#include <filesystem>

#include "files/roster_file.h"
#include "files/roster_history.h"
#include "files/save_points.h"
#include "files/system/user_data_folder.h"
#include "files/system/utf8_path.h"
#include "test_files.h"
#include "ui/dialogs/earlier_rosters_dialog.h"
#include "ui_helpers.h"

namespace zandor {

namespace {

namespace fs = std::filesystem;

// Drives a main window through loads and saves with restore points kept in a test folder, then
// checks what is asked, restored and left on disk. The fake below answers the window's history
// questions from preset fields and records what it was asked, so a test sets the answer first,
// triggers the load or menu action, then reads the record. The folder for points is set
// process-wide, so a test that sets it has to clear it again. One test uses the real dialog
// without a window.
struct FakeHistoryQuestions : public HistoryQuestions {
    ChangedElsewhereAnswer AskAboutChangesElsewhere(const QString& text) override {
        asked << text;
        return answer;
    }
    std::optional<EarlierRosterChoice> ChooseEarlierRoster(
        const EarlierRostersOffer& offer) override {
        offered = offer.points.size();
        current = offer.current;
        return choice;
    }
    QStringList asked;
    ChangedElsewhereAnswer answer = ChangedElsewhereAnswer::Keep;
    std::optional<EarlierRosterChoice> choice;
    std::size_t offered = 0;
    RosterContents current;
};

// A window whose saves keep their points in the test's own folder.
struct HistoryFixture : WindowFixture {
    HistoryFixture() {
        // The setting is global, not the window's, so it has to be in place before the test's
        // first load or save.
        KeepRestorePointsIn(history);
        auto fake = std::make_unique<FakeHistoryQuestions>();
        historyQuestions = fake.get();
        window.SetHistoryQuestions(std::move(fake));
        // Replaces the box the base constructor installed, which was given only the error list;
        // notices are recorded apart from errors here.
        window.SetErrorBox(std::make_unique<RecordingErrorBox>(&errors, &notices));
    }
    // Runs before the members and the base window are destroyed, so the next test does not inherit
    // this folder.
    ~HistoryFixture() { KeepRestorePointsIn(nullptr); }

    QAction* EarlierRosters() { return window.findChild<QAction*>("EarlierRosters1"); }
    QUndoStack* Undo() { return window.findChild<QUndoStack*>("UndoStack"); }

    std::shared_ptr<RosterHistory> history = std::make_shared<RosterHistory>(PathOf("History"));
    FakeHistoryQuestions* historyQuestions;
    QStringList notices;
};

// Starts from the default bots, so the result differs from them in the one slot named. The slot is
// used as an index unchecked.
Roster RosterWith(int slot, const std::string& name) {
    Roster roster = GameRoster();
    roster.BotRoster = roster.DefaultBots;
    roster.BotRoster[slot].Name = name;
    return roster;
}

// The game quits and writes its copy: CRLF, its own bot in the slot, later than the save.
void GameWritesOver(const std::string& path, int slot, const QByteArray& name) {
    // A file that ends in a line break gives an empty last piece, so the copy gains a blank line
    // at its end: "a\r\n" becomes "a\r\n\r\n".
    QList<QByteArray> lines = ReadFile(path).split('\n');
    QByteArray bytes;
    // The closing bracket is part of the key, so slot 3 matches "BotNames[3]=" but not
    // "BotNames[30]=". With no matching line the name is not added.
    const QByteArray key = "BotNames[" + QByteArray::number(slot) + "]=";
    for (QByteArray line : lines) {
        // Drops a carriage return already there, or the line would end in "\r\r\n" below.
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        if (line.startsWith(key)) {
            line = key + name;
        }
        bytes += line + "\r\n";
    }
    WriteFile(path, bytes);
    // Both writes can fall within one tick of the file clock; five seconds on top make the time
    // stamp clearly later than the save's.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
}

}  // namespace

class TestRestorePoints : public QObject {
    Q_OBJECT

private slots:
    // Said once, with the bots that differ; Restore brings the saved roster back as one undo
    // step, not saved until the player saves.
    void aRosterTheGameWroteOverIsNoticedOnceAndRestored() {
        HistoryFixture f;
        const std::string path = f.PathOf("User.ini");
        LoadNamedBots(f, path);
        // Writes straight to the file, not through the window, so the window still holds the bots
        // of the earlier load until it loads again.
        SaveRosterTo(path, RosterWith(3, "Saved Three"));
        GameWritesOver(path, 3, "Game Three");

        // Has to be set before the load, because the question is asked and answered while the load
        // runs.
        f.historyQuestions->answer = ChangedElsewhereAnswer::Restore;
        f.Load(path);
        QCOMPARE(f.historyQuestions->asked.size(), 1);
        const QString& text = f.historyQuestions->asked.front();
        QVERIFY2(text.startsWith("The bots in User.ini changed since Zandor saved them on "),
                 qPrintable(text));
        QVERIFY2(text.contains("— the game writes its own roster when it quits."),
                 qPrintable(text));
        QVERIFY2(text.contains("\nBot #3: Game Three, saved as Saved Three"), qPrintable(text));
        QCOMPARE(QString::fromStdString(f.roster.BotRoster[3].Name), QString("Saved Three"));
        // The load adds no step of its own; the one step is the restore, and undoing it leaves the
        // bots as the file has them.
        QCOMPARE(f.Undo()->count(), 1);
        QVERIFY(!f.Undo()->isClean());
        QVERIFY(f.window.isWindowModified());
        f.Undo()->undo();
        QCOMPARE(QString::fromStdString(f.roster.BotRoster[3].Name), QString("Game Three"));

        // The roster found is kept: the next load says nothing.
        f.historyQuestions->answer = ChangedElsewhereAnswer::Keep;
        f.Load(path);
        // The record is never cleared, so a count still at 1 means the second load asked nothing.
        QCOMPARE(f.historyQuestions->asked.size(), 1);
        QVERIFY(f.errors.isEmpty());
    }

    // A save the history cannot take is done, and said once.
    void aSaveThatKeepsNoPointIsSaidOnce() {
        HistoryFixture f;
        // With a plain file at that path the history folder cannot be created, so neither save
        // below can keep a point.
        WriteFile(f.PathOf("History"), "a file where the folder should be");
        const std::string path = f.PathOf("User.ini");
        LoadNamedBots(f, path);
        f.ui.panel.nameEdit->setText("First");
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);
        f.Save(path);
        f.ui.panel.nameEdit->setText("Second");
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);
        f.Save(path);
        // The missing point is a notice, not an error, and the second name read back from disk
        // shows the save itself went through.
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(LoadRosterTable(path, f.roster)[0].Name, std::string("Second"));
        QCOMPARE(f.notices.filter("no restore point was kept").size(), 1);
    }

    // Earlier rosters offers the file's points and restores the bots chosen as one step.
    void earlierRostersRestoresTheChosenBots() {
        HistoryFixture f;
        const std::string path = f.PathOf("User.ini");
        LoadNamedBots(f, path);
        f.ui.panel.nameEdit->setText("Edited");
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);
        f.Save(path);
        const std::vector<RestorePoint> points = f.history->Points(path);
        QCOMPARE(points.size(), std::size_t{2});  // as loaded, as saved

        // Index 0 is the oldest point, the file as loaded. Slot 0 goes from "Edited" back to "B0";
        // slot 2 was never changed and reads "B2" either way.
        f.historyQuestions->choice = EarlierRosterChoice{0, false, {0, 2}};
        const int steps = f.Undo()->count();
        f.ui.panel.nameEdit->setText("Pending");  // edits not accepted are asked about first
        f.questions->pendingAnswer = PendingEditsAnswer::Discard;
        f.EarlierRosters()->trigger();
        QCOMPARE(f.historyQuestions->offered, std::size_t{2});
        QCOMPARE(QString::fromStdString(f.historyQuestions->current.Bots[0].Name),
                 QString("Edited"));
        QCOMPARE(QString::fromStdString(f.roster.BotRoster[0].Name), QString("B0"));
        QCOMPARE(QString::fromStdString(f.roster.BotRoster[2].Name), QString("B2"));
        QCOMPARE(f.Undo()->count(), steps + 1);
        // The undo lands on "Edited", not "Pending": the discarded text never became a step.
        f.Undo()->undo();
        QCOMPARE(QString::fromStdString(f.roster.BotRoster[0].Name), QString("Edited"));
    }

    // Two windows and the companion save the same file in turn: every save's roster is a
    // point, in order, and every point reads whole.
    void windowsAndTheCompanionSavingInTurnKeepEveryPoint() {
        const std::optional<std::string> folder = UserHistoryFolder();
        QVERIFY(folder.has_value());
        // Stops the test before it writes anything if the folder is not under the test's own user
        // data.
        QVERIFY(QString::fromStdString(*folder).startsWith(
            QString::fromStdString(testing_support::Text(testing_support::TestUserDataFolder()))));
        // The companion is a separate process and cannot see this process's setting, so the
        // windows have to use the user's history folder for all the points to meet in one place.
        const auto history = std::make_shared<RosterHistory>(*folder);
        QTemporaryDir dir;
        const std::string path = QDir(dir.path()).filePath("User.ini").toStdString();
        WriteFile(path, "[Botpack.ChallengeBotInfo]\r\n");
        std::vector<std::string> saved;
        {
            WindowFixture a, b;
            // One call serves both windows, since the setting is shared by the process.
            KeepRestorePointsIn(history);
            const auto saveIn = [&](WindowFixture& f, const QString& name) {
                // Each turn loads first, so the window works on what the last writer left and not
                // on its own older copy.
                f.Load(path);
                f.ui.panel.nameEdit->setText(name);
                QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);
                f.Save(path);
                // A failed check returns from the lambda only; the test goes on with a name
                // missing from the list, which the comparisons at the end then catch.
                QVERIFY(f.errors.isEmpty());
                saved.push_back(LoadRosterTable(path, f.roster)[0].Name);
            };
            const auto companion = [&](const std::string& name) {
                const testing_support::ProcessResult result = testing_support::RunProgram(
                    {ZANDOR_ROSTER_BIN, "set", path, "0", "Name=" + name});
                QCOMPARE(result.exitCode, 0);
                QCOMPARE(QString::fromStdString(result.errorOutput), QString());
                saved.push_back(name);
            };
            saveIn(a, "Window A");
            companion("Companion 1");
            saveIn(b, "Window B");
            companion("Companion 2");
            saveIn(a, "Window A again");
            // The plain window fixture does not clear the setting itself, unlike the history
            // fixture.
            KeepRestorePointsIn(nullptr);
        }
        const std::vector<RestorePoint> points = history->Points(path);
        std::vector<std::string> names;
        for (const RestorePoint& point : points) {
            names.push_back(point.contents.Bots[0].Name);
        }
        // Five saves give six points. This check also comes before the next line skips the first
        // name, which needs at least one.
        QCOMPARE(names.size(), saved.size() + 1);  // and the file as it was first
        QCOMPARE(std::vector<std::string>(names.begin() + 1, names.end()), saved);
        // Counts the point files on disk, so a file that the history left out of its list would
        // make the two numbers differ.
        std::size_t pointFiles = 0;
        for (const auto& entry : fs::directory_iterator(Utf8Path(history->FolderFor(path)))) {
            pointFiles += entry.path().extension() == ".kbo" ? 1 : 0;
        }
        QCOMPARE(pointFiles, points.size());
    }

    // The dialog: newest first, the bots beside the current ones, and what a button restores.
    void theDialogShowsAPointBesideTheCurrentBots() {
        Roster roster = GameRoster();
        EarlierRostersOffer offer;
        offer.file = "/games/User.ini";
        offer.current = {roster.DefaultBots, {}};
        RestorePoint older{1, 1000, PointSource::Found, "/games/User.ini", offer.current};
        // Copied from the older point, so the two differ from the current roster only by what is
        // set below: one bot and one setting.
        RestorePoint newer = older;
        newer.number = 2;
        newer.source = PointSource::Saved;
        newer.contents.Bots[4].Name = "Newer Four";
        newer.contents.Settings.Difficulty = 6;
        // The offer lists points oldest first while the dialog shows them newest first, so row 0
        // is index 1 here.
        offer.points = {older, newer};

        EarlierRostersDialog dialog(offer, nullptr);
        dialog.show();
        auto* points = dialog.findChild<QTreeWidget*>("RestorePoints");
        auto* bots = dialog.findChild<QTreeWidget*>("PointBots");
        QVERIFY(points && bots);
        QCOMPARE(points->topLevelItemCount(), 2);
        QCOMPARE(points->topLevelItem(0)->text(2), QString("Zandor's save"));
        QCOMPARE(points->topLevelItem(0)->text(1),
                 QString("Bot #4: Dessloch → Newer Four; Difficulty")
                     .replace("Dessloch", QString::fromStdString(roster.DefaultBots[4].Name)));
        QCOMPARE(points->topLevelItem(1)->text(2), QString("changed elsewhere"));
        // Nothing has been clicked yet: the dialog opens with the newest point selected and its
        // bots shown.
        QCOMPARE(bots->topLevelItem(4)->text(2), QString("Newer Four"));
        QCOMPARE(bots->topLevelItem(4)->text(3), QString("differs"));
        QCOMPARE(bots->topLevelItem(5)->text(3), QString());
        auto* settings = dialog.findChild<QLabel*>("PointSettings");
        QCOMPARE(settings->text(), QString("Settings that differ from now: Difficulty"));
        // Moving to the older point has to refresh both the settings line and the bots' marks,
        // since that point equals the current roster.
        points->setCurrentItem(points->topLevelItem(1));
        QCOMPARE(settings->text(), QString("The roster's settings are the same as now."));
        QCOMPARE(bots->topLevelItem(4)->text(3), QString());
        // Back to the newer point, which the choice at the end is checked against.
        points->setCurrentItem(points->topLevelItem(0));
        QCOMPARE(points->accessibleName(), QString("Restore points"));
        QCOMPARE(bots->accessibleName(), QString("Bots"));

        auto* selected = dialog.findChild<QPushButton*>("RestoreSelected");
        QVERIFY(!selected->isEnabled());
        bots->topLevelItem(4)->setSelected(true);
        // Slot 7 does not differ from the current bot but is still returned: the choice follows
        // the selection, not the differences.
        bots->topLevelItem(7)->setSelected(true);
        QVERIFY(selected->isEnabled());
        QTest::mouseClick(selected, Qt::LeftButton);
        QVERIFY(dialog.Choice().has_value());
        // The choice holds the index into the offer's points, which is neither the row (0) nor the
        // point's own number (2).
        QCOMPARE(dialog.Choice()->point, std::size_t{1});
        QVERIFY(!dialog.Choice()->whole);
        QCOMPARE(dialog.Choice()->bots, (std::vector<int>{4, 7}));
    }
};

// Returns the number of failed tests, so 0 means that all passed.
int RunRestorePointsTests(int argc, char** argv) {
    TestRestorePoints tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "restore_points_test.moc"
