// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "roster/numbers/real6.h"

namespace zandor {

// One bot of the game's roster. Texts are 8-bit, held exactly as read or typed.
struct BotData {
    std::string Face;
    std::string Name;
    std::int32_t Team = 0;  // the game reads a 32-bit whole number; 255 is no team
    std::string BotClass;
    std::string Skin;
    std::string Voice;
    Real6 Skill;
    Real6 Accuracy;
    Real6 CombatStyle;
    Real6 Alertness;
    Real6 Camping;
    Real6 Strafing;
    std::string FavWeapon;
    std::uint8_t Jumpy = 0;  // every value but 0 plays as jumpy

    friend bool operator==(const BotData&, const BotData&) = default;
};

inline constexpr int BotCount = 32;

using BotTable = std::array<BotData, BotCount>;

}  // namespace zandor
