#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "files/path_dialog.h"
#include "roster/roster.h"
#include "ui/bot_list.h"
#include "ui/bot_panel.h"
#include "ui/error_box.h"
#include "ui/status_panels.h"

namespace zandor {

// The program's one window: menu, toolbar with its warning banner, status bar, the bot list
// on the right and the editor panel filling the rest. Every event handler of the program is a
// member; each runs through RunHandler, so an error ends the handler and reaches the error box.
class TZandor : public QMainWindow {
    Q_OBJECT

public:
    // The roster outlives the window; FormCreate sets its section name and default bot.
    explicit TZandor(Roster& roster, QWidget* parent = nullptr);
    ~TZandor() override;

    enum class DialogRole { OpenIni, SaveIni, OpenBot, SaveBot };
    void SetDialog(DialogRole role, std::unique_ptr<PathDialog> dialog);
    void SetErrorBox(std::unique_ptr<ErrorBox> errorBox);

    // Rebuilds ListBox1 from the roster; selects entry 0 when asked, without running
    // ListBox1Click.
    void RefreshBotList(bool selectFirst);

    // The selected list entry, or -1 when none is selected.
    int SelectedSlot() const;

    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* Quit1;
    QMenu* Bots1;
    QAction* ImportUTUserini1;
    QAction* ExportUTUserini1;
    QAction* N2;
    QAction* OpenBotPreselection1;
    QAction* WriteBotPreselection1;
    QToolBar* ToolBar1;
    QToolButton* LoadIni;
    QToolButton* WriteIni;
    QToolButton* LoadBots;
    QToolButton* WriteBots;
    QLabel* Label14;
    StatusPanels* StatusBar1;
    BotList* ListBox1;
    BotPanel* Panel1;

private:
    void FormCreate();
    void BuildMenu();
    void BuildToolBar();
    void BuildClientArea();

    void LoadIniClick();
    void WriteIniClick();
    void LoadBotsClick();
    void WriteBotsClick();
    void LoadFrom(PathDialog& dialog);
    void ShowSlot(int slot);
    void ListBox1Click();
    void Button1Click();
    void Button2Click();
    void Quit1Click();
    void UpdatePanelButtons();

    // Connects a signal to a handler that runs through the error box.
    template <typename Sender, typename Signal, typename Handler>
    void Bind(Sender* sender, Signal signal, Handler handler) {
        connect(sender, signal, this,
                [this, handler] { RunHandler(*errorBox_, [&] { (this->*handler)(); }); });
    }

    Roster& roster_;
    std::unique_ptr<ErrorBox> errorBox_;
    std::unique_ptr<PathDialog> OpenIniDialog;
    std::unique_ptr<PathDialog> SaveIniDialog;
    std::unique_ptr<PathDialog> OpenBotDialog;
    std::unique_ptr<PathDialog> SaveBotDialog;
};

}  // namespace zandor
