// SPDX-License-Identifier: MIT
// The window as a whole: its layout, menus and title, loads and saves through it, quitting.
// Tests that need focus or activation run only on a real display (the offscreen platform
// never activates a window); the rest run on both.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/roster_file.h"
#include "roster/fields.h"
#include "roster/numbers/number_text.h"
#include "ui/system/installed_files.h"
#include "ui/system/path_text.h"
#include "ui/system/user_settings.h"
#include "ui/window/pictures.h"
#include "ui_helpers.h"

namespace zandor {

namespace {

bool IsBotEntry(const QByteArray& line) {
    for (const Field& row : kFields) {
        if (line.startsWith(row.prefix)) {
            return true;
        }
    }
    return false;
}

QList<QByteArray> OtherLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeIf(IsBotEntry);
    return lines;
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Before any file: the game's own roster, its first bot shown, and a title that says no
    // file is open.
    void startsWithTheGamesRosterAndFixedLayout() {
        WindowFixture f;
        MainWindow& w = f.window;
        const WindowWidgets& ui = f.ui;
        QCOMPARE(w.windowTitle(), QString::fromUtf8("[*]No file \u2014 Zandor"));
        QCOMPARE(ListTexts(ui.botList).front(), QString("Bot #0: Archon"));
        QCOMPARE(ListTexts(ui.botList).back(), QString("Bot #31: Kragoth"));
        QCOMPARE(w.SelectedSlot(), 0);
        // The window's given layout, which players know from the screen: a 42-pixel tool bar
        // of 36-pixel buttons, a 25-pixel status bar and a bot list 153 pixels wide. A style
        // or a font that resized them would move every control a player looks for.
        QCOMPARE(ui.toolBar->height(), 42);
        QCOMPARE(ui.statusPanels->height(), 25);
        QCOMPARE(ui.botList->width(), 153);
        QCOMPARE(ui.loadIniButton->size(), QSize(36, 36));
        QCOMPARE(ui.warningBanner->text(),
                 QString("Alpha Version!!! Use at your very own risk!!!"));
        QCOMPARE(ui.warningBanner->size(), QSize(520, 36));
        QVERIFY(ui.warningBanner->font().bold());
        QCOMPARE(ui.quitAction->text(), QString("&Quit"));
        QCOMPARE(ui.importUserIniAction->text(), QString("&Import ini, import bots"));
        QCOMPARE(ui.exportUserIniAction->text(), QString("&Export user.ini"));
        QVERIFY(ui.botsSeparator->isSeparator());
        QCOMPARE(ui.botsMenu->actions().size(), 7);  // and Deal from library
        // The File menu offers the same actions, the recent files, the earlier rosters, then
        // Quit; each tool button says what it does.
        const QList<QAction*> file = ui.fileMenu->actions();
        QCOMPARE(file.size(), 10);
        QCOMPARE(file[0], ui.importUserIniAction);
        QCOMPARE(file[4], ui.writeBotFileAction);
        QCOMPARE(file[6]->menu()->objectName(), QString("RecentFiles1"));
        QCOMPARE(file[7]->objectName(), QString("EarlierRosters1"));
        QCOMPARE(file[9], ui.quitAction);
        QCOMPARE(ui.fileMenu->title(), QString("&File"));
        QCOMPARE(ui.botsMenu->title(), QString("&Bots"));
        QCOMPARE(ui.loadIniButton->toolTip(), QString("Open User.ini (Ctrl+O)"));
        QCOMPARE(ui.writeIniButton->toolTip(), QString("Save User.ini (Ctrl+S)"));
        QCOMPARE(ui.loadBotsButton->toolTip(), QString("Open bot preselection (Ctrl+Shift+O)"));
        QCOMPARE(ui.writeBotsButton->toolTip(), QString("Write bot preselection (Ctrl+Shift+S)"));
        QCOMPARE(f.roster.BotSection, std::string("Botpack.ChallengeBotInfo"));

        // Three panels side by side, with no gaps: 250 and 300 pixels, then the rest.
        const auto panels = ui.statusPanels->findChildren<QLabel*>();
        QCOMPARE(panels.size(), 3);
        QCOMPARE(ui.statusPanels->width(), w.width());
        QCOMPARE(panels[0]->geometry(), QRect(0, 0, 250, 25));
        QCOMPARE(panels[1]->geometry(), QRect(250, 0, 300, 25));
        QCOMPARE(panels[2]->geometry(), QRect(550, 0, ui.statusPanels->width() - 550, 25));
        for (const QLabel* panel : panels) {
            QVERIFY(panel->alignment() & Qt::AlignHCenter);
            // The second and third name the installed README, which a player has.
            QVERIFY(panel->text().contains(InstalledReadme()) || panel->text().contains("2000"));
        }
        // The window resizes around a list of fixed width and a panel that takes the rest.
        w.resize(1000, 700);
        QApplication::processEvents();
        QCOMPARE(ui.botList->width(), 153);
        QCOMPARE(ui.panel.acceptButton->pos(), QPoint(8, 248));
    }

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
        f.roster.BotRoster[2].Name = "Kept";
        auto* action = f.window.findChild<QAction*>(item);
        auto* toolButton = f.window.findChild<QToolButton*>(button);
        QVERIFY(action && toolButton);
        QSignalSpy clicked(toolButton, &QToolButton::clicked);
        const BotTable before = f.roster.BotRoster;
        const QStringList listBefore = ListTexts(f.ui.botList);

