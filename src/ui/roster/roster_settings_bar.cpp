// SPDX-License-Identifier: MIT
#include "ui/roster/roster_settings_bar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "ui/widgets/named_combo_box.h"

namespace zandor {

// Shows the roster's base skill and two switches, and reports what the player changes. shown_
// holds the settings last shown or reported. ShowSettings writes settings into the controls with
// their signals blocked; Report goes the other way, reading the controls over a copy of shown_ and
// emitting settingsEdited when something differs. A skill beyond the named ones gets an extra
// entry at the end of the list, labelled by SkillLevelName.
QString SkillLevelName(int level) {
    if (level < 0) {
        return QString::number(level);
    }
    const QString name = QCoreApplication::translate(
        "zandor::RosterSettingsBar",
        std::string(kSkillLevelNames[std::min(level, kSkillLevelCount - 1)]).c_str());
    // Beyond the names (where "Adjust skill" took the game): the game plays the last one.
    return level < kSkillLevelCount
               ? name
               : QCoreApplication::translate("zandor::RosterSettingsBar", "%1 (%2)",
                                             "a base skill beyond Godlike: Godlike (9)")
                     .arg(name)
                     .arg(level);
}

RosterSettingsBar::RosterSettingsBar(QWidget* parent) : QWidget(parent) {
    setObjectName("RosterSettings1");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 4);
    column->setSpacing(2);

    auto* label = new QLabel(tr("&Difficulty"), this);
    label->setObjectName("DifficultyLabel");
    difficulty_ = new NamedComboBox(this);
    difficulty_->setObjectName("DifficultyBox");
    for (int level = 0; level < kSkillLevelCount; ++level) {
        difficulty_->addItem(SkillLevelName(level));
    }
    // The buddy makes the label's mnemonic move the focus to the list.
    label->setBuddy(difficulty_);
    difficulty_->setAccessibleName(tr("Difficulty"));
    difficulty_->setToolTip(tr("The base skill of every bot; each bot's own Skills add to it"));
    adjustSkill_ = new QCheckBox(tr("Adj&ust skill"), this);
    adjustSkill_->setObjectName("AdjustSkillBox");
    adjustSkill_->setToolTip(tr("The game raises or lowers the bots' skill as you win or lose"));
    randomOrder_ = new QCheckBox(tr("Randomi&ze order"), this);
    randomOrder_->setObjectName("RandomOrderBox");
    randomOrder_->setToolTip(
        tr("A match picks its bots at random; unchecked, it plays the bots from slot 0 on"));
    // With "Adjust skill" on, the game moves the base skill during play and saves it.
    adjustNote_ = new QLabel(
        tr("The game then changes the Difficulty during play and writes it into User.ini."), this);
    adjustNote_->setObjectName("AdjustSkillNote");
    adjustNote_->setWordWrap(true);
    column->addWidget(label);
    column->addWidget(difficulty_);
    column->addWidget(adjustSkill_);
    column->addWidget(adjustNote_);
    column->addWidget(randomOrder_);
    // Sets the note's visibility as well, before any signal is connected.
    ShowSettings(shown_);

    // activated comes only from the player's choice, but toggled also follows setChecked, hence
    // the blockers in ShowSettings.
    connect(difficulty_, &QComboBox::activated, this, &RosterSettingsBar::Report);
    connect(adjustSkill_, &QCheckBox::toggled, this, &RosterSettingsBar::Report);
    connect(randomOrder_, &QCheckBox::toggled, this, &RosterSettingsBar::Report);
}

QList<QWidget*> RosterSettingsBar::FocusChain() const {
    return {difficulty_, adjustSkill_, randomOrder_};
}

void RosterSettingsBar::ShowSettings(const RosterSettings& settings) {
    const QSignalBlocker quietList(difficulty_);
    const QSignalBlocker quietAdjust(adjustSkill_);
    const QSignalBlocker quietOrder(randomOrder_);
    shown_ = settings;
    // Drops the extra entry an earlier call added, so that such entries never pile up.
    while (difficulty_->count() > kSkillLevelCount) {
        difficulty_->removeItem(difficulty_->count() - 1);
    }
    if (settings.Difficulty >= kSkillLevelCount) {
        difficulty_->addItem(SkillLevelName(settings.Difficulty));
        // The names take indexes 0 to kSkillLevelCount - 1, so the entry just added has index
        // kSkillLevelCount.
        difficulty_->setCurrentIndex(kSkillLevelCount);
    } else {
        difficulty_->setCurrentIndex(settings.Difficulty);
    }
    adjustSkill_->setChecked(settings.AdjustSkill);
    randomOrder_->setChecked(settings.RandomOrder);
    // Called directly because the blocked toggled signals do not reach Report.
    ShowAdjustNote();
}

// The note shows while the box is checked, and a screen reader hears it with the box.
void RosterSettingsBar::ShowAdjustNote() {
    const bool on = adjustSkill_->isChecked();
    adjustNote_->setVisible(on);
    adjustSkill_->setAccessibleDescription(on ? adjustNote_->text() : QString());
}

void RosterSettingsBar::Report() {
    // Starting from shown_ keeps whatever the controls do not override.
    RosterSettings settings = shown_;
    // The entry that shows a value beyond the names keeps that value.
    if (difficulty_->currentIndex() < kSkillLevelCount) {
        settings.Difficulty = static_cast<std::uint8_t>(difficulty_->currentIndex());
    }
    settings.AdjustSkill = adjustSkill_->isChecked();
    settings.RandomOrder = randomOrder_->isChecked();
    ShowAdjustNote();
    // activated also fires when the current entry is picked again, which is no change to report.
    if (settings != shown_) {
        // Stored before the signal, so that a receiver calling Settings() gets the new values and
        // one calling ShowSettings is not overwritten afterwards.
        shown_ = settings;
        emit settingsEdited(settings);
    }
}

}  // namespace zandor
