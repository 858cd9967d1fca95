// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "files/game_reading.h"
#include "messages/problem_message.h"

namespace zandor {

// Words a place where the game reads the file otherwise than it looks, in UTF-8: its line,
// the entry and what the game plays ("Line 12: BotSkills[2] holds '1,5'; the game ends a
// number at a comma and plays 1").
std::string ReadingNoteMessage(const ReadingNote& note, const Translation& translate = {});

}  // namespace zandor