        action->trigger();

        QCOMPARE(clicked.count(), 1);
        QCOMPARE(f.openIniRuns + f.saveIniRuns + f.openBotRuns + f.saveBotRuns, 1);
        const int* runs = button == "LoadIni"    ? &f.openIniRuns
                          : button == "WriteIni" ? &f.saveIniRuns
                          : button == "LoadBots" ? &f.openBotRuns
                                                 : &f.saveBotRuns;
        QCOMPARE(*runs, 1);
        QVERIFY(f.roster.BotRoster == before);
        QCOMPARE(ListTexts(f.ui.botList), listBefore);
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
    }

    void loadListsTheBotsWithEntryZeroSelected() {
        WindowFixture f;
        const std::string path = f.PathOf("bots.kbo");
        WriteFile(path,
                  "[Botpack.ChallengeBotInfo]\r\nBotNames[0]=Archon\r\nBotNames[1]=\r\n"
                  "BotNames[31]=Last \xE9\r\n");
        f.openBot->Answer(path);
        QTest::mouseClick(f.ui.loadBotsButton, Qt::LeftButton);
        QVERIFY(f.errors.isEmpty());
        const QStringList labels = ListTexts(f.ui.botList);
        QCOMPARE(labels.size(), 32);
        QCOMPARE(labels[0], QString("Bot #0: Archon"));
        QCOMPARE(labels[1], QString("Bot #1: "));
        QCOMPARE(labels[2], QString("Bot #2: Alarik"));  // the game's own name for slot 2
        QCOMPARE(labels[31], QString("Bot #31: Last é"));
        QCOMPARE(f.window.SelectedSlot(), 0);
    }

    void saveWritesTheRosterIntoTheChosenFile() {
        WindowFixture f;
        f.roster.BotRoster[4].Name = "Saved";
        const std::string path = f.PathOf("User.ini");
        f.Save(path);
        f.saveBot->Answer(f.PathOf("bots.kbo"));
        QTest::mouseClick(f.ui.writeBotsButton, Qt::LeftButton);
        QVERIFY(f.errors.isEmpty());
        for (const std::string& written : {path, f.PathOf("bots.kbo")}) {
            Roster loaded = GameRoster();
            LoadRosterFrom(written, loaded);
            QCOMPARE(QString::fromStdString(loaded.BotRoster[4].Name), QString("Saved"));
        }
    }

