// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "roster/bot_data.h"
#include "roster/roster_settings.h"

namespace zandor {

// The program's whole working state: the table of bots and the settings of the whole roster,
// the values a load gives to missing entries (slot by slot, the game's own roster) and the
// name of the file section that holds the roster. The editor makes one at start-up (in main) and
// lends it to the window and its document by reference.
struct Roster {
    BotTable BotRoster{};  // all texts empty, all numbers and bytes zero
    RosterSettings Settings{};
    BotTable DefaultBots{};
    std::string BotSection;
};

inline constexpr const char* kBotSectionName = "Botpack.ChallengeBotInfo";

// Sets BotSection and DefaultBots to their start-up values; BotRoster stays as it is.
void InitialiseRoster(Roster& roster);

// The bot section's name and the game's own bots, as the program starts with them
// (InitialiseRoster on a new roster): what every load, save and restore point begins with.
const Roster& GameRoster();

// Moves the bot in slot `from` to slot `to` (both 0 to 31); the bots between move up or down
// by one slot to make room.
void MoveBot(BotTable& bots, int from, int to);

}  // namespace zandor
