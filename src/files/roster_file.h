// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/game_reading.h"
#include "files/profile_file.h"
#include "roster/fields.h"
#include "roster/roster.h"

namespace zandor {

// Reads the 448 entries of the bot section into a new table as the game reads them; a missing
// entry takes its slot's value in DefaultBots (all of them when the file has no bot section).
// Throws ReadError for a file that is missing or cannot be read as 8-bit text, EntryError at
// the first entry that does not convert; nothing is assigned anywhere until every entry has
// converted. `notes`, where given, receives every place where the file reads otherwise than
// it looks, in the order of the lines.
BotTable ReadRoster(const ProfileFile& file, const Roster& roster,
                    std::vector<ReadingNote>* notes = nullptr);

// What to do with a file that holds no bot section: a User.ini without one holds the game's
// own bots; a bot file (or the source of a copy) without one is no bot file at all.
enum class SectionNeed { Optional, Required };

// Required for a bot file (.kbo, letter case ignored), Optional for any other.
SectionNeed SectionNeedOf(const std::string& path);

// Writes the table into the bot section of the file's copy in memory, changing only what the
// game would read differently: an entry that is there is rewritten only where its value, as a
// load converts it, differs from the table's; a missing entry is added only where the table's
// value differs from DefaultBots' for that slot (the game's own value). So a roster saved as
// it was loaded leaves the file byte for byte as it was. A bot file (.kbo) gets the section's
// header even when no entry differs.
void WriteRoster(ProfileFile& file, const BotTable& table, const Roster& roster);

// The same for one entry: the row's field of the bot in `slot`.
void WriteRosterEntry(ProfileFile& file, const Field& row, int slot, const BotData& bot,
                      const Roster& roster);

// The one load sequence, which the editor and the companion share: one read of the file, its
// bots as the game reads them. Throws ReadError (NoBotSection where a section is required),
// EntryError.
BotTable LoadRosterTable(const std::string& path, const Roster& roster,
                         SectionNeed need = SectionNeed::Optional,
                         std::vector<ReadingNote>* notes = nullptr);

// Replaces BotRoster by the file's roster; on an error BotRoster is left exactly as it was.
// Throws ReadError (NoBotSection) for a file without bot section where one is required.
void LoadRosterFrom(const std::string& path, Roster& roster,
                    SectionNeed need = SectionNeed::Optional,
                    std::vector<ReadingNote>* notes = nullptr);

// The one save sequence, which the editor and the companion share: one read of the file,
// `mayWrite` asked about the file as read (the editor's questions; false stops the save with
// nothing written), the bots written into the copy, one write in one step (creating the file
// if it does not exist). Throws WriteError, leaving the file as it was.
// `botsSaved`, where given, receives the bots the file now holds for the game.
bool SaveRosterTable(const std::string& path, const BotTable& bots, const Roster& roster,
                     const std::function<bool(const ProfileFile&)>& mayWrite = {},
                     std::optional<BotTable>* botsSaved = nullptr);

// The same for BotRoster, without a question.
void SaveRosterTo(const std::string& path, const Roster& roster);

}  // namespace zandor
