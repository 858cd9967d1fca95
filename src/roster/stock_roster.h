// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "roster/bot_data.h"

namespace zandor {

// The game's own bot roster: for each slot, the value the game itself uses for an entry that
// User.ini does not have. Built in from resources/stock-roster.tsv.
const BotTable& StockRoster();

// Reads such a table: a header row "Slot" and the file's key names, then one row per slot,
// each value stored as a load stores the text. Throws std::invalid_argument for a table of
// another form, ConversionError for a value that does not convert.
BotTable RosterFromTsv(std::string_view tsv);

}  // namespace zandor
