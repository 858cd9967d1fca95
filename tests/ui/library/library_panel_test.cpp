// SPDX-License-Identifier: MIT
// The bot library beside the list: its reading, filter, folders, files and width.
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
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

class TestLibrary : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestLocations(); }
    void init() { EmptyLibraryFolder(); }
    void cleanupTestCase() { LeaveTestLocations(); }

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

    // The filter box's clear button, which shows only while it holds text, is made when the
    // box is first focused or given text.
    void theFilterHasItsClearButtonOnceUsed() {
        for (const bool byFocus : {true, false}) {
            WindowFixture f;
            QLineEdit* filter = LibraryOf(f).FilterBox();
            QVERIFY(!filter->isClearButtonEnabled());
            if (byFocus) {
                QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
                QCoreApplication::sendEvent(filter, &focus);
            } else {
                filter->setText("lib");
            }
            QVERIFY(filter->isClearButtonEnabled());
        }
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
};

int RunLibraryTests(int argc, char** argv) {
    TestLibrary tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "library_panel_test.moc"
