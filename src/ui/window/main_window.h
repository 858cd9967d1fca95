// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "ui/dialogs/error_box.h"
#include "ui/dialogs/history_questions.h"
#include "ui/roster/roster_document.h"
#include "ui/window/pictures.h"
#include "ui/window/recent_files.h"

class QAction;
class QLabel;
class QToolButton;
class QMenu;
class QMenuBar;
class QSplitter;
class QToolBar;

namespace zandor {

class BotList;
class BotPanel;
class LibraryPanel;
class LibraryView;
class RosterSettingsBar;
class PathDialog;
class Questions;
class RosterView;
struct Roster;

// The program's one window: menu, toolbar with its warning banner, status bar, the editor
// panel on the left, the roster's settings above the bot list beside it, and the bot library,
// where shown, on the right, with a splitter between them. It lays them out and wires them to
// the roster document, to its view (list and panel, RosterView) and to the library's
// (LibraryView); it opens and saves files with their questions, and keeps the recent files
// and the earlier rosters. Every handler runs through RunHandler, so an error ends the
// handler and reaches the error box. Tests find the widgets by their object names.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The roster outlives the window.
    explicit MainWindow(Roster& roster, QWidget* parent = nullptr);
    ~MainWindow() override;

    enum class DialogRole { OpenIni, SaveIni, OpenBot, SaveBot };
    void SetDialog(DialogRole role, std::unique_ptr<PathDialog> dialog);
    void SetErrorBox(std::unique_ptr<ErrorBox> errorBox);
    void SetQuestions(std::unique_ptr<Questions> questions);
    // How the window sees whether the game runs (the system's processes unless set).
    void SetRunningGames(std::function<std::vector<RunningGame>()> runningGames);
    void SetHistoryQuestions(std::unique_ptr<HistoryQuestions> questions);

    // Loads the roster file as the import of its kind (.kbo a bot preselection, else a
    // User.ini) does, after the discard question when there are unsaved changes; errors reach
    // the error box. For a file named on the command line or dropped on the window.
    void OpenFile(const QString& path);

    // Where a file dialog of the kind starts that has no path of its own yet: the folder of the
    // file of that kind last loaded or saved; else for a bot file the library's folder, for a
    // User.ini the game's System folder where one is found; else the home folder.
    QString DialogStartFolder(RosterDocument::FileKind kind) const;

    // Whether the roster changed since the last load or save, or the panel holds edits that
    // were not accepted: what quitting or loading would throw away.
    bool HasUnsavedChanges() const;

    // The selected list entry, or -1 when none is selected.
    int SelectedSlot() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // After the first picture: the recent files are written from then on.
    void paintEvent(QPaintEvent* event) override;

private:
    // The File and Bots menus; returns the Bots menu, which the library's menus join.
    QMenu* BuildMenu();
    QMenu* BuildEditMenu();
    void BuildHelpMenu();
    void BuildToolBar();
    void BuildClientArea();
    // The View menu (the library shown or not), Bots → Deal from library, Edit → Add bot to
    // library.
    void BuildLibraryMenus(QMenu* botsMenu, QMenu* editMenu);
    // The library beside the list and the roster's settings above it, wired to the document.
    void BuildLibrary(QWidget* client);
    // The library's panel, once made, third in the splitter and last in the Tab order.
    void PlaceLibrary(LibraryPanel& panel);
    // File → Earlier rosters (main_window_history.cpp).
    void BuildHistoryMenu(QMenu* fileMenu);
    void ShowEarlierRosters();
    // After a User.ini loaded: says, once, that its roster changed since Zandor saved it.
    void NoticeChangesElsewhere(const QString& path);
    // After a save: says, once, that no restore point could be kept.
    void SayRestorePointProblem();

    // Shows or hides the library, growing or shrinking a window that is not maximised by its
    // width, and remembers the choice.
    void ShowLibrary(bool shown);
    // Shares the width between the panel and the library after a resize or a show.
    void FitSplitter();
    PathDialog& Dialog(DialogRole role) const;

    // Opens the file the dialog gives, after the discard question.
    void LoadFrom(PathDialog& dialog, RosterDocument::FileKind kind);
    // Loads the file, remembers it among the recent files and tells, once, where it reads
    // otherwise for the game than it looks.
    void OpenRosterFile(const QString& path, RosterDocument::FileKind kind);
    // The File menu's recent files, and the game's own User.ini where one is found.
    void FillRecentMenu();
    // Saves into the file the dialog gives (offering the kind's own), once the shown bot's
    // edits are settled.
    void SaveTo(PathDialog& dialog, RosterDocument::FileKind kind);
    // Whether the roster may be left (by a load or quit): true where nothing is unsaved, or
    // the player saves it or agrees to discard it.
    bool MayLeaveRoster();
    void Quit();
    void ShowAbout();
    // "User.ini — Zandor", with a "*" in front while there are unsaved changes; "No file —
    // Zandor" until a file was loaded or saved.
    void UpdateTitle();
    void ShowPaletteColours();

    // Connects a signal to a handler that runs through the error box.
    template <typename Sender, typename Signal, typename Handler>
    void Bind(Sender* sender, Signal signal, Handler handler) {
        connect(sender, signal, this, [this, handler] {
            RunHandler(*errorBox_, handler);
            SayRestorePointProblem();
        });
    }

    std::unique_ptr<ErrorBox> errorBox_;
    std::unique_ptr<Questions> questions_;
    std::unique_ptr<HistoryQuestions> historyQuestions_;
    RosterDocument* document_;
    std::array<std::unique_ptr<PathDialog>, 4> dialogs_;  // by DialogRole

    QMenu* recentMenu_;
    RecentFiles recentFiles_;
    bool drawn_ = false;
    QAction* importUserIniAction_;
    QAction* exportUserIniAction_;
    QAction* openBotFileAction_;
    QAction* writeBotFileAction_;
    QList<QPair<QToolButton*, Picture>> pictureButtons_;
    QLabel* warningBanner_ = nullptr;
    BotList* botList_;
    BotPanel* botPanel_;
    RosterSettingsBar* settingsBar_ = nullptr;
    QSplitter* splitter_ = nullptr;
    RosterView* view_;
    LibraryView* libraryView_ = nullptr;
};

}  // namespace zandor
