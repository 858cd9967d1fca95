// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/game/game_reading.h"
#include "files/ini/profile_file.h"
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

// The roster's settings as the game reads them from the file: the game's own value where the
// entry is missing or a boolean holds any other text than True, False, 1 or 0. Throws
// EntryError for a Difficulty that is no whole number, as for a bot's byte.
RosterSettings ReadRosterSettings(const ProfileFile& file, const std::string& section);

// Writes one of the settings into the file's copy the way WriteRoster writes bots: only an
// entry the game would read differently is rewritten or added.
void WriteRosterSetting(ProfileFile& file, RosterSetting which, const RosterSettings& settings,
                        const std::string& section);

// What a roster file holds for the game: its bots and its settings.
struct RosterContents {
    BotTable Bots;
    RosterSettings Settings;

    friend bool operator==(const RosterContents&, const RosterContents&) = default;
};

// Both, read with the rules above; nothing is returned unless both read.
RosterContents ReadRosterContents(const ProfileFile& file, const Roster& roster,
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
// it was loaded leaves the file byte for byte as it was. A bot file (.kbo) gets every entry
// that is missing, so that each of its bots is whole whatever slot it is read into.
void WriteRoster(ProfileFile& file, const BotTable& table, const Roster& roster);

// The same for one entry: the row's field of the bot in `slot`.
void WriteRosterEntry(ProfileFile& file, const Field& row, int slot, const BotData& bot,
                      const Roster& roster);

// The one load sequence, which the editor and the companion share: one read of the file, its
// bots (LoadRosterTable) or its bots and settings (LoadRoster) as the game reads them. Throws
// ReadError (NoBotSection where a section is required), EntryError.
BotTable LoadRosterTable(const std::string& path, const Roster& roster,
                         SectionNeed need = SectionNeed::Optional,
                         std::vector<ReadingNote>* notes = nullptr);

// `form`, where given, receives how the file's text is written.
RosterContents LoadRoster(const std::string& path, const Roster& roster,
                          SectionNeed need = SectionNeed::Optional,
                          std::vector<ReadingNote>* notes = nullptr, FileTextForm* form = nullptr);

// Replaces BotRoster and Settings by the file's; on an error both are left exactly as they
// were.
// Throws ReadError (NoBotSection) for a file without bot section where one is required.
void LoadRosterFrom(const std::string& path, Roster& roster,
                    SectionNeed need = SectionNeed::Optional,
                    std::vector<ReadingNote>* notes = nullptr);

// Settings a save writes: their values, and which of them (the file keeps its own others).
struct SettingsToWrite {
    RosterSettings values;
    std::vector<RosterSetting> which;
};

// The one save sequence, which the editor and the companion share: one read of the file,
// `mayWrite` asked about the file as read (the editor's questions; false stops the save with
// nothing written), the bots (and `settings`, where given) written into the copy, one write in
// one step (creating the file if it does not exist). Throws WriteError, or TextEncodingError
// for a text the file's encoding cannot hold, leaving the file as it was. `saved`, where
// given, receives what the file now holds for the game, and `form` how its text is written.
bool SaveRosterTable(const std::string& path, const BotTable& bots, const Roster& roster,
                     const std::function<bool(const ProfileFile&)>& mayWrite = {},
                     std::optional<RosterContents>* saved = nullptr,
                     const SettingsToWrite* settings = nullptr, FileTextForm* form = nullptr);

// The same for BotRoster, without a question; the file keeps its settings.
void SaveRosterTo(const std::string& path, const Roster& roster);

}  // namespace zandor
