// SPDX-License-Identifier: MIT
// The library at work on the roster: putting, adding and dealing bots with their undo.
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

class TestLibraryView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestLocations(); }
    void init() { EmptyLibraryFolder(); }
    void cleanupTestCase() { LeaveTestLocations(); }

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

    // The library's panel and its read are no part of the window's first picture: neither is
    // made before the library is first needed. A deal asked for then reads the library first
    // and deals once it is read, from the whole library.
    void aDealBeforeTheLibraryIsReadDealsOnceItIs() {
        WriteNamedLibrary(3);
        WindowFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QCoreApplication::processEvents();
        QCOMPARE(f.window.findChild<LibraryPanel*>("Library1"), nullptr);
        f.questions->dealChoice = DealChoice{{4}, false, 1};
        f.window.findChild<QAction*>("DealFromLibrary1")->trigger();
        LibraryPanel& library = LibraryOf(f);
        QVERIFY(!library.isVisible());
        QTRY_COMPARE(f.questions->dealAsked, 1);
        QCOMPARE(f.questions->dealOffer.libraryBots, 3);
        QVERIFY(QString::fromStdString(f.roster.BotRoster[4].Name).startsWith("Lib"));
        QCOMPARE(f.errors, QStringList());
    }

    // Shown for the first time, the panel takes its place: third in the splitter, after the list
    // in the Tab order, at the library's least width or more.
    void theLibraryShownFirstTakesItsPlace() {
        WindowFixture f;
        QCOMPARE(f.window.findChild<LibraryPanel*>("Library1"), nullptr);
        auto* show = f.window.findChild<QAction*>("ShowLibrary1");
        show->setChecked(true);
        auto* library = f.window.findChild<LibraryPanel*>("Library1");
        QVERIFY(library != nullptr);
        QVERIFY(library->isVisible());
        QCOMPARE(f.window.findChild<QSplitter*>("MainSplitter")->indexOf(library), 2);
        QWidget* next = f.ui.botList;
        for (const char* name : {"LibraryFolders", "LibraryFilter", "LibraryView"}) {
            do {
                next = next->nextInFocusChain();
            } while (next->focusPolicy() == Qt::NoFocus);
            QCOMPARE(next->objectName(), QString(name));
        }
        QTRY_VERIFY(library->width() >= library->minimumWidth());
        show->setChecked(false);
        QVERIFY(!library->isVisible());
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
};

int RunLibraryViewTests(int argc, char** argv) {
    TestLibraryView tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "library_view_test.moc"
