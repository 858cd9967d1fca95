// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "roster/bot_data.h"

namespace zandor {

// How the game changes the name of one slot's bot when it plays the roster.
struct GameNameNote {
    // Empty: the game plays the bot as "Bot".
    bool empty = false;
    // Longer than the game keeps: `kept` is what it plays.
    bool cut = false;
    std::string kept;
    // The first other slot whose name the game takes for the same (letter case ignored), -1
    // for none: of the two, the one the game adds later plays as "Bot" and a number.
    int sameAsSlot = -1;

    bool Changed() const { return empty || cut || sameAsSlot >= 0; }
};

// For each name of the roster, in its slot's order, how the game changes it.
std::vector<GameNameNote> GameNameNotes(const std::vector<std::string>& names);

// The names of the table's bots, in slot order.
std::vector<std::string> NamesOf(const BotTable& bots);

}  // namespace zandor
