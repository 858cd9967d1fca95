#pragma once

#include <optional>
#include <string>

#include "files/path_dialog.h"
#include "files/profile_file.h"
#include "roster/roster.h"

namespace zandor {

// Reads the 448 entries of the bot section into a new table, missing entries taking the
// default bot's values (all of them when the file has no bot section). Throws ReadError for a
// file that is missing or cannot be read as 8-bit text, ConversionError or
// FloatOverflowError at the first entry that does not convert; nothing is assigned anywhere
// until every entry has converted.
BotTable ReadRoster(const ProfileFile& file, const Roster& roster);

// Writes the 448 entries of the table into the bot section of the file's copy in memory.
void WriteRoster(ProfileFile& file, const BotTable& table, const std::string& section);

// Runs the dialog; when confirmed, writes BotRoster into the chosen file in one step.
// Returns the path written, nothing when cancelled. Throws WriteError, leaving the file as
// it was.
std::optional<std::string> SaveRoster(PathDialog& dialog, const Roster& roster);

// Replaces BotRoster by the file's roster; on an error BotRoster is left exactly as it was.
void LoadRosterFrom(const std::string& path, Roster& roster);
void SaveRosterTo(const std::string& path, const Roster& roster);

}  // namespace zandor
