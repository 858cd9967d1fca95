// SPDX-License-Identifier: MIT
#include "ui/roster_settings_bar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <string>

#include "ui/named_combo_box.h"

namespace zandor {

QString SkillLevelName(int level) {
    // The test guards the array index below. A level beyond the names is shown as its plain
    // number, which ShowSettings relies on for its extra entry.
    if (level < 0 || level >= kSkillLevelCount) {
        return QString::number(level);
    }
    return QCoreApplication::translate("zandor::RosterSettingsBar",
                                       std::string(kSkillLevelNames[level]).c_str());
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
    // Entries are added in level order, so an entry's index is its level. ShowSettings and Report
    // both depend on that.
    for (int level = 0; level < kSkillLevelCount; ++level) {
        difficulty_->addItem(SkillLevelName(level));
    }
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
    column->addWidget(label);
    column->addWidget(difficulty_);
    column->addWidget(adjustSkill_);
    column->addWidget(randomOrder_);
    // The widgets are filled from the initial `shown_` before any signal is connected, so building
    // the bar reports no edit.
    ShowSettings(shown_);

    // `activated` comes only from the player's choice, but `toggled` also fires when code calls
    // setChecked, which is why ShowSettings blocks signals.
    connect(difficulty_, &QComboBox::activated, this, &RosterSettingsBar::Report);
    connect(adjustSkill_, &QCheckBox::toggled, this, &RosterSettingsBar::Report);
    connect(randomOrder_, &QCheckBox::toggled, this, &RosterSettingsBar::Report);
}

QList<QWidget*> RosterSettingsBar::FocusChain() const {
    return {difficulty_, adjustSkill_, randomOrder_};
}

void RosterSettingsBar::ShowSettings(const RosterSettings& settings) {
    // Without the blockers, setChecked on the first box would run Report while the second still
    // held its old state, and settingsEdited would announce a mix of old and new values as the
    // player's edit. The blockers let go when the function returns.
    const QSignalBlocker quietList(difficulty_);
    const QSignalBlocker quietAdjust(adjustSkill_);
    const QSignalBlocker quietOrder(randomOrder_);
    shown_ = settings;
    // Drops the extra entry that an earlier call added for a level beyond the names, so such
    // entries do not pile up.
    while (difficulty_->count() > kSkillLevelCount) {
        difficulty_->removeItem(difficulty_->count() - 1);
    }
    // A level beyond the names, say 200, gets an entry "200" right after them, at index
    // kSkillLevelCount. Report recognises that index and leaves the level alone.
    if (settings.Difficulty >= kSkillLevelCount) {
        difficulty_->addItem(SkillLevelName(settings.Difficulty));
        difficulty_->setCurrentIndex(kSkillLevelCount);
    } else {
        difficulty_->setCurrentIndex(settings.Difficulty);
    }
    adjustSkill_->setChecked(settings.AdjustSkill);
    randomOrder_->setChecked(settings.RandomOrder);
}

void RosterSettingsBar::Report() {
    // Starting from `shown_` carries over whatever the widgets do not replace.
    RosterSettings settings = shown_;
    // The entry that shows a value beyond the names keeps that value.
    if (difficulty_->currentIndex() < kSkillLevelCount) {
        settings.Difficulty = static_cast<std::uint8_t>(difficulty_->currentIndex());
    }
    settings.AdjustSkill = adjustSkill_->isChecked();
    settings.RandomOrder = randomOrder_->isChecked();
    // Picking the entry that is already current also fires `activated`; the comparison keeps that
    // from counting as an edit. `shown_` is updated before the signal, so a slot that calls
    // ShowSettings is not overwritten afterwards.
    if (settings != shown_) {
        shown_ = settings;
        emit settingsEdited(settings);
    }
}

}  // namespace zandor