    // A load is all or nothing: the error reaches the box and nothing changes.
    void failedLoadChangesNothingAndReportsTheError() {
        WindowFixture f;
        const std::string path = f.PathOf("bad.ini");
        WriteFile(path, "[Botpack.ChallengeBotInfo]\nBotNames[0]=New\nBotTeams[3]=\n");
        f.roster.BotRoster[0].Name = "Old";
        const BotTable before = f.roster.BotRoster;
        const QStringList listBefore = ListTexts(f.ui.botList);
        f.Load(path);
        QCOMPARE(f.errors, QStringList{QDir::toNativeSeparators(QString::fromStdString(path)) +
                                       ", line 3: BotTeams[3] is empty, not a whole number"});
        QVERIFY(f.roster.BotRoster == before);
        QCOMPARE(ListTexts(f.ui.botList), listBefore);
        QCOMPARE(f.ui.panel.titleLabel->text(), QString("Bot #0"));

        // A mistyped path or a folder is no roster of default bots.
        for (const std::string& unreadable : {f.PathOf("Usr.ini"), f.dir.path().toStdString()}) {
            f.errors.clear();
            f.Load(unreadable);
            QCOMPARE(f.errors.size(), 1);
            QVERIFY(f.errors.front().startsWith(
                "Cannot read " + QDir::toNativeSeparators(QString::fromStdString(unreadable)) +
                ": "));
            QVERIFY(f.roster.BotRoster == before);
            QCOMPARE(ListTexts(f.ui.botList), listBefore);
        }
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
        QCOMPARE(f.questions->unsavedAsked, 0);
        QVERIFY(!w.HasUnsavedChanges());

        // Pending edits: Cancel leaves everything as it was, the dialog is never shown.
        f.ClickEntry(0);
        ui.panel.nameEdit->setText("Pending");
        f.questions->unsavedAnswer = UnsavedChangesAnswer::Cancel;
        f.Load(path);
        QCOMPARE(f.questions->unsavedAsked, 1);
        QCOMPARE(f.openIniRuns, 1);
        QCOMPARE(ui.panel.nameEdit->text(), QString("Pending"));
        QVERIFY(ui.botPanel->HasPendingEdits());
        QVERIFY(!w.close());
        QCOMPARE(f.questions->unsavedAsked, 2);

        // Accepted but not saved: quitting asks; Cancel keeps the program running.
        QTest::mouseClick(ui.panel.acceptButton, Qt::LeftButton);
        QVERIFY(w.HasUnsavedChanges());
        QTimer::singleShot(0, ui.quitAction, &QAction::trigger);
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 7);
        QCOMPARE(f.questions->unsavedAsked, 3);

        // Discard goes ahead: the file's roster replaces the accepted change.
        f.questions->unsavedAnswer = UnsavedChangesAnswer::Discard;
        f.Load(path);
        QCOMPARE(f.questions->unsavedAsked, 4);
        QCOMPARE(f.roster.BotRoster[0].Name, std::string("Saved"));
        QVERIFY(!w.HasUnsavedChanges());

