// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "messages/problem_message.h"
#include "roster/text/game_name_notes.h"

namespace zandor {

// Words how the game changes a bot's name, in UTF-8, one sentence for each change ("The game
// keeps only the first 24 characters of this name: 'Commander Xyrrhanthelion'."); empty when
// it plays the name as it is.
std::string GameNameMessage(const GameNameNote& note, const Translation& translate = {});

}  // namespace zandor
