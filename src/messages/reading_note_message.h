// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "files/game/game_reading.h"
#include "files/ini/profile_file.h"
#include "messages/problem_message.h"

namespace zandor {

// Words a place where the game reads the file otherwise than it looks, in UTF-8: its line,
// the entry and what the game plays ("Line 12: BotSkills[2] holds '1,5'; the game ends a
// number at a comma and plays 1").
std::string ReadingNoteMessage(const ReadingNote& note, const Translation& translate = {});

// Words how a file's text is written, in UTF-8: its encoding ("User.ini is written in
// UTF-8."), for a plain ASCII file the encoding a text of other characters would take there,
// and a UTF-8 byte-order mark, which the game reads as text of the first line.
std::string TextFormMessage(const FileTextForm& form, const std::string& fileName,
                            const Translation& translate = {});

}  // namespace zandor