        // A save makes the roster unchanged again; a failed save does not.
        ui.panel.nameEdit->setText("Changed");
        QTest::mouseClick(ui.panel.acceptButton, Qt::LeftButton);
        f.Save(f.PathOf("missing-folder/User.ini"));
        QCOMPARE(f.errors.size(), 1);
        QVERIFY(w.HasUnsavedChanges());
        f.Save(path);
        QVERIFY(!w.HasUnsavedChanges());
        QVERIFY(w.close());
        QCOMPARE(f.questions->unsavedAsked, 4);
    }

    // Save in the quit or load question runs the usual save, offering the roster's own file:
    // a cancelled or failed save keeps the program and the roster; a save goes ahead.
    void saveInTheUnsavedQuestionSavesFirst() {
        WindowFixture f;
        const std::string path = f.PathOf("User.ini");
        WriteFile(path, "[Botpack.ChallengeBotInfo]\nBotNames[0]=Saved\n");
        f.Load(path);
        f.ClickEntry(0);
        f.ui.panel.nameEdit->setText("Changed");  // pending edits, accepted by the save
        f.questions->unsavedAnswer = UnsavedChangesAnswer::Save;
        f.questions->pendingAnswer = PendingEditsAnswer::Accept;

        QVERIFY(!f.window.close());  // the save dialog is cancelled
        QCOMPARE(f.saveIniRuns, 1);
        QCOMPARE(f.saveIni->proposed, path);
        QVERIFY(f.window.HasUnsavedChanges());

        f.saveIni->Answer(f.PathOf("missing-folder/User.ini"));
        QVERIFY(!f.window.close());  // the save fails
        QCOMPARE(f.errors.size(), 1);
        QVERIFY(f.window.HasUnsavedChanges());

        f.saveIni->Answer(path);
        f.openIni->Answer(path);
        QTest::mouseClick(f.ui.loadIniButton, Qt::LeftButton);  // saves, then loads it again
        QCOMPARE(f.questions->unsavedAsked, 3);
        QVERIFY(ReadFile(path).contains("BotNames[0]=Changed"));
        QCOMPARE(f.roster.BotRoster[0].Name, std::string("Changed"));
        QVERIFY(!f.window.HasUnsavedChanges());
        QVERIFY(f.window.close());
    }

    // A folder named in Latin-1 bytes on Linux (no UTF-8): the file in it opens and saves
    // where it is, as the companion finds it; every path's bytes come back unchanged.
    void aPathThatIsNoUtf8OpensWhereItIs() {
#ifdef Q_OS_WIN
        QSKIP("Windows names files in UTF-16");
#else
        for (const std::string& bytes : {std::string("/tmp/caf\xE9/\xFF\x80x.ini"),
                                         std::string("/tmp/\xC3\xA9t\xC3\xA9/\xF0\x9F\x8E\xAE"),
                                         std::string("\xED\xA0\x80\xC0\xAF")}) {
            QCOMPARE(QStringToPath(PathToQString(bytes)), bytes);
        }
        QCOMPARE(PathToQString("/tmp/\xC3\xA9t\xC3\xA9"),
                 QString::fromUtf8("/tmp/\xC3\xA9t\xC3\xA9"));

        WindowFixture f;
        const std::string folder = f.PathOf("caf") + "\xE9";
        const std::string path = folder + "/User.ini";
        std::filesystem::create_directory(folder);
        std::ofstream(path, std::ios::binary) << "[Botpack.ChallengeBotInfo]\nBotNames[0]=Latin\n";
        f.window.OpenFile(PathToQString(path));
        QCOMPARE(f.errors, QStringList());
        QCOMPARE(f.roster.BotRoster[0].Name, std::string("Latin"));
        f.ClickEntry(0);
        f.ui.panel.nameEdit->setText("Kept");
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);
        f.saveIni->Answer(path);
        QTest::mouseClick(f.ui.writeIniButton, Qt::LeftButton);
        QCOMPARE(f.saveIni->proposed, path);  // the roster's own file, byte for byte
        QCOMPARE(f.errors, QStringList());
        std::ifstream saved(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(saved)), {});
        QCOMPARE(text, std::string("[Botpack.ChallengeBotInfo]\nBotNames[0]=Kept\n"));
