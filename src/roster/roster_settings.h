// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "roster/numbers/real6.h"

namespace zandor {

// What the game applies to the whole roster; kept in the bot section beside the bots. The
// member values are the game's own, what it plays when the file holds no entry.
struct RosterSettings {
    std::uint8_t Difficulty = 1;  // the base skill, 0 (Novice) to 7 (Godlike); read as a byte
    bool AdjustSkill = false;     // the game raises or lowers the skill as the player wins or loses
    bool RandomOrder = true;      // a match picks its bots at random, not from slot 0 on

    friend bool operator==(const RosterSettings&, const RosterSettings&) = default;
};

// One of the three, for what reads or writes them one by one.
enum class RosterSetting { Difficulty, AdjustSkill, RandomOrder };
inline constexpr RosterSetting kRosterSettings[] = {
    RosterSetting::Difficulty, RosterSetting::AdjustSkill, RosterSetting::RandomOrder};

// Whether two sets of settings hold the same value of the one named.
bool SameSetting(RosterSetting which, const RosterSettings& a, const RosterSettings& b);

inline constexpr const char* kDifficultyKey = "Difficulty";
inline constexpr const char* kAdjustSkillKey = "bAdjustSkill";
inline constexpr const char* kRandomOrderKey = "bRandomOrder";

inline constexpr int kSkillLevelCount = 8;

// The names of the base skills 0 to 7 (Novice ... Godlike), as the game's set-up names them.
extern const std::array<std::string_view, kSkillLevelCount> kSkillLevelNames;

// The skill the game plays a bot at: the base skill plus the bot's own.
WideFloat PlayingSkill(std::uint8_t difficulty, Real6 botSkill);

// The level (0 to 7) the game plays a playing skill at: below 4 a novice bot, its skill clamped
// at 3 (Skilled), so 3.5 and 3.99 are still Skilled; from 4 on an experienced bot, clamped at 7
// (Godlike). Within each the level whose name comes nearest.
int SkillLevelOf(WideFloat playingSkill);

// A boolean setting's text as the game reads it: True or False, 1 or 0, letter case ignored;
// nothing for any other text, which leaves the game's own value.
std::optional<bool> ReadSettingBoolean(std::string_view text);

}  // namespace zandor
