// SPDX-License-Identifier: MIT
// The window's restore points: File → Earlier rosters, the notice of a roster the game wrote
// over, and the word that a save kept none.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "files/roster_history.h"
#include "files/save_points.h"
#include "ui/dialogs/history_texts.h"
#include "ui/roster/roster_view.h"
#include "ui/system/path_text.h"
#include "ui/window/main_window.h"

namespace zandor {

// Brings kept contents of the loaded roster file back into the document, either on request from
// the File menu or when a User.ini has just been loaded and a change is found. Both ways take the
// points from RestorePointHistory, ask through historyQuestions_ and end in document_->Replace;
// without a history the first shows a notice and the second does nothing. BuildHistoryMenu makes
// the default questions object, so another one set before that call would be replaced.
void MainWindow::SetHistoryQuestions(std::unique_ptr<HistoryQuestions> questions) {
    historyQuestions_ = std::move(questions);
}

void MainWindow::BuildHistoryMenu(QMenu* fileMenu) {
    historyQuestions_ = std::make_unique<MessageHistoryQuestions>(this);
    QAction* earlierRostersAction = fileMenu->addAction(tr("Earlier ros&ters…"));
    earlierRostersAction->setObjectName("EarlierRosters1");
    Bind(earlierRostersAction, &QAction::triggered, [this] { ShowEarlierRosters(); });
}

void MainWindow::ShowEarlierRosters() {
    const std::shared_ptr<RosterHistory> history = RestorePointHistory();
    const QString file = document_->FilePath();
    if (!history || file.isEmpty()) {
        errorBox_->ShowNotice(
            tr("Earlier rosters are kept of the User.ini files Zandor loads and saves; "
               "load one first."));
        return;
    }
    EarlierRostersOffer offer{
        file, history->Points(QStringToPath(file)), {document_->Bots(), document_->Settings()}};
    // Checked before pending edits are settled, so nobody has to settle them just to learn that
    // there is nothing to choose from.
    if (offer.points.empty()) {
        errorBox_->ShowNotice(
            tr("No earlier roster of %1 is kept yet.").arg(QDir::toNativeSeparators(file)));
        return;
    }
    if (!view_->SettlePendingEdits()) {
        return;
    }
    const std::optional<EarlierRosterChoice> choice = historyQuestions_->ChooseEarlierRoster(offer);
    // No choice leaves the roster as it is, and so does an index past the end: with three points,
    // 0 to 2 go on and 3 returns.
    if (!choice || choice->point >= offer.points.size()) {
        return;
    }
    const RestorePoint& point = offer.points[choice->point];
    RosterContents contents = offer.current;
    if (choice->whole) {
        contents = point.contents;
    } else {
        // Each chosen bot returns to the slot it had in the point; with slots 2 and 5 chosen, only
        // those two are overwritten, and the settings are not taken from the point.
        for (const int slot : choice->bots) {
            contents.Bots[slot] = point.contents.Bots[slot];
        }
    }
    document_->Replace(contents,
                       tr("Restore the roster of %1").arg(HistoryTexts::Time(point.time)));
}

void MainWindow::NoticeChangesElsewhere(const QString& path) {
    const std::shared_ptr<RosterHistory> history = RestorePointHistory();
    if (!history) {
        return;
    }
    const std::string file = QStringToPath(path);
    const RosterContents now{document_->Bots(), document_->Settings()};
    const std::optional<ChangedElsewhere> found = FindChangeElsewhere(*history, file, now);
    if (!found) {
        return;
    }
    // Kept as found, so that the next load does not say it again, and so that it can be
    // brought back in turn.
    try {
        // A failure here is caught, so the question below is still asked; any answer but Restore
        // leaves the roster as loaded.
        history->Keep(file, now, PointSource::Found, HistoryTimeNow());
    } catch (const std::exception&) {
        // said at the next save, which cannot keep its points either
    }
    const QString text = HistoryTexts::ChangedElsewhere(QFileInfo(path).fileName(), *found, now);
    if (historyQuestions_->AskAboutChangesElsewhere(text) == ChangedElsewhereAnswer::Restore) {
        document_->Replace(found->point.contents, tr("Restore the saved roster"));
    }
}

// Bind calls this after each handler it runs, whether or not that handler saved, so without a
// problem to take it must stay silent.
void MainWindow::SayRestorePointProblem() {
    if (const std::optional<WriteError> problem = TakeRestorePointProblem()) {
        errorBox_->ShowNotice(tr("The file was saved, but no restore point was kept: %1")
                                  .arg(PlayerMessage(*problem)));
    }
}

}  // namespace zandor