#endif
    }

    // The banner as painted, not as its palette says.
    void theBannerIsPaintedRed() {
        WindowFixture f;
        const QImage image = f.ui.toolBar->grab(f.ui.warningBanner->geometry()).toImage();
        const QColor background = f.window.palette().color(QPalette::Window);
        const QColor warning = f.ui.warningBanner->palette().color(QPalette::WindowText);
        QVERIFY(warning.red() > 2 * warning.green() + 20 &&
                warning.red() > 2 * warning.blue() + 20);
        QVERIFY(ContrastRatio(warning, background) >= 4.5);
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                red += image.pixelColor(x, y).rgb() == warning.rgb();
            }
        }
        QVERIFY2(red > 300, qPrintable(QString("%1 pixels in the warning's red").arg(red)));
        // The whole warning fits its box, whichever fonts the system has.
        const QLabel* banner = f.ui.warningBanner;
        QVERIFY(banner->fontMetrics().horizontalAdvance(banner->text()) <=
                banner->contentsRect().width());
    }

    // On a dark palette the pictures' lines and captions turn light and the warning a lighter
    // red: each stands out at 4.5:1 at least, as on a light palette.
    void toolbarAndBannerFollowADarkPalette() {
        WindowFixture f;
        for (const bool dark : {false, true}) {
            QPalette palette = f.window.palette();
            if (dark) {
                palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
                palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
            }
            f.window.setPalette(palette);
            const QColor background = palette.color(QPalette::Window);
            const QImage picture = f.ui.loadIniButton->icon().pixmap(32, 32).toImage();
            int darkPixels = 0, linePixels = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    darkPixels += c.alpha() > 0 && c.lightness() < 40;
                    linePixels +=
                        c.alpha() > 0 && c.rgb() == palette.color(QPalette::WindowText).rgb();
                }
            }
            QVERIFY(linePixels > 50);
            if (dark) {
                QCOMPARE(darkPixels, 0);
            }
            QVERIFY(ContrastRatio(palette.color(QPalette::WindowText), background) >= 4.5);
            QVERIFY(ContrastRatio(f.ui.warningBanner->palette().color(QPalette::WindowText),
                                  background) >= 4.5);
        }
    }

    // An ordinary resizable window: the list keeps its width, the panel takes the rest.
    void theWindowNarrowsBelowItsDesignWidth() {
        WindowFixture f;
        f.window.showNormal();
        f.window.resize(420, 400);
        QTRY_COMPARE(f.window.width(), 420);
        QCOMPARE(f.ui.botList->width(), 153);
        const int handle = f.window.findChild<QSplitter*>("MainSplitter")->handleWidth();
        QCOMPARE(f.ui.panelScrollArea->width(), 420 - 153 - handle);
        QCOMPARE(f.ui.statusPanels->width(), 420);
    }

    // A window smaller than the panel scrolls it: the buttons and sliders stay in reach.
    void aSmallWindowScrollsThePanel() {
        WindowFixture f;
        f.window.showNormal();
        f.window.resize(420, 250);
        QTRY_COMPARE(f.window.size(), QSize(420, 250));
        QScrollArea* area = f.ui.panelScrollArea;
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        BotPanel* panel = f.ui.botPanel;
        QVERIFY(panel->width() >= PanelWidgets(*panel).strafingSlider->geometry().right());
        QVERIFY(panel->height() >= PanelWidgets(*panel).acceptButton->geometry().bottom());
        area->ensureWidgetVisible(PanelWidgets(*panel).strafingSlider);
        const QRect shown(panel->mapFrom(area->viewport(), QPoint(0, 0)), area->viewport()->size());
        QVERIFY(shown.contains(PanelWidgets(*panel).strafingSlider->geometry()));
        f.window.resize(1000, 700);
        QTRY_COMPARE(f.window.size(), QSize(1000, 700));  // as the window manager grants it
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
        QTRY_COMPARE(panel->width(), area->viewport()->width());
    }

    // Writing a bot preselection is an export: the title and the unsaved mark go on
    // following the User.ini, and quitting still asks while that was never written.
    void theTitleNamesTheLastFileLoadedOrTheUserIniSaved() {
        WindowFixture f;
        MainWindow& w = f.window;
        const WindowWidgets& ui = f.ui;
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("No file \u2014 Zandor"));
        f.saveBot->Answer(f.PathOf("bots.kbo"));
        QTest::mouseClick(ui.writeBotsButton, Qt::LeftButton);
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("No file \u2014 Zandor"));

        f.openBot->Answer(f.PathOf("bots.kbo"));
        QTest::mouseClick(ui.loadBotsButton, Qt::LeftButton);
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("bots.kbo \u2014 Zandor"));
        f.Save(f.PathOf("User.ini"));
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("User.ini \u2014 Zandor"));

        ui.panel.nameEdit->setText("Exported");
        QTest::mouseClick(ui.panel.acceptButton, Qt::LeftButton);
        f.saveBot->Answer(f.PathOf("bots.kbo"));
        QTest::mouseClick(ui.writeBotsButton, Qt::LeftButton);
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("*User.ini \u2014 Zandor"));
        QVERIFY(w.HasUnsavedChanges());
        f.questions->unsavedAnswer = UnsavedChangesAnswer::Cancel;
        QVERIFY(!w.close());
        QCOMPARE(f.questions->unsavedAsked, 1);
    }

    // A roster file dropped on the window, or named on the command line, opens like an import,
    // after the discard question when something would be lost.
    void droppedAndNamedFilesOpen() {
        WindowFixture f;
        MainWindow& w = f.window;
        const WindowWidgets& ui = f.ui;
        const std::string path = f.PathOf("Bots.KBO");
        LoadNamedBots(f, path);
        f.ClickEntry(4);
        ui.panel.nameEdit->setText("Pending");

        const auto drop = [&](const QString& file) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file)});
            QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&w, &enter);
            if (!enter.isAccepted()) {
                return false;
            }
            QDropEvent dropped(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&w, &dropped);
            QApplication::processEvents();
            return true;
        };
        QVERIFY(!drop(f.dir.filePath("notes.txt")));
        f.questions->unsavedAnswer = UnsavedChangesAnswer::Cancel;
        QVERIFY(drop(QString::fromStdString(path)));
        QCOMPARE(f.questions->unsavedAsked, 1);
        QVERIFY(ui.botPanel->HasPendingEdits());  // cancelled: nothing changed
        f.questions->unsavedAnswer = UnsavedChangesAnswer::Discard;
        QVERIFY(drop(QString::fromStdString(path)));
        QCOMPARE(f.questions->unsavedAsked, 2);
        QVERIFY(!w.HasUnsavedChanges());
        QCOMPARE(w.windowHandle()->title(), QString::fromUtf8("Bots.KBO \u2014 Zandor"));
        QCOMPARE(w.SelectedSlot(), 0);

        w.OpenFile(f.dir.filePath("missing.ini"));
        QCOMPARE(f.errors, QStringList{"Cannot read " +
                                       QDir::toNativeSeparators(f.dir.filePath("missing.ini")) +
                                       ": the file does not exist"});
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
            QCOMPARE(action->shortcut().toString(), keys);
        }
        QVERIFY(ui.redoAction->shortcuts().contains(QKeySequence("Ctrl+Y")));
    }

    void aboutNamesTheVersionQtAndTheLicence() {
        WindowFixture f;
        QString text;
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            box->accept();
        });
        f.ui.aboutAction->trigger();
        QVERIFY(text.startsWith("Zandor " + QCoreApplication::applicationVersion()));
        QVERIFY(text.contains(QString("Qt ") + qVersion()));
        QVERIFY(text.contains("under the MIT licence"));
    }

    // Alt+letter opens its menu and never types; F10 opens the first menu.
    void keyboardAltAndF10() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        QVERIFY(ActivateWindow(f));
        const PanelWidgets p(*f.ui.botPanel);
        f.ClickEntry(2);
        ClickIntoField(p.nameEdit);
        for (const auto& [key, menu] :
             {std::pair{Qt::Key_F, f.ui.fileMenu}, std::pair{Qt::Key_B, f.ui.botsMenu},
              std::pair{Qt::Key_E, f.ui.editMenu}, std::pair{Qt::Key_H, f.ui.helpMenu}}) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
            QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(menu));
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        }
        QCOMPARE(p.nameEdit->text(), QString("Alarik"));
        QVERIFY(!p.panel.HasPendingEdits());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(f.ui.fileMenu));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }

    void editOneBotOfTheGamesUserIni() {
        WindowFixture f;
        const QString path = QString::fromStdString(f.PathOf("User.ini"));
        QVERIFY(QFile::copy(ZANDOR_FIXTURES_DIR "/User.ini", path));
        const QByteArray original = ReadFile(path);

        f.Load(path.toStdString());
        QVERIFY(f.errors.isEmpty());
        f.ClickEntry(3);
        const PanelWidgets p(*f.ui.botPanel);
        QCOMPARE(p.nameEdit->text(), QString("Dessloch"));

        p.nameEdit->selectAll();
        QTest::keyClicks(p.nameEdit, "Zo");
        QTest::sendKeyEvent(QTest::Click, p.nameEdit, Qt::Key_unknown, QString::fromUtf8("ë"),
                            Qt::NoModifier);
        p.teamList->setFocus();
        QTest::keyClick(p.teamList, Qt::Key_Up);  // Blue -> Red
        p.alertnessSlider->setFocus();
        QTest::keyClick(p.alertnessSlider, Qt::Key_PageUp);
        p.combatStyleList->setFocus();
        QTest::keyClick(p.combatStyleList, Qt::Key_Down);  // Normal -> Aggressive
        QVERIFY(p.panel.HasPendingEdits());
        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        QCOMPARE(f.ui.botList->item(3)->text(), QString::fromUtf8("Bot #3: Zoë"));

        f.Save(path.toStdString());
        QVERIFY(f.errors.isEmpty());
        const QByteArray saved = ReadFile(path);

        QCOMPARE(OtherLines(saved), OtherLines(original));
        const std::string alertness =
            "Alertness[3]=" + FloatToFileText(Real6ToFloat(FloatToReal6(2 * 0.01L)));
        for (const std::string& line :
             {std::string("BotNames[3]=Zo\xC3\xAB"),  // a plain ASCII file takes UTF-8
                                                      // std::string("BotTeams[3]=0"), alertness,
              std::string("CombatStyle[3]=0.5"), std::string("BotFaces[3]=CommandoSkins.Luthor"),
              std::string("BotNames[4]=Cryss")}) {
            QVERIFY2(saved.split('\n').contains(QByteArray::fromStdString(line)), line.c_str());
        }

        Roster reloaded = GameRoster();
        LoadRosterFrom(path.toStdString(), reloaded);
        QVERIFY(reloaded.BotRoster == f.roster.BotRoster);
    }

    void quitEndsTheProgramWithExitCodeZero() {
        Roster roster;
        auto* window = new MainWindow(roster);
        window->show();
        QTimer::singleShot(0, WindowWidgets(*window).quitAction, &QAction::trigger);
        QCOMPARE(QApplication::exec(), 0);
        delete window;
    }

    void closingTheWindowEndsTheProgramWithExitCodeZero() {
        Roster roster;
        auto* window = new MainWindow(roster);
        window->show();
        QTimer::singleShot(0, window, &QWidget::close);
        QCOMPARE(QApplication::exec(), 0);
        delete window;
    }

    // File → Open recent lists the files used last and the game's own User.ini where one is
    // found, so that a newcomer knows where to begin; each entry loads its file.
    void openRecentOffersTheFilesUsedAndTheGamesUserIni() {
        WindowFixture f;
        const TestGameFolder game = UsualGameFolderForTest();
        if (QDir(game.createdRoot).exists()) {
            QSKIP("the game is installed here; its folder is left alone");
        }
        QVERIFY(QDir().mkpath(game.systemFolder));
        const QString gameIni = game.systemFolder + "/User.ini";
        WriteFile(gameIni.toStdString(), "[Botpack.ChallengeBotInfo]\nBotNames[0]=FromTheGame\n");
        const std::string mine = f.PathOf("Mine.ini");
        WriteFile(mine, "[Botpack.ChallengeBotInfo]\nBotNames[0]=Mine\n");
        f.Load(mine);
        auto* recent = f.window.findChild<QMenu*>("RecentFiles1");
        QVERIFY(recent != nullptr);
        emit recent->aboutToShow();
        const auto fileOf = [](const QAction* action) {
            return QFileInfo(action->data().toString());
        };
        const QList<QAction*> entries = recent->actions();
        QVERIFY(!entries.isEmpty());
        QCOMPARE(fileOf(entries.front()), QFileInfo(QString::fromStdString(mine)));
        const auto gameEntry = std::find_if(entries.begin(), entries.end(), [&](QAction* action) {
            return fileOf(action) == QFileInfo(gameIni);
        });
        QVERIFY(gameEntry != entries.end());
        QCOMPARE((*gameEntry)->text(),
                 QDir::toNativeSeparators(gameIni) + " (" + game.installName + ")");
        // A file that is gone is not offered.
        QVERIFY(QFile::remove(QString::fromStdString(mine)));
        emit recent->aboutToShow();
        const QList<QAction*> again = recent->actions();
        QVERIFY(std::none_of(again.begin(), again.end(), [&](QAction* action) {
            return fileOf(action) == QFileInfo(QString::fromStdString(mine));
        }));
        const auto gameAgain = std::find_if(again.begin(), again.end(), [&](QAction* action) {
            return fileOf(action) == QFileInfo(gameIni);
        });
        QVERIFY(gameAgain != again.end());
        (*gameAgain)->trigger();
        QCOMPARE(f.roster.BotRoster[0].Name, std::string("FromTheGame"));
        QVERIFY(f.errors.isEmpty());
        QVERIFY(QDir(game.createdRoot).removeRecursively());
    }

    // A file named at start is loaded for the window's first picture and remembered among the
    // recent files once the window is drawn, or when it closes before.
    void aFileNamedAtStartIsRememberedOnceTheWindowIsDrawn() {
        const auto remembered = [](const std::string& path) {
            return UserSettings()
                .value("recentFiles")
                .toStringList()
                .contains(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
        };
        WindowFixture f;
        const std::string named = f.PathOf("Named.ini");
        WriteFile(named, "[Botpack.ChallengeBotInfo]\nBotNames[0]=Named\n");
        f.window.OpenFile(QString::fromStdString(named));
        QCOMPARE(f.roster.BotRoster[0].Name, std::string("Named"));
        QVERIFY(!remembered(named));
        QTRY_VERIFY(remembered(named));
        const std::string closed = f.PathOf("Closed.ini");
        WriteFile(closed, "[Botpack.ChallengeBotInfo]\nBotNames[0]=Closed\n");
        {
            WindowFixture early;
            early.window.OpenFile(QString::fromStdString(closed));
        }
        QVERIFY(remembered(closed));
        QVERIFY(f.errors.isEmpty());
    }

    // Every install's User.ini is offered, each named by its install; Steam's two folders are
    // often one (a link), and its User.ini then comes once.
    void openRecentOffersEveryInstall() {
#ifdef Q_OS_WIN
        QSKIP("the installs of Linux");
#else
        WindowFixture f;
        const QString home = QDir::homePath();
        const QString own = home + "/.utpg", steam = home + "/.steam";
        const QString steamLink = home + "/.local/share/Steam";
        if (QDir(own).exists() || QDir(steam).exists() || QFileInfo::exists(steamLink)) {
            QSKIP("the game is installed here; its folders are left alone");
        }
        const QString steamGame = steam + "/steam/steamapps/common/Unreal Tournament";
        QVERIFY(QDir().mkpath(own + "/System"));
        QVERIFY(QDir().mkpath(steamGame + "/System64"));
        QVERIFY(QDir().mkpath(home + "/.local/share"));
        QVERIFY(QFile::link(steam + "/steam", steamLink));
        WriteFile((own + "/System/User.ini").toStdString(), "[Botpack.ChallengeBotInfo]\n");
        WriteFile((steamGame + "/System64/User.ini").toStdString(), "[Botpack.ChallengeBotInfo]\n");
        auto* recent = f.window.findChild<QMenu*>("RecentFiles1");
        emit recent->aboutToShow();
        QStringList texts;
        for (const QAction* action : recent->actions()) {
            texts << action->text();
        }
        QCOMPARE(texts, (QStringList{own + "/System/User.ini (community patch)",
                                     steamGame + "/System64/User.ini (Steam, 64-bit)"}));
        QCOMPARE(f.window.DialogStartFolder(RosterDocument::FileKind::UserIni), own + "/System");
        QVERIFY(QFile::remove(steamLink));
        QVERIFY(QDir(own).removeRecursively());
        QVERIFY(QDir(steam).removeRecursively());
#endif
    }
};

int RunMainWindowTests(int argc, char** argv) {
    TestMainWindow tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "main_window_test.moc"
