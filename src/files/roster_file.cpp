#include "files/roster_file.h"

#include "files/key_table.h"

namespace zandor {

BotTable ReadRoster(const ProfileFile& file, const Roster& roster) {
    file.RequireReadable();
    BotTable table = roster.BotRoster;
    for (const KeyRow& row : kKeyTable) {
        const std::string defaultText = DefaultText(row, roster.DefaultBot);
        for (int slot = 0; slot < BotCount; ++slot) {
            StoreFileText(row, file.ReadEntry(roster.BotSection, EntryKey(row, slot), defaultText),
                          table[slot]);
        }
    }
    return table;
}

void WriteRoster(ProfileFile& file, const BotTable& table, const std::string& section) {
    for (const KeyRow& row : kKeyTable) {
        for (int slot = 0; slot < BotCount; ++slot) {
            file.WriteEntry(section, EntryKey(row, slot), FileText(row, table[slot]));
        }
    }
}

void LoadRosterFrom(const std::string& path, Roster& roster) {
    const ProfileFile file(path);
    roster.BotRoster = ReadRoster(file, roster);
}

void SaveRosterTo(const std::string& path, const Roster& roster) {
    ProfileFile file(path);
    WriteRoster(file, roster.BotRoster, roster.BotSection);
    file.Commit();
}

std::optional<std::string> SaveRoster(PathDialog& dialog, const Roster& roster) {
    std::optional<std::string> path = dialog.Run();
    if (path) {
        SaveRosterTo(*path, roster);
    }
    return path;
}

}  // namespace zandor
