// SPDX-License-Identifier: MIT
// The tool bar: the file buttons with their pictures and the warning banner, in the palette's
// colours.
#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "files/new_user_ini.h"
#include "messages/new_user_ini_message.h"
#include "messages/problem_message.h"
#include "messages/reading_note_message.h"
#include "roster/roster.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/questions.h"
#include "ui/library/library_panel.h"
#include "ui/library/library_view.h"
#include "ui/roster/bot_list.h"
#include "ui/roster/bot_panel.h"
#include "ui/roster/roster_settings_bar.h"
#include "ui/roster/roster_view.h"
#include "ui/system/game_folders.h"
#include "ui/system/path_text.h"
#include "ui/system/user_settings.h"
#include "ui/window/main_window.h"
#include "ui/window/pictures.h"
#include "ui/window/status_panels.h"

namespace zandor {

namespace {

constexpr int kToolBarHeight = 42;
constexpr int kButtonSize = 36;
constexpr int kBannerWidth = 520;

}  // namespace

void MainWindow::BuildToolBar() {
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName("ToolBar1");
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(32, 32));
    toolBar->setFocusPolicy(Qt::NoFocus);
    toolBar->toggleViewAction()->setEnabled(false);
    addToolBar(Qt::TopToolBarArea, toolBar);
    // After addToolBar: on Windows the tool bar area sets the bar's minimum size itself.
    toolBar->setFixedHeight(kToolBarHeight);
    setContextMenuPolicy(Qt::NoContextMenu);

    // Each button's tooltip names what it does and its keys, as its menu item does.
    const auto addButton = [this, toolBar](const char* name, Picture picture, const QString& what,
                                           const QAction* sameAs) {
        auto* button = new QToolButton(toolBar);
        button->setObjectName(name);
        pictureButtons_.append({button, picture});
        button->setAccessibleName(what);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(
            what, sameAs->shortcut().toString(QKeySequence::NativeText)));
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setFocusPolicy(Qt::NoFocus);
        toolBar->addWidget(button);
        return button;
    };
    QToolButton* loadIniButton =
        addButton("LoadIni", Picture::LoadIni, tr("Open User.ini"), importUserIniAction_);
    QToolButton* writeIniButton =
        addButton("WriteIni", Picture::WriteIni, tr("Save User.ini"), exportUserIniAction_);
    QToolButton* loadBotsButton =
        addButton("LoadBots", Picture::LoadBots, tr("Open bot preselection"), openBotFileAction_);
    QToolButton* writeBotsButton = addButton("WriteBots", Picture::WriteBots,
                                             tr("Write bot preselection"), writeBotFileAction_);
    using FileKind = RosterDocument::FileKind;
    Bind(loadIniButton, &QToolButton::clicked,
         [this] { LoadFrom(Dialog(DialogRole::OpenIni), FileKind::UserIni); });
    Bind(writeIniButton, &QToolButton::clicked,
         [this] { SaveTo(Dialog(DialogRole::SaveIni), FileKind::UserIni); });
    Bind(loadBotsButton, &QToolButton::clicked,
         [this] { LoadFrom(Dialog(DialogRole::OpenBot), FileKind::BotFile); });
    Bind(writeBotsButton, &QToolButton::clicked,
         [this] { SaveTo(Dialog(DialogRole::SaveBot), FileKind::BotFile); });

    // Each item of the "Bots" menu clicks its button, so the button's own handler runs.
    connect(importUserIniAction_, &QAction::triggered, loadIniButton, &QToolButton::click);
    connect(exportUserIniAction_, &QAction::triggered, writeIniButton, &QToolButton::click);
    connect(openBotFileAction_, &QAction::triggered, loadBotsButton, &QToolButton::click);
    connect(writeBotFileAction_, &QAction::triggered, writeBotsButton, &QToolButton::click);

    auto* warningBanner = new QLabel(tr("Alpha Version!!! Use at your very own risk!!!"), toolBar);
    warningBanner->setObjectName("Label14");
    QFont bannerFont;
    bannerFont.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
    bannerFont.setPointSize(18);
    bannerFont.setBold(true);
    // Without Arial or a font of its widths the warning would lose its start: shrink it.
    while (bannerFont.pointSize() > 8 &&
           QFontMetrics(bannerFont).horizontalAdvance(warningBanner->text()) > kBannerWidth) {
        bannerFont.setPointSize(bannerFont.pointSize() - 1);
    }
    warningBanner->setFont(bannerFont);
    warningBanner_ = warningBanner;
    warningBanner->setAutoFillBackground(false);
    warningBanner->setTextFormat(Qt::PlainText);
    warningBanner->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    warningBanner->setFixedSize(kBannerWidth, kButtonSize);
    toolBar->addWidget(warningBanner);
    ShowPaletteColours();
}

// The pictures' lines and the warning follow the palette: a dark desktop gets light lines and
// a lighter red.
void MainWindow::ShowPaletteColours() {
    for (const auto& [button, picture] : pictureButtons_) {
        button->setIcon(ButtonPicture(picture, palette()));
    }
    // Inside a toolbar a label's text is painted in another palette role than WindowText:
    // the banner is red in every role a style may use for it.
    QPalette bannerPalette = palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        bannerPalette.setColor(role, WarningColour(palette()));
    }
    warningBanner_->setPalette(bannerPalette);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && warningBanner_ != nullptr) {
        ShowPaletteColours();
    }
}

}  // namespace zandor
