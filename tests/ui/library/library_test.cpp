// SPDX-License-Identifier: MIT
// The bot library beside the list: its reading, filter and portraits; putting, adding and
// dealing bots with their undo; the roster's settings above the list.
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
#include "library_rows.h"
#include "roster/slot_list.h"
#include "roster/stock_roster.h"
#include "ui/library/library_panel.h"
#include "ui/system/user_settings.h"
#include "ui_helpers.h"
#include "window_fixture.h"

namespace zandor {

namespace {

const QByteArray kHeader = "[Botpack.ChallengeBotInfo]\r\n";

void WriteLibraryFile(const QString& name, const QByteArray& entries) {
    const QString path = QDir(DefaultLibraryFolder()).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteFile(path.toStdString(), kHeader + entries);
}

// A library of `count` bots named Lib0, Lib1, ... in files of up to 32, each with its own
// skill (slot / 10) so that a bot put into the roster can be told from the game's own.
void WriteNamedLibrary(int count) {
    for (int file = 0; file * 32 < count; ++file) {
        QByteArray entries;
        for (int slot = 0; slot < 32 && file * 32 + slot < count; ++slot) {
            const QByteArray n = QByteArray::number(slot);
            entries += "BotNames[" + n + "]=Lib" + QByteArray::number(file * 32 + slot) +
                       "\r\nBotSkills[" + n + "]=" + QByteArray::number(slot / 10.0) + "\r\n";
        }
        WriteLibraryFile(QString("set%1.kbo").arg(file), entries);
    }
}

LibraryPanel& LibraryOf(WindowFixture& f) {
    auto* panel = f.window.findChild<LibraryPanel*>("Library1");
    Q_ASSERT(panel != nullptr);
    return *panel;
}

// The library as read after everything written so far.
LibraryPanel& ReadLibrary(WindowFixture& f) {
    LibraryPanel& library = LibraryOf(f);
    library.Reload();
    if (!QTest::qWaitFor([&] { return !library.IsReading(); }, 10000)) {
        qWarning("the library is still being read after 10 s");  // the checks that follow fail
    }
    return library;
}

// The row of the library view that shows the named bot.
int RowNamed(LibraryPanel& library, const QString& name) {
    const LibraryModel& model = library.Model();
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, LibraryModel::NameColumn).data().toString() == name) {
            return row;
        }
    }
    return -1;
}

}  // namespace

class TestLibrary : public QObject {
    Q_OBJECT

private slots:
    // The tests own the user's data folder: Qt's test locations, emptied before each test.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QDir(DefaultLibraryFolder()).removeRecursively(); }
    void cleanupTestCase() {
        QDir(DefaultLibraryFolder()).removeRecursively();
        QStandardPaths::setTestModeEnabled(false);
    }

    // Every bot of every file, a broken file listed with its error; the filter matches name,
    // face, class, skin, voice and weapon, letter case ignored.
    void listsAndFiltersTheLibrary() {
        WriteLibraryFile("a.kbo",
                         "BotNames[3]=Viper\r\nBotClasses[3]=Botpack.TBossBot\r\n"
                         "BotNames[7]=Raven\r\nFavoriteWeapon[7]=Botpack.Ripper\r\n");
        WriteLibraryFile("b.kbo", "BotNames[0]=Nova\r\nVoiceType[0]=BotPack.VoiceFemaleTwo\r\n");
        WriteLibraryFile("broken.kbo", "BotNames[1]=Lost\r\nBotTeams[1]=Blue\r\n");
        WindowFixture f;
        LibraryPanel& library = ReadLibrary(f);
        const LibraryModel& model = library.Model();
        QCOMPARE(ShownNames(model),
                 QStringList({"Viper", "Raven", "Nova", model.tr("(does not load)")}));
        const QString error =
            model.index(3, LibraryModel::NameColumn).data(Qt::ToolTipRole).toString();
        QVERIFY2(error.contains("broken.kbo") && error.contains("line 3") &&
                     error.contains("BotTeams[1]"),
                 qPrintable(error));
        QCOMPARE(model.flags(model.index(3, 0)) & Qt::ItemIsSelectable, Qt::ItemFlags());
        QCOMPARE(model.index(3, LibraryModel::ClassColumn).data().toString(), error);
        // Viper keeps slot 3's own skin, the file mentioning only its name and class.
        QCOMPARE(model.index(0, LibraryModel::SkinColumn).data().toString(),
                 QString::fromStdString(StockRoster()[3].Skin));
        QCOMPARE(model.index(0, LibraryModel::FileColumn).data().toString(), QString("a.kbo"));

        const std::pair<QString, QStringList> filters[] = {
            {"RAV", {"Raven"}},    {"tbossbot", {"Viper"}},
            {"ripper", {"Raven"}}, {"voicefemaletwo", {"Nova"}},
            {"nothing here", {}},  {"", {"Viper", "Raven", "Nova", model.tr("(does not load)")}},
        };
        for (const auto& [text, names] : filters) {
            library.FilterBox()->setText(text);
            QCOMPARE(ShownNames(model), names);
        }
    }

