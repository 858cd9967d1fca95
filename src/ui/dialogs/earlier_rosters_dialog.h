// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <optional>

#include "ui/dialogs/history_questions.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace zandor {

// File → Earlier rosters: the restore points of the roster's file, newest first (time, what
// changed, who left the roster), the bots of the one selected beside the current ones, and
// buttons that bring back all of it or the bots selected.
class EarlierRostersDialog : public QDialog {
    Q_OBJECT

public:
    EarlierRostersDialog(const EarlierRostersOffer& offer, QWidget* parent);

    // What the player chose to restore; nothing until a restore button was pressed.
    const std::optional<EarlierRosterChoice>& Choice() const { return choice_; }

private:
    // The offer's index of the point in the list's row.
    std::size_t PointOfRow(int row) const { return offer_.points.size() - 1 - row; }
    void ShowPoint();
    void Restore(bool whole);

    EarlierRostersOffer offer_;
    QTreeWidget* points_;
    QTreeWidget* bots_;
    QLabel* settings_;
    QPushButton* restoreAll_;
    QPushButton* restoreSelected_;
    std::optional<EarlierRosterChoice> choice_;
};

}  // namespace zandor
