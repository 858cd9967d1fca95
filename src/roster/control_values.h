// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "roster/numbers/real6.h"

namespace zandor {

// What the editor's controls can hold and what each stores into a bot. The editor's panel and
// the command-line companion both store through these, so that a value set either way is
// the same to the byte.

// The lists' entries in English: the companion takes these names, the window translates them.
extern const std::array<std::string_view, 5> kTeamEntries;
inline constexpr int kNoTeamEntry = 4;
inline constexpr std::int32_t kNoTeam = 255;

extern const std::array<std::string_view, 5> kCombatStyleEntries;

// A slider's positions and how many of them make one unit of the value.
struct SliderRange {
    int minimum;
    int maximum;
    int stepsPerUnit;  // 1 for whole numbers, 100 for hundredths
};
inline constexpr SliderRange kSkillRange{-3, 3, 1};
inline constexpr SliderRange kHundredthsRange{-100, 100, 100};  // accuracy, alertness, strafing
inline constexpr SliderRange kCampingRange{0, 100, 100};

// The team entry that shows a team: its own for 0 to 3, "None" for 255, -1 for a team that
// no entry stands for.
int TeamEntry(std::int32_t team);
// The team an entry stores: 0 to 3, or 255 for "None" and for no entry (-1).
std::int32_t TeamOfEntry(int entry);

// The combat style entry that stores exactly this value, or -1 for a value no entry stores.
int CombatStyleEntry(Real6 value);
// The value an entry stores: 0, 0.5, 1, -0.5 or -1; 0 for no entry (-1).
Real6 CombatStyleOfEntry(int entry);

// The value a slider position stores: the position itself on a slider of whole numbers, else
// the Real6 nearest to position / 100.
Real6 ValueOfPosition(const SliderRange& range, int position);

// The position that shows a value: the nearest one, at the end for a value beyond either end
// (a skill of 1E30 as much as 4).
int PositionOfValue(const SliderRange& range, Real6 value);

}  // namespace zandor
