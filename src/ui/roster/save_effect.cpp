// SPDX-License-Identifier: MIT
#include "ui/roster/save_effect.h"

#include <algorithm>

#include "ui/roster/roster_settings_bar.h"
#include "ui/text/held_text.h"
#include "ui/text/slot_text.h"

namespace zandor {

namespace {

// The words of this file, in their own translation context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zandor::SaveEffect)
};

// The switch has no default, so a value outside the listed enumerators falls through to the empty
// string at the end.
QString SettingName(RosterSetting which) {
    switch (which) {
        case RosterSetting::Difficulty:
            return Words::tr("Difficulty");
        case RosterSetting::AdjustSkill:
            return Words::tr("Adjust skill");
        case RosterSetting::RandomOrder:
            return Words::tr("Randomize order");
    }
    return {};
}

QString SettingValue(RosterSetting which, const RosterSettings& settings) {
    const auto onOff = [](bool on) { return on ? Words::tr("on") : Words::tr("off"); };
    switch (which) {
        case RosterSetting::Difficulty:
            return SkillLevelName(settings.Difficulty);
        case RosterSetting::AdjustSkill:
            return onOff(settings.AdjustSkill);
        case RosterSetting::RandomOrder:
            return onOff(settings.RandomOrder);
    }
    return {};
}

}  // namespace

// An empty `onDisk` returns at once with `known` still false and both lists empty. SaveEffectText
// has to test `known` first, or that result would read as a save that changes nothing.
SaveEffect SaveEffectOf(const std::optional<RosterContents>& onDisk, const BotTable& bots,
                        const SettingsToWrite& settings) {
    SaveEffect effect;
    if (!onDisk) {
        return effect;
    }
    effect.known = true;
    for (int slot = 0; slot < BotCount; ++slot) {
        const BotData& before = onDisk->Bots[slot];
        // Whole records are compared, not just names, so a bot that differs only in its other
        // values is still listed.
        if (before == bots[slot]) {
            continue;
        }
        const QString beforeName = ShownText(before.Name);
        const QString afterName = ShownText(bots[slot].Name);
        // Equal shown names mean that the difference lies elsewhere in the record, so an arrow
        // between two identical names would tell the player nothing. Both strings go into one
        // arg() call, which fills the places in a single pass: a bot name that itself contains
        // "%2" stays as typed.
        effect.bots << (beforeName == afterName
                            ? Words::tr("%1: %2 (other values)").arg(SlotText(slot), beforeName)
                            : Words::tr("%1: %2 → %3").arg(SlotText(slot), beforeName, afterName));
    }
    // Only the settings listed in `which` are compared; a difference in another one is not
    // reported.
    for (const RosterSetting which : settings.which) {
        if (!SameSetting(which, onDisk->Settings, settings.values)) {
            effect.settings << Words::tr("%1: %2 → %3")
                                   .arg(SettingName(which), SettingValue(which, onDisk->Settings),
                                        SettingValue(which, settings.values));
        }
    }
    return effect;
}

QString SaveEffectText(const SaveEffect& effect) {
    if (!effect.known) {
        return Words::tr("Its roster cannot be loaded.");
    }
    if (effect.bots.isEmpty() && effect.settings.isEmpty()) {
        return Words::tr("The game would play every bot and setting as before.");
    }
    constexpr qsizetype kShownBots = 8;
    QStringList lines;
    lines << Words::tr("The game would play these otherwise:");
    lines << effect.bots.mid(0, kShownBots);
    // With 11 changed bots the text lists 8 and then "… and 3 more bot(s)"; with exactly 8 this
    // line is left out. The count passed as %n also picks the plural form in a translation.
    if (effect.bots.size() > kShownBots) {
        lines << Words::tr("… and %n more bot(s)", nullptr,
                           static_cast<int>(effect.bots.size() - kShownBots));
    }
    lines << effect.settings;
    return lines.join('\n');
}

}  // namespace zandor
