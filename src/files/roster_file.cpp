#include "files/roster_file.h"

#include "files/file_errors.h"
#include "roster/errors.h"

namespace zandor {

namespace {

// Whether the entry's text, converted as a load converts it, gives the bot's value.
bool HoldsValue(const Field& row, const std::string& text, const botdata& bot) {
    botdata read = bot;
    try {
        StoreFileText(row, text, read);
    } catch (const ValueError&) {
        return false;  // a text that does not convert holds no value: it is replaced
    }
    return SameField(row, read, bot);
}

}  // namespace

BotTable ReadRoster(const ProfileFile& file, const Roster& roster) {
    file.RequireReadable();
    BotTable table = roster.BotRoster;
    for (const Field& row : kFields) {
        for (int slot = 0; slot < BotCount; ++slot) {
            const std::string key = EntryKey(row, slot);
            if (std::optional<std::string> text = file.Entry(roster.BotSection, key)) {
                try {
                    StoreFileText(row, *text, table[slot]);
                } catch (const ValueError& error) {
                    // Where it is, so that the player can find the line among hundreds.
                    throw EntryError(file.Path(),
                                     file.EntryLine(roster.BotSection, key).value_or(0), key,
                                     *std::move(text), error.Problem());
                }
            } else {
                CopyField(row, roster.DefaultBots[slot], table[slot]);
            }
        }
    }
    return table;
}

void WriteRosterEntry(ProfileFile& file, const Field& row, int slot, const botdata& bot,
                      const Roster& roster) {
    const std::string key = EntryKey(row, slot);
    const std::optional<std::string> present = file.Entry(roster.BotSection, key);
    const bool unchanged =
        present ? HoldsValue(row, *present, bot) : SameField(row, bot, roster.DefaultBots[slot]);
    if (!unchanged) {
        file.WriteEntry(roster.BotSection, key, FileText(row, bot));
    }
}

void WriteRoster(ProfileFile& file, const BotTable& table, const Roster& roster) {
    for (const Field& row : kFields) {
        for (int slot = 0; slot < BotCount; ++slot) {
            WriteRosterEntry(file, row, slot, table[slot], roster);
        }
    }
}

void LoadRosterFrom(const std::string& path, Roster& roster) {
    const ProfileFile file(path);
    roster.BotRoster = ReadRoster(file, roster);
}

void SaveRosterTo(const std::string& path, const Roster& roster) {
    ProfileFile file(path);
    WriteRoster(file, roster.BotRoster, roster);
    file.Commit();
}

}  // namespace zandor
