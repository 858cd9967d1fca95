// SPDX-License-Identifier: MIT
#include "roster/roster.h"

#include <algorithm>

#include "roster/stock_roster.h"

namespace zandor {

// Prepares the roster's start-up values and reorders its slots; GameRoster runs InitialiseRoster
// once, on first use, and then shares that one constant roster.
void InitialiseRoster(Roster& roster) {
    roster.BotSection = kBotSectionName;
    roster.DefaultBots = StockRoster();
}

const Roster& GameRoster() {
    static const Roster roster = [] {
        Roster made;
        InitialiseRoster(made);
        return made;
    }();
    return roster;
}

// Moving 2 to 5 rotates slots 2 to 5 left by one: 3, 4 and 5 become 2, 3 and 4.
void MoveBot(BotTable& bots, int from, int to) {
    const auto first = bots.begin();
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else if (to < from) {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

}  // namespace zandor
