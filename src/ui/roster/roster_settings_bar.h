// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "roster/roster_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace zandor {

// The settings the game applies to the whole roster, above the bot list: the base skill as a
// drop-down list (a value beyond Godlike shows as Godlike with its number) and two check boxes. A
// change the player makes is reported at once as the whole new settings; the program's own changes
// (ShowSettings) report nothing.
class RosterSettingsBar : public QWidget {
    Q_OBJECT

public:
    explicit RosterSettingsBar(QWidget* parent = nullptr);

    void ShowSettings(const RosterSettings& settings);
    RosterSettings Settings() const { return shown_; }
    // Its controls in the order the keyboard walks them.
    QList<QWidget*> FocusChain() const;

signals:
    void settingsEdited(const zandor::RosterSettings& settings);

private:
    void Report();
    void ShowAdjustNote();

    QComboBox* difficulty_;
    QCheckBox* adjustSkill_;
    QLabel* adjustNote_;
    QCheckBox* randomOrder_;
    RosterSettings shown_;
};

// The name of a base skill in the player's language ("Masterful"); beyond the names the last
// one with the number ("Godlike (9)"), which is what the game plays.
QString SkillLevelName(int level);

}  // namespace zandor
