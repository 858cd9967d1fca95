// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <vector>

#include "files/roster_history.h"

namespace zandor {

enum class ChangedElsewhereAnswer { Restore, Keep };

// What Earlier rosters offers: the roster file, its points (oldest first) and the roster now.
struct EarlierRostersOffer {
    QString file;
    std::vector<RestorePoint> points;
    RosterContents current;
};

// The point chosen and what of it: every bot and the settings, or the slots listed.
struct EarlierRosterChoice {
    std::size_t point = 0;  // in the offer's points
    bool whole = true;
    std::vector<int> bots;  // the slots, when not whole
};

// The questions about restore points; tests answer them in place of the modal windows.
class HistoryQuestions {
public:
    virtual ~HistoryQuestions() = default;

    // The roster loaded differs from the one Zandor saved into the file, which was written
    // since: bring the saved one back, or keep what the file holds.
    virtual ChangedElsewhereAnswer AskAboutChangesElsewhere(const QString& text) = 0;

    // Which earlier roster to bring back; nothing when the player closes the window.
    virtual std::optional<EarlierRosterChoice> ChooseEarlierRoster(
        const EarlierRostersOffer& offer) = 0;
};

// The modal windows: a question box, and the Earlier rosters window.
class MessageHistoryQuestions : public HistoryQuestions {
    Q_DECLARE_TR_FUNCTIONS(zandor::MessageHistoryQuestions)

public:
    explicit MessageHistoryQuestions(QWidget* parent) : parent_(parent) {}
    ChangedElsewhereAnswer AskAboutChangesElsewhere(const QString& text) override;
    std::optional<EarlierRosterChoice> ChooseEarlierRoster(
        const EarlierRostersOffer& offer) override;

private:
    QWidget* parent_;
};

}  // namespace zandor