    // Folders the player adds are read with the library's own and remembered, as is whether
    // the library is shown.
    void addedFoldersAndTheViewAreRemembered() {
        QTemporaryDir added;
        WriteFile(QDir(added.path()).filePath("club.kbo").toStdString(),
                  kHeader + "BotNames[2]=Clubbed\r\n");
        {
            WindowFixture f;
            LibraryPanel& library = LibraryOf(f);
            library.AddFolder(added.path());
            QTRY_VERIFY(!library.IsReading() && RowNamed(library, "Clubbed") >= 0);
            auto* show = f.window.findChild<QAction*>("ShowLibrary1");
            show->setChecked(true);
            QVERIFY(library.isVisible());
        }
        {
            WindowFixture f;
            LibraryPanel& library = ReadLibrary(f);
            QVERIFY(library.isVisible());
            QCOMPARE(library.AddedFolders(), QStringList{QDir(added.path()).absolutePath()});
            QVERIFY(RowNamed(library, "Clubbed") >= 0);
            library.RemoveFolder(library.AddedFolders().front());
            f.window.findChild<QAction*>("ShowLibrary1")->setChecked(false);
            QTRY_VERIFY(!library.IsReading());
            QCOMPARE(RowNamed(library, "Clubbed"), -1);
        }
        WindowFixture f;
        QVERIFY(LibraryOf(f).AddedFolders().isEmpty());
        QVERIFY(!LibraryOf(f).isVisible());
    }

    // Showing the library reads it again: bot files put into its folder meanwhile show up.
    void showingTheLibraryReadsItAgain() {
        WindowFixture f;
        LibraryPanel& library = ReadLibrary(f);
        QCOMPARE(library.Model().rowCount(), 0);
        WriteLibraryFile("new.kbo", "BotNames[1]=Newcomer\r\n");
        auto* show = f.window.findChild<QAction*>("ShowLibrary1");
        show->setChecked(true);
        QTRY_VERIFY(RowNamed(library, "Newcomer") >= 0);
        show->setChecked(false);
    }

