// SPDX-License-Identifier: MIT
#include "roster/roster_settings.h"

#include <algorithm>
#include <cmath>

#include "roster/text/ascii_case.h"

// Marks a name for Qt's translation tools (lupdate), which read this file; the window shows
// each name translated in the roster settings' context.
#define QT_TRANSLATE_NOOP(context, text) text

namespace zandor {

// Names the skill levels and holds the rules for comparing, combining and reading the roster
// settings. A bot's playing skill is an unlimited sum, which SkillLevelOf then turns into a valid
// index into these names.
const std::array<std::string_view, kSkillLevelCount> kSkillLevelNames = {
    QT_TRANSLATE_NOOP("zandor::RosterSettingsBar", "Novice"),
    QT_TRANSLATE_NOOP("zandor::RosterSettingsBar", "Average"),
    QT_TRANSLATE_NOOP("zandor::RosterSettingsBar", "Experienced"),
    QT_TRANSLATE_NOOP("zandor::RosterSettingsBar", "Skilled"),
    QT_TRANSLATE_NOOP("zandor::RosterSettingsBar", "Adept"),
    QT_TRANSLATE_NOOP("zandor::RosterSettingsBar", "Masterful"),
    QT_TRANSLATE_NOOP("zandor::RosterSettingsBar", "Inhuman"),
    QT_TRANSLATE_NOOP("zandor::RosterSettingsBar", "Godlike")};

bool SameSetting(RosterSetting which, const RosterSettings& a, const RosterSettings& b) {
    switch (which) {
        case RosterSetting::Difficulty:
            return a.Difficulty == b.Difficulty;
        case RosterSetting::AdjustSkill:
            return a.AdjustSkill == b.AdjustSkill;
        case RosterSetting::RandomOrder:
            return a.RandomOrder == b.RandomOrder;
    }
    // Reached only by a value outside the three enumerators, since each case returns.
    return true;
}

WideFloat PlayingSkill(std::uint8_t difficulty, Real6 botSkill) {
    // The sum is not clamped: a negative bot skill can take it below 0, a high one above 7.
    return static_cast<WideFloat>(difficulty) + Real6ToFloat(botSkill);
}

int SkillLevelOf(WideFloat playingSkill) {
    if (!(playingSkill > 0)) {  // also a value that is no number
        return 0;
    }
    // Below the first experienced level the game plays a novice bot, its skill clamped at the
    // last novice level; from there on an experienced bot, clamped at the last level.
    constexpr int kFirstExperienced = kSkillLevelCount / 2;
    constexpr WideFloat kNoviceTop = kFirstExperienced - 1;
    constexpr WideFloat kTop = kSkillLevelCount - 1;
    if (playingSkill < kFirstExperienced) {
        return static_cast<int>(std::lround(std::min(playingSkill, kNoviceTop)));
    }
    return static_cast<int>(std::lround(std::min(playingSkill, kTop)));
}

std::optional<bool> ReadSettingBoolean(std::string_view text) {
    // The whole text must match, so "01" or an empty text gives nothing, which stays distinct from
    // false.
    if (SameIgnoringCase(text, "true") || text == "1") {
        return true;
    }
    if (SameIgnoringCase(text, "false") || text == "0") {
        return false;
    }
    return std::nullopt;
}

}  // namespace zandor
