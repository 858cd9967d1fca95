// SPDX-License-Identifier: MIT
// Opening and saving roster files: the dialogs' start folders, the questions before a roster
// is left, the recent files, and a file named on the command line.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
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

QString MainWindow::DialogStartFolder(RosterDocument::FileKind kind) const {
    const std::string known = document_->SavePathOf(kind);
    if (!known.empty()) {
        return QFileInfo(PathToQString(known)).absolutePath();
    }
    if (kind == RosterDocument::FileKind::BotFile && QDir().mkpath(DefaultLibraryFolder())) {
        return DefaultLibraryFolder();
    }
    // The first install that holds a User.ini, else the first System folder there is.
    const QStringList folders = UsualGameSystemFolders();
    for (const QString& folder : folders) {
        if (QFileInfo(QDir(folder).filePath("User.ini")).isFile()) {
            return folder;
        }
    }
    for (const QString& folder : folders) {
        if (QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return QDir::homePath();
}

int MainWindow::SelectedSlot() const {
    return view_->SelectedSlot();
}

bool MainWindow::HasUnsavedChanges() const {
    return !document_->IsSaved() || view_->HasPendingEdits();
}

bool MainWindow::MayLeaveRoster() {
    if (!HasUnsavedChanges()) {
        return true;
    }
    switch (questions_->AskAboutUnsavedChanges()) {
        case UnsavedChangesAnswer::Save: {
            // The usual save of the file's kind; a failed save throws and ends the handler,
            // a cancelled one leaves the changes unsaved: either way the roster stays.
            const auto kind = RosterDocument::KindOfFile(document_->FilePath());
            SaveTo(Dialog(kind == RosterDocument::FileKind::UserIni ? DialogRole::SaveIni
                                                                    : DialogRole::SaveBot),
                   kind);
            return !HasUnsavedChanges();
        }
        case UnsavedChangesAnswer::Discard:
            return true;
        case UnsavedChangesAnswer::Cancel:
            break;
    }
    return false;
}

void MainWindow::LoadFrom(PathDialog& dialog, RosterDocument::FileKind kind) {
    if (!MayLeaveRoster()) {
        return;
    }
    if (const std::optional<std::string> path = dialog.Run({})) {
        OpenRosterFile(PathToQString(*path), kind);
    }
}

void MainWindow::OpenRosterFile(const QString& path, RosterDocument::FileKind kind) {
    document_->Load(QStringToPath(path), kind);
    recentFiles_.Add(path);
    if (kind == RosterDocument::FileKind::UserIni) {
        NoticeChangesElsewhere(path);
    }
    const std::vector<ReadingNote>& notes = document_->ReadingNotes();
    const FileTextForm& form = document_->TextForm();
    // The encoding is news where the notice is shown anyway, and a byte-order mark always.
    if (notes.empty() && !form.utf8Mark) {
        return;
    }
    const auto translate = [](const char* english) {
        return QCoreApplication::translate(kProblemContext, english).toStdString();
    };
    // One notice, the first lines in full: a file with hundreds of them needs a text editor.
    constexpr std::size_t kShownNotes = 12;
    QStringList lines;
    if (notes.size() > 1 ||
        (!notes.empty() && notes.front().shape != ReadingNote::Shape::NoBotSection)) {
        lines << tr("The game reads %1 otherwise than it looks; Zandor shows what the game plays.")
                     .arg(QFileInfo(path).fileName())
              << QString();
    }
    for (std::size_t i = 0; i < notes.size() && i < kShownNotes; ++i) {
        lines << WithFullStop(QString::fromStdString(ReadingNoteMessage(notes[i], translate)));
    }
    if (notes.size() > kShownNotes) {
        lines << tr("… and %n more.", nullptr, static_cast<int>(notes.size() - kShownNotes));
    }
    if (form.encoding != TextEncoding::Ascii || form.utf8Mark) {
        lines << QString()
              << QString::fromStdString(
                     TextFormMessage(form, QFileInfo(path).fileName().toStdString(), translate));
    }
    const QString text = lines.join('\n');
    errorBox_->ShowNotice(text);
}

void MainWindow::FillRecentMenu() {
    recentMenu_->clear();
    // A file that is gone (moved, deleted, on a drive no longer there) is not offered.
    QStringList paths;
    for (const QString& path : recentFiles_.Paths()) {
        if (QFileInfo(path).isFile()) {
            paths << path;
        }
    }
    // Then the User.ini of every install found, each named by its install (a recent file
    // too); a folder reached twice (Steam's two paths are often one) comes once.
    QHash<QString, QString> installOf;  // by the file's canonical path
    for (const GameSystemFolder& folder : GameSystemFolders()) {
        const QString userIni = QDir(PathToQString(folder.path)).filePath("User.ini");
        const QString canonical = QFileInfo(userIni).canonicalFilePath();
        if (QFileInfo(userIni).isFile() && !canonical.isEmpty() && !installOf.contains(canonical)) {
            installOf.insert(canonical, GameInstallName(folder));
            if (std::none_of(paths.begin(), paths.end(), [&](const QString& path) {
                    return QFileInfo(path).canonicalFilePath() == canonical;
                })) {
                paths.append(userIni);
            }
        }
    }
    for (const QString& path : paths) {
        const QString install = installOf.value(QFileInfo(path).canonicalFilePath());
        QAction* action = recentMenu_->addAction(
            install.isEmpty() ? QDir::toNativeSeparators(path)
                              : tr("%1 (%2)", "a file and the install it belongs to")
                                    .arg(QDir::toNativeSeparators(path), install));
        action->setData(path);
        Bind(action, &QAction::triggered, [this, path] {
            if (MayLeaveRoster()) {
                OpenRosterFile(path, RosterDocument::KindOfFile(path));
            }
        });
    }
    if (paths.isEmpty()) {
        recentMenu_->addAction(tr("No file yet"))->setEnabled(false);
    }
}

void MainWindow::SaveTo(PathDialog& dialog, RosterDocument::FileKind kind) {
    if (!view_->SettlePendingEdits()) {
        return;
    }
    if (const std::optional<std::string> path = dialog.Run(document_->SavePathOf(kind))) {
        // A new User.ini begins as the game's DefUser.ini beside it; without one it holds the
        // bots alone, which the player is told.
        const bool botsOnly = kind == RosterDocument::FileKind::UserIni && IsNewUserIni(*path) &&
                              !GameDefaultsFor(*path);
        const RosterDocument::SaveOutcome outcome = document_->Save(*path, kind);
        if (outcome == RosterDocument::SaveOutcome::LoadFileInstead) {
            OpenRosterFile(PathToQString(*path), kind);
        } else if (outcome == RosterDocument::SaveOutcome::Saved && botsOnly) {
            errorBox_->ShowNotice(QString::fromStdString(BotsOnlyUserIniMessage(
                QFileInfo(PathToQString(*path)).fileName().toStdString(), PlayerTranslation())));
        }
    }
}

void MainWindow::OpenFile(const QString& path) {
    RunHandler(*errorBox_, [&] {
        if (MayLeaveRoster()) {
            OpenRosterFile(path, RosterDocument::KindOfFile(path));
        }
    });
}

}  // namespace zandor
