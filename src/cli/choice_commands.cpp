// SPDX-License-Identifier: MIT
#include "cli/choice_commands.h"

#include <stdexcept>

#include "cli/history_commands.h"
#include "files/game/game_reading.h"
#include "files/game/game_registry.h"
#include "files/ini/settings_reading.h"
#include "files/roster_file.h"
#include "files/system/file_errors.h"
#include "files/system/utf8_path.h"
#include "messages/game_name_message.h"
#include "messages/reading_note_message.h"
#include "roster/fields.h"
#include "roster/numbers/int_text.h"
#include "roster/text/game_name_notes.h"

namespace zandor {

namespace {

// Whether the file holds the entry; a value it does not hold is the game's own, which the game
// itself installs.
bool InFile(const ProfileFile& file, const Field& field, int slot) {
    return file.Entry(kBotSectionName, EntryKey(field, slot)).has_value();
}

// The choices of the game in the folder; `hint` ends the message when there are none.
ChoiceList InstalledChoices(const std::string& folder, const std::string& hint = {}) {
    std::optional<ChoiceList> installed = ReadInstalledChoices(folder);
    if (installed) {
        return *std::move(installed);
    }
    const std::string shown = FullPath(folder);
    switch (KindOfFolder(folder)) {
        case FolderKind::Missing:
            throw std::runtime_error(shown + " does not exist" + hint);
        case FolderKind::NotAFolder:
            throw std::runtime_error(shown + " is a file, not a folder" + hint);
        case FolderKind::Folder:
            break;
    }
    throw std::runtime_error(shown + " holds no registry file (*.int) of the game" + hint);
}

std::string Problem(int slot, std::string_view field, const std::string& value,
                    const std::string& reason) {
    return SlotLabel(slot) + ": " + std::string(field) + " \"" + std::string(value) + "\" " +
           reason + "\n";
}

}  // namespace

std::string ListChoices(const std::string& folder) {
    return InstalledChoices(folder).ToTsv();
}

std::string CheckRoster(const std::string& path, const std::optional<std::string>& gameFolder,
                        std::string* textForm) {
    Roster roster = GameRoster();
    ProfileFile file(path);
    if (SectionNeedOf(path) == SectionNeed::Required) {
        file.RequireSection(roster.BotSection);
    }
    std::vector<ReadingNote> notes;
    const BotTable bots = ReadRoster(file, roster, &notes);
    if (textForm != nullptr) {
        *textForm = TextFormMessage(file.TextForm(), Utf8Text(Utf8Path(path).filename()));
    }
    if (SectionNeedOf(path) == SectionNeed::Optional) {
        AddSettingsNotes(file, roster.BotSection, notes);
    }
    const std::string folder = gameFolder.value_or(FolderOf(path));
    const ChoiceList installed = InstalledChoices(
        folder, gameFolder ? ""
                           : " (the folder of " + FullPath(path) +
                                 "); name the game's System folder with --game DIR");

    std::string report;
    for (int slot = 0; slot < BotCount; ++slot) {
        const BotData& bot = bots[slot];
        // A face must belong to the bot's skin where that skin is installed.
        const bool skinKnown = installed.HasValue(ChoiceKind::Skin, bot.Skin);
        for (const Field& field : kFields) {
            const std::string& value = field.choice ? bot.*field.text : std::string();
            if (value.empty() || !InFile(file, field, slot)) {
                continue;
            }
            if (field.choice == ChoiceKind::Face && skinKnown) {
                if (!installed.HasFace(value, bot.Skin)) {
                    report +=
                        Problem(slot, field.label, value, "is not a face of skin " + bot.Skin);
                }
            } else if (!installed.HasValue(*field.choice, value)) {
                report += Problem(slot, field.label, value, "is not installed");
            }
        }
    }
    // The names the game plays otherwise than the file holds them.
    const std::vector<GameNameNote> names = GameNameNotes(NamesOf(bots));
    for (int slot = 0; slot < BotCount; ++slot) {
        const GameNameNote& name = names[static_cast<std::size_t>(slot)];
        if (name.Changed()) {
            report += SlotLabel(slot) + ": Name \"" + bots[slot].Name +
                      "\": " + GameNameMessage(name) + "\n";
        }
    }
    for (const ReadingNote& note : notes) {
        // A User.ini without bots holds the game's own: nothing reads otherwise there.
        if (note.shape != ReadingNote::Shape::NoBotSection) {
            report += ReadingNoteMessage(note) + "\n";
        }
    }
    try {
        report += ChangedElsewhereReport(path, {bots, ReadRosterSettings(file, roster.BotSection)});
    } catch (const EntryError&) {
        // a Difficulty the game reads as no number: no roster to compare
    }
    return report;
}

}  // namespace zandor
