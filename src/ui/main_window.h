#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <memory>
#include <optional>

#include "files/path_dialog.h"
#include "roster/roster.h"
#include "ui/bot_list.h"
#include "ui/bot_panel.h"
#include "ui/error_box.h"
#include "ui/questions.h"
#include "ui/status_panels.h"

namespace zandor {

// The program's one window: menu, toolbar with its warning banner, status bar, the bot list
// on the right and the editor panel filling the rest. Every event handler of the program is a
// member; each runs through RunHandler, so an error ends the handler and reaches the error box.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The roster outlives the window; onCreated sets its section name and default bot.
    explicit MainWindow(Roster& roster, QWidget* parent = nullptr);
    ~MainWindow() override;

    enum class DialogRole { OpenIni, SaveIni, OpenBot, SaveBot };
    void SetDialog(DialogRole role, std::unique_ptr<PathDialog> dialog);
    void SetErrorBox(std::unique_ptr<ErrorBox> errorBox);
    void SetQuestions(std::unique_ptr<Questions> questions);

    // Gives the list entries the labels of the roster's bots, keeping the selection; selects
    // entry 0 when asked, without running onBotChosen.
    void RefreshBotList(bool selectFirst);

    // Loads the roster file as the import of its kind (.kbo a bot preselection, else a
    // User.ini) does, after the discard question when there are unsaved changes; errors reach
    // the error box. For a file named on the command line or dropped on the window.
    void OpenFile(const QString& path);

    // Where a file dialog starts that has no path of its own yet: the folder of the file last
    // loaded or saved, else the game's System folder where one is found, else the home folder.
    QString DialogStartFolder() const;

    // Whether the roster changed since the last load or save, or the panel holds edits that
    // were not accepted: what quitting or loading would throw away.
    bool HasUnsavedChanges() const;

    // The selected list entry, or -1 when none is selected.
    int SelectedSlot() const;

    QMenuBar* mainMenu;
    QMenu* fileMenu;
    QAction* quitAction;
    QMenu* botsMenu;
    QAction* importUserIniAction;
    QAction* exportUserIniAction;
    QAction* botsSeparator;
    QAction* openBotFileAction;
    QAction* writeBotFileAction;
    QMenu* editMenu;
    QAction* undoAction;
    QAction* redoAction;
    QAction* copyBotAction;
    QAction* pasteBotAction;
    QAction* moveUpAction;
    QAction* moveDownAction;
    QMenu* helpMenu;
    QAction* aboutAction;
    QUndoStack* undoStack;
    QToolBar* toolBar;
    QToolButton* loadIniButton;
    QToolButton* writeIniButton;
    QToolButton* loadBotsButton;
    QToolButton* writeBotsButton;
    QLabel* warningBanner;
    StatusPanels* statusPanels;
    BotList* botList;
    QScrollArea* panelScrollArea;
    BotPanel* botPanel;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A file the roster belongs to: where a save of its kind goes, and the bots it held when
    // the roster was last loaded from it or saved to it.
    struct RosterFile {
        QString path;  // absolute; empty before the first load or save of the kind
        std::optional<BotTable> botsOnDisk;
    };

    void onCreated();
    void BuildMenu();
    void BuildEditMenu();
    void BuildHelpMenu();
    void BuildToolBar();
    void BuildClientArea();

    void onLoadIniClicked();
    void onWriteIniClicked();
    void onLoadBotsClicked();
    void onWriteBotsClicked();
    void LoadFrom(PathDialog& dialog, RosterFile& kind);
    void LoadFile(const std::string& path, RosterFile& kind);
    // Writes the roster into the file the dialog gives, asking first where that would replace
    // another file's bots or changes another program made. Only a User.ini save makes the
    // roster count as saved; a preselection is an export.
    void SaveTo(PathDialog& dialog, RosterFile& kind, bool userIni);
    void ShowSlot(int slot);
    void SelectQuietly(int slot);
    void onBotChosen();
    void ChooseAfterQuestion(int chosen);
    // Before the roster is changed or written: the shown bot's edits that were not accepted
    // are accepted or dropped as the user answers. False when the user cancels.
    bool SettlePendingEdits();
    void AcceptPanelInto(int slot);
    void onAcceptClicked();
    void onResetClicked();
    void onQuitTriggered();
    void UpdatePanelButtons();
    void UpdateTitle();
    void SetCurrentFile(const std::string& path);

    // Roster changes that can be undone; each shows the new state with `selectedSlot` selected.
    void ChangeRoster(const QString& step, const BotTable& bots, int selectedSlot);
    void ShowRosterState(const BotTable& bots, int selectedSlot);
    void onCopyBotTriggered();
    void onPasteBotTriggered();
    void onMoveUpTriggered();
    void onMoveDownTriggered();
    void MoveSelectedBot(int to);
    void onAboutTriggered();
    // Asks the discard question when there is something to discard; true to go ahead.
    bool MayDiscardChanges();

    // Connects a signal to a handler that runs through the error box.
    template <typename Sender, typename Signal, typename Handler>
    void Bind(Sender* sender, Signal signal, Handler handler) {
        connect(sender, signal, this,
                [this, handler] { RunHandler(*errorBox_, [&] { (this->*handler)(); }); });
    }

    Roster& roster_;
    ChoiceList choices_;
    std::unique_ptr<ErrorBox> errorBox_;
    std::unique_ptr<Questions> questions_;
    QString currentFilePath_;  // the file the title names
    RosterFile userIni_;
    RosterFile botFile_;
    int chosenAfterQuestion_ = -1;  // the bot chosen while edits wait for the question
    std::unique_ptr<PathDialog> openIniDialog_;
    std::unique_ptr<PathDialog> saveIniDialog_;
    std::unique_ptr<PathDialog> openBotDialog_;
    std::unique_ptr<PathDialog> saveBotDialog_;
};

}  // namespace zandor