    // A file changed on disk while the library is shown: the library follows it, and a put
    // meanwhile never uses the bot the file no longer holds.
    void theLibraryFollowsItsFiles() {
        WriteLibraryFile("mine.kbo", "BotNames[0]=GoodOne\r\n");
        WindowFixture f;
        QStringList notices;
        f.window.SetErrorBox(std::make_unique<RecordingErrorBox>(&f.errors, &notices));
        auto* show = f.window.findChild<QAction*>("ShowLibrary1");
        show->setChecked(true);
        LibraryPanel& library = ReadLibrary(f);
        QVERIFY(RowNamed(library, "GoodOne") >= 0);
        f.ClickEntry(4);
        QTreeView* view = library.View();
        view->setCurrentIndex(library.Model().index(RowNamed(library, "GoodOne"), 0));

        // Longer, so that the change shows in the size too (a file system may keep coarse
        // times).
        WriteLibraryFile("mine.kbo", "BotNames[0]=GoodTwoAndMore\r\n");
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(f.roster.BotRoster[4], StockRoster()[4]);  // not the bot the file lost
        QCOMPARE(notices.size(), 1);
        QTRY_VERIFY(!library.IsReading());
        QVERIFY(RowNamed(library, "GoodOne") < 0);
        QVERIFY(RowNamed(library, "GoodTwoAndMore") >= 0);

        // Changed again while shown, with nothing done: it follows by itself.
        WriteLibraryFile("mine.kbo", "BotNames[0]=GoodThreeAndMore\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(RowNamed(library, "GoodThreeAndMore") >= 0, 10000);
        show->setChecked(false);
    }

    // Files of the same name show as much of their paths as tells them apart, and the filter
    // matches that text.
    void theFileColumnTellsFilesApartAndIsFiltered() {
        WriteLibraryFile("Profile 2/User.ini", "BotNames[0]=Second\r\n");
        WriteLibraryFile("Profile 3/User.ini", "BotNames[0]=Third\r\n");
        WriteLibraryFile("mine.kbo", "BotNames[0]=Mine\r\n");
        WindowFixture f;
        LibraryPanel& library = ReadLibrary(f);
        const LibraryModel& model = library.Model();
        const auto fileOf = [&](const QString& name) {
            return model.index(RowNamed(library, name), LibraryModel::FileColumn).data().toString();
        };
        QCOMPARE(fileOf("Second"), QDir::toNativeSeparators("Profile 2/User.ini"));
        QCOMPARE(fileOf("Third"), QDir::toNativeSeparators("Profile 3/User.ini"));
        QCOMPARE(fileOf("Mine"), QString("mine.kbo"));
        library.FilterBox()->setText("profile 3");
        QCOMPARE(ShownNames(model), QStringList{"Third"});
        library.FilterBox()->setText("USER.INI");
        QCOMPARE(ShownNames(model), (QStringList{"Second", "Third"}));
    }

    // At 1024×700 with the library shown the panel keeps its whole width (the library gives
    // up room first); the splitter narrows the library, which keeps that width the next time.
    void theSplitterSharesTheWidthAndIsRemembered() {
        UserSettings().remove("libraryWidth");  // as on a first start
        auto* shown = new WindowFixture;
        shown->window.showNormal();
        auto* show = shown->window.findChild<QAction*>("ShowLibrary1");
        show->setChecked(true);
        LibraryPanel& library = LibraryOf(*shown);
        QTRY_VERIFY(library.isVisible());
        shown->window.resize(1024, 700);
        QTRY_COMPARE(shown->window.size(), QSize(1024, 700));
        QScrollArea* panelArea = shown->ui.panelScrollArea;
        QTRY_VERIFY(panelArea->viewport()->width() >= shown->ui.botPanel->minimumWidth());
        QVERIFY(shown->ui.botList->isVisible());
        QCOMPARE(shown->ui.botList->width(), 153);
        QVERIFY(library.width() >= library.minimumWidth());

        shown->window.resize(1600, 800);
        QTRY_COMPARE(shown->window.width(), 1600);
        auto* splitter = shown->window.findChild<QSplitter*>("MainSplitter");
        const int wide = library.width();
        QVERIFY(wide - 100 > library.minimumWidth());
        // The handle between the list and the library, moved right: the library narrower.
        QList<int> sizes = splitter->sizes();
        sizes[0] += 100;
        sizes[2] -= 100;
        splitter->setSizes(sizes);
        emit splitter->splitterMoved(sizes[0] + sizes[1], 2);
        QCOMPARE(library.width(), wide - 100);
        show->setChecked(false);
        delete shown;

        WindowFixture again;
        again.window.showNormal();
        again.window.resize(1600, 800);
        QTRY_COMPARE(again.window.width(), 1600);
        again.window.findChild<QAction*>("ShowLibrary1")->setChecked(true);
        QTRY_COMPARE(LibraryOf(again).width(), wide - 100);
        again.window.findChild<QAction*>("ShowLibrary1")->setChecked(false);
    }

    // Enter in the library puts the chosen bot into the selected slot as one undo step; with
    // edits not accepted, the question comes first, and Cancel puts nothing.
    void enterPutsABotIntoTheSelectedSlot() {
        WriteNamedLibrary(12);
        WindowFixture f;
        LibraryPanel& library = ReadLibrary(f);
        const BotData chosen = library.Model().Library().bots[11].bot;
        f.ClickEntry(5);
        QTreeView* view = library.View();
        view->setCurrentIndex(library.Model().index(RowNamed(library, "Lib11"), 0));
        const int steps = f.ui.undoStack->count();

        f.ui.panel.nameEdit->setText("Typed");  // an edit not accepted
        f.questions->pendingAnswer = PendingEditsAnswer::Cancel;
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(f.questions->pendingAsked, 1);
        QCOMPARE(f.roster.BotRoster[5], StockRoster()[5]);

        f.questions->pendingAnswer = PendingEditsAnswer::Discard;
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(f.roster.BotRoster[5], chosen);
        QCOMPARE(f.roster.BotRoster[5].Skill, FloatToReal6(1.1L));  // its own, from its file
        QCOMPARE(f.ui.undoStack->count(), steps + 1);
        QCOMPARE(ListTexts(f.ui.botList)[5], QString("Bot #5: Lib11"));
        QCOMPARE(f.ui.panel.nameEdit->text(), QString("Lib11"));
        f.ui.undoAction->trigger();
        QCOMPARE(f.roster.BotRoster[5], StockRoster()[5]);
        f.ui.redoAction->trigger();
        QCOMPARE(f.roster.BotRoster[5], chosen);
    }

    // A bot dragged from the library onto a slot of the list goes into that slot.
    void aDropPutsTheBotIntoTheSlotUnderIt() {
        WriteNamedLibrary(3);
        WindowFixture f;
        LibraryPanel& library = ReadLibrary(f);
        const QModelIndex lib2 = library.Model().index(RowNamed(library, "Lib2"), 0);
        std::unique_ptr<QMimeData> data(library.Model().mimeData({lib2}));
        QVERIFY(data != nullptr);
        BotList* list = f.ui.botList;
        const QPoint onSlot9 = list->visualItemRect(list->item(9)).center();
        QDragEnterEvent enter(onSlot9, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(onSlot9, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &move);
        QVERIFY(move.isAccepted());
        QDropEvent drop(onSlot9, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &drop);
        QTRY_COMPARE(f.roster.BotRoster[9].Name, std::string("Lib2"));
        QCOMPARE(f.window.SelectedSlot(), 9);
        f.ui.undoAction->trigger();
        QCOMPARE(f.roster.BotRoster[9], StockRoster()[9]);

        // A drag from a library read before is stale: its bot may be another now.
        library.Reload();
        QTRY_VERIFY(!library.IsReading());
        QDropEvent stale(onSlot9, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &stale);
        QTest::qWait(50);
        QCOMPARE(f.roster.BotRoster[9], StockRoster()[9]);
    }

    // Edit → Add bot to library writes the selected bot into the first free slot of
    // "My bots.kbo", every entry, and the library lists it.
    void addsTheSelectedBotToTheLibrary() {
        WriteLibraryFile("My bots.kbo", "BotNames[0]=Kept\r\n");
        WindowFixture f;
        f.ClickEntry(4);
        auto* add = f.window.findChild<QAction*>("AddToLibrary1");
        QVERIFY(add != nullptr);
        add->trigger();
        LibraryPanel& library = LibraryOf(f);
        QTRY_VERIFY(!library.IsReading());
        QTRY_VERIFY(RowNamed(library, QString::fromStdString(StockRoster()[4].Name)) >= 0);
        Roster roster = GameRoster();
        const BotTable file = LoadRosterTable(
            QDir(DefaultLibraryFolder()).filePath("My bots.kbo").toStdString(), roster);
        QCOMPARE(file[0].Name, std::string("Kept"));
        QCOMPARE(file[1], StockRoster()[4]);
        QCOMPARE(f.errors, QStringList());
    }

    // A deal fills the chosen slots from the library with no name twice, as one undo step;
    // the same seed deals the same bots; the filter can narrow what is drawn.
    void dealsRepeatablyAsOneStep() {
        WriteNamedLibrary(40);
        WriteLibraryFile("twins.kbo", "BotNames[0]=LIB3\r\nBotNames[1]=lib4\r\n");
        WindowFixture f;
        ReadLibrary(f);
        auto* deal = f.window.findChild<QAction*>("DealFromLibrary1");
        QVERIFY(deal != nullptr);
        f.questions->dealChoice = DealChoice{AllSlots(), false, 7};
        const int steps = f.ui.undoStack->count();
        deal->trigger();
        QCOMPARE(f.questions->dealAsked, 1);
        QCOMPARE(f.questions->dealOffer.libraryBots, 42);
        QCOMPARE(f.ui.undoStack->count(), steps + 1);
        std::set<QString> names;
        for (const BotData& bot : f.roster.BotRoster) {
            QVERIFY(QString::fromStdString(bot.Name).startsWith("Lib", Qt::CaseInsensitive));
            QVERIFY2(names.insert(QString::fromStdString(bot.Name).toLower()).second,
                     bot.Name.c_str());
        }
        const BotTable dealt = f.roster.BotRoster;
        f.ui.undoAction->trigger();
        QCOMPARE(f.roster.BotRoster, StockRoster());
        deal->trigger();
        QCOMPARE(f.roster.BotRoster, dealt);

        // Slots 0-1 from the filtered part only; the other slots keep their bots.
        f.ui.undoAction->trigger();
        LibraryOf(f).FilterBox()->setText("lib1");  // Lib1, Lib10-19
        f.questions->dealChoice = DealChoice{{0, 1}, true, 99};
        deal->trigger();
        QCOMPARE(f.questions->dealOffer.filter, QString("lib1"));
        QCOMPARE(f.questions->dealOffer.filteredBots, 11);
        QVERIFY(QString::fromStdString(f.roster.BotRoster[0].Name).startsWith("Lib1"));
        QVERIFY(QString::fromStdString(f.roster.BotRoster[1].Name).startsWith("Lib1"));
        QCOMPARE(f.roster.BotRoster[2], StockRoster()[2]);

        // Cancelled: nothing changes.
        const int before = f.ui.undoStack->count();
        f.questions->dealChoice.reset();
        deal->trigger();
        QCOMPARE(f.ui.undoStack->count(), before);
    }

    // A slot left over keeps its name for itself: a library whose only names the roster holds
    // already deals nothing, as no step, and says so; with one name free, only that is dealt.
    void aDealNeverGivesANameTwice() {
        WriteLibraryFile("two.kbo", "BotNames[0]=KRAGOTH\r\n");  // slot 31's, letter case aside
        WindowFixture f;
        QStringList notices;
        f.window.SetErrorBox(std::make_unique<RecordingErrorBox>(&f.errors, &notices));
        ReadLibrary(f);
        const int steps = f.ui.undoStack->count();
        f.questions->dealChoice = DealChoice{AllSlots(), false, 3};
        f.window.findChild<QAction*>("DealFromLibrary1")->trigger();
        QCOMPARE(f.roster.BotRoster, StockRoster());
        QCOMPARE(f.ui.undoStack->count(), steps);
        QCOMPARE(notices.size(), 1);

        WriteLibraryFile("two.kbo", "BotNames[0]=KRAGOTH\r\nBotNames[1]=Newbie\r\n");
        ReadLibrary(f);
        f.window.findChild<QAction*>("DealFromLibrary1")->trigger();
        QCOMPARE(f.roster.BotRoster[0].Name, std::string("Newbie"));
        QCOMPARE(f.roster.BotRoster[31].Name, std::string("Kragoth"));
        for (int slot = 1; slot < 32; ++slot) {
            QCOMPARE(f.roster.BotRoster[slot], StockRoster()[slot]);
        }
    }

    void aLibraryWithTooFewNamesDealsEachOnceAndSaysSo() {
        WriteNamedLibrary(3);
        WindowFixture f;
        QStringList notices;
        f.window.SetErrorBox(std::make_unique<RecordingErrorBox>(&f.errors, &notices));
        ReadLibrary(f);
        f.questions->dealChoice = DealChoice{{4, 5, 6, 7, 8}, false, 1};
        f.window.findChild<QAction*>("DealFromLibrary1")->trigger();
        QStringList dealt;
        for (int slot = 4; slot <= 6; ++slot) {
            dealt << QString::fromStdString(f.roster.BotRoster[slot].Name);
        }
        dealt.sort();
        QCOMPARE(dealt, QStringList({"Lib0", "Lib1", "Lib2"}));
        QCOMPARE(f.roster.BotRoster[7], StockRoster()[7]);
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].contains("3") && notices[0].contains("5"), qPrintable(notices[0]));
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

int RunLibraryTests(int argc, char** argv) {
    TestLibrary tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "library_test.moc"
