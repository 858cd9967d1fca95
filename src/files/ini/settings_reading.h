// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "files/game/game_reading.h"
#include "files/ini/ini_document.h"
#include "files/ini/profile_file.h"
#include "roster/roster_settings.h"

namespace zandor {

// A Difficulty's text as the game reads it: like atoi ("2,5" plays 2, "5abc" 5, an empty
// text 0), kept as a byte (300 plays 44). `readsOtherwise`, where given, tells that the text
// is no plain number from 0 to 255.
std::uint8_t DifficultyAsGameReads(std::string_view text, bool* readsOtherwise = nullptr);

// Where the section's roster settings read otherwise than they look: a setting on more than
// one line, a boolean the game does not read (it plays its own value), a Difficulty that is
// no plain number from 0 to 255. In the order of the lines.
std::vector<ReadingNote> SettingsNotes(const IniDocument& file, std::string_view section);

// Adds those of the file's section to `notes`, keeping all in the order of the lines.
void AddSettingsNotes(const ProfileFile& file, std::string_view section,
                      std::vector<ReadingNote>& notes);

}  // namespace zandor
