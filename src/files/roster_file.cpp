// SPDX-License-Identifier: MIT
#include "files/roster_file.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "files/ini/settings_reading.h"
#include "files/new_user_ini.h"
#include "files/system/file_errors.h"
#include "roster/errors.h"
#include "roster/numbers/int_text.h"
#include "roster/text/ascii_case.h"

namespace zandor {

namespace {

// Whether the entry's text, converted as a load converts it, gives the bot's value.
bool HoldsValue(const Field& row, const std::string& text, const BotData& bot) {
    BotData read;  // only the row's field is read and compared
    try {
        StoreFileText(row, text, read);
    } catch (const ValueError&) {
        return false;  // a text that does not convert holds no value: it is replaced
    }
    return SameField(row, read, bot);
}

// A missing entry and a text that is no boolean both end as gameValue.
bool ReadBoolean(const std::optional<std::string>& text, bool gameValue) {
    return text ? ReadSettingBoolean(*text).value_or(gameValue) : gameValue;
}

// The texts of a roster's entries, field by field (kFields' order, 32 slots each), and after
// them those of its settings, read from its section in one pass.
constexpr std::size_t kEntryCount = kFields.size() * BotCount;
constexpr std::array<const char*, 3> kSettingKeys = {kDifficultyKey, kAdjustSkillKey,
                                                     kRandomOrderKey};

std::string RosterKeyAt(std::size_t index) {
    if (index < kEntryCount) {
        return EntryKey(kFields[index / BotCount], static_cast<int>(index % BotCount));
    }
    return kSettingKeys[index - kEntryCount];
}

// Every roster key prefix, folded, tells itself apart from the others by its length and its
// fourth letter ("botfaces[", "botnames[", ...): the one row a folded prefix may be.
constexpr std::size_t kLongestPrefix = 16;  // "StrafingAbility["

struct PrefixTable {
    std::array<std::string, kFields.size()> folded;
    std::array<std::array<signed char, 128>, kLongestPrefix + 1> rowAt{};  // -1: none

    PrefixTable() {
        for (auto& byLetter : rowAt) {
            byLetter.fill(-1);
        }
        for (std::size_t field = 0; field < kFields.size(); ++field) {
            folded[field] = Folded(kFields[field].prefix);
            signed char& row = rowAt[folded[field].size()][folded[field][3] & 0x7F];
            if (row != -1) {
                throw std::logic_error("two roster key prefixes of one length and fourth letter");
            }
            row = static_cast<signed char>(field);
        }
    }
};

// The index of a key as a line spells it ("botnames[7]" is 39), -1 for none of a roster's.
// Compared in place with the keys folded once, each letter folded as it is compared: every
// line of a roster's section asks, and brackets and digits read the same in any case.
int RosterKeyIndex(std::string_view key) {
    static const PrefixTable prefixes;
    // The slot as EntryKey writes it: "0" to "31", no other digits, then "]" at the end; so
    // the "[" is the third or the fourth character from the end, and a key without one there
    // may only be a setting's.
    const std::size_t size = key.size();
    const std::size_t bracket = size >= 3 && key[size - 3] == '['   ? size - 3
                                : size >= 4 && key[size - 4] == '[' ? size - 4
                                                                    : std::string_view::npos;
    if (bracket == std::string_view::npos) {
        for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
            if (SameIgnoringCase(key, kSettingKeys[i])) {
                return static_cast<int>(kEntryCount + i);
            }
        }
        return -1;
    }
    const std::string_view digits = key.substr(bracket + 1, size - bracket - 2);
    if (key.back() != ']' || (digits.size() == 2 && digits[0] == '0')) {
        return -1;
    }
    int slot = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return -1;
        }
        slot = slot * 10 + (c - '0');
    }
    // The name before the "[" is one of the rows' letter for letter, told by its length and
    // its fourth letter.
    const std::size_t length = bracket + 1;
    if (slot >= BotCount || length < 4 || length > kLongestPrefix) {
        return -1;
    }
    const int row = prefixes.rowAt[length][FoldLetter(key[3]) & 0x7F];
    if (row < 0) {
        return -1;
    }
    const std::string_view letters = prefixes.folded[static_cast<std::size_t>(row)];
    if (!SameIgnoringCase(key.substr(0, length), letters)) {
        return -1;
    }
    return row * BotCount + slot;
}

using RosterTexts = std::vector<std::optional<std::string>>;

RosterTexts ReadRosterTexts(const ProfileFile& file, const std::string& section) {
    return file.Entries(section, kEntryCount + kSettingKeys.size(), RosterKeyAt, RosterKeyIndex);
}

RosterSettings SettingsOfTexts(const std::optional<std::string>& difficulty,
                               const std::optional<std::string>& adjustSkill,
                               const std::optional<std::string>& randomOrder) {
    const RosterSettings game;
    RosterSettings settings;
    if (difficulty) {
        settings.Difficulty = DifficultyAsGameReads(*difficulty);
    }
    settings.AdjustSkill = ReadBoolean(adjustSkill, game.AdjustSkill);
    settings.RandomOrder = ReadBoolean(randomOrder, game.RandomOrder);
    return settings;
}

BotTable RosterOfTexts(const ProfileFile& file, const Roster& roster, RosterTexts& texts,
                       std::vector<ReadingNote>* notes);

}  // namespace

RosterSettings ReadRosterSettings(const ProfileFile& file, const std::string& section) {
    return SettingsOfTexts(file.Entry(section, kDifficultyKey),
                           file.Entry(section, kAdjustSkillKey),
                           file.Entry(section, kRandomOrderKey));
}

void WriteRosterSetting(ProfileFile& file, RosterSetting which, const RosterSettings& settings,
                        const std::string& section) {
    const RosterSettings game;
    const auto writeBoolean = [&](const char* key, bool value, bool gameValue) {
        if (ReadBoolean(file.Entry(section, key), gameValue) != value) {
            file.WriteEntry(section, key, value ? "True" : "False");
        }
    };
    switch (which) {
        case RosterSetting::Difficulty: {
            const std::optional<std::string> text = file.Entry(section, kDifficultyKey);
            const bool same = text ? DifficultyAsGameReads(*text) == settings.Difficulty
                                   : settings.Difficulty == game.Difficulty;
            if (!same) {
                file.WriteEntry(section, kDifficultyKey, IntToText(settings.Difficulty));
            }
            break;
        }
        case RosterSetting::AdjustSkill:
            writeBoolean(kAdjustSkillKey, settings.AdjustSkill, game.AdjustSkill);
            break;
        case RosterSetting::RandomOrder:
            writeBoolean(kRandomOrderKey, settings.RandomOrder, game.RandomOrder);
            break;
    }
}

RosterContents ReadRosterContents(const ProfileFile& file, const Roster& roster,
                                  std::vector<ReadingNote>* notes) {
    file.RequireReadable();
    RosterTexts texts = ReadRosterTexts(file, roster.BotSection);
    BotTable bots = RosterOfTexts(file, roster, texts, notes);
    RosterSettings settings =
        SettingsOfTexts(texts[kEntryCount], texts[kEntryCount + 1], texts[kEntryCount + 2]);
    // A bot file's settings are never used: nothing to say about them.
    if (notes != nullptr && SectionNeedOf(file.Path()) == SectionNeed::Optional) {
        AddSettingsNotes(file, roster.BotSection, *notes);
    }
    return {std::move(bots), settings};
}

BotTable ReadRoster(const ProfileFile& file, const Roster& roster,
                    std::vector<ReadingNote>* notes) {
    file.RequireReadable();
    RosterTexts texts = ReadRosterTexts(file, roster.BotSection);
    return RosterOfTexts(file, roster, texts, notes);
}

namespace {

BotTable RosterOfTexts(const ProfileFile& file, const Roster& roster, RosterTexts& texts,
                       std::vector<ReadingNote>* notes) {
    BotTable table = roster.BotRoster;
    std::vector<ReadingNote> numberNotes;
    std::vector<EntryError::BadEntry> badEntries;
    for (std::size_t field = 0; field < kFields.size(); ++field) {
        const Field& row = kFields[field];
        for (int slot = 0; slot < BotCount; ++slot) {
            std::optional<std::string>& text =
                texts[field * BotCount + static_cast<std::size_t>(slot)];
            if (text) {
                bool readsOtherwise = false;
                try {
                    // A text is taken as it is (it never fails, nor reads otherwise): moved.
                    readsOtherwise = StoreFileText(
                        row, row.text != nullptr ? std::move(*text) : *text, table[slot]);
                } catch (const ValueError& error) {
                    // Where it is, so that the player can find the line among hundreds; every
                    // such entry, so that one load tells them all.
                    const std::string key = EntryKey(row, slot);
                    badEntries.push_back({file.EntryLine(roster.BotSection, key).value_or(0), key,
                                          *std::move(text), error.Problem()});
                    continue;
                }
                if (readsOtherwise && notes != nullptr) {
                    const std::string key = EntryKey(row, slot);
                    numberNotes.emplace_back(row.number != nullptr ? ReadingNote::Shape::EndsAtComma
                                                                   : ReadingNote::Shape::HexNotRead,
                                             file.EntryLine(roster.BotSection, key).value_or(0),
                                             key, *text, FileText(row, table[slot]));
                }
            } else {
                CopyField(row, roster.DefaultBots[slot], table[slot]);
            }
        }
    }
    if (!badEntries.empty()) {
        std::stable_sort(badEntries.begin(), badEntries.end(),
                         [](const auto& a, const auto& b) { return a.line < b.line; });
        throw EntryError(file.Path(), std::move(badEntries));
    }
    if (notes != nullptr) {
        *notes = StructureNotes(file.Document(), roster.BotSection, table);
        notes->insert(notes->end(), numberNotes.begin(), numberNotes.end());
        std::stable_sort(notes->begin(), notes->end(),
                         [](const auto& a, const auto& b) { return a.line < b.line; });
    }
    return table;
}

}  // namespace

namespace {

// Writes the bot's field where the file, whose entry holds `present`, does not read as it.
void WriteRosterEntryOver(ProfileFile& file, const Field& row, int slot, const BotData& bot,
                          const Roster& roster, const std::optional<std::string>& present) {
    const bool unchanged =
        present ? HoldsValue(row, *present, bot) : SameField(row, bot, roster.DefaultBots[slot]);
    if (!unchanged) {
        file.WriteEntry(roster.BotSection, EntryKey(row, slot), FileText(row, bot));
    }
}

}  // namespace

void WriteRosterEntry(ProfileFile& file, const Field& row, int slot, const BotData& bot,
                      const Roster& roster) {
    WriteRosterEntryOver(file, row, slot, bot, roster,
                         file.Entry(roster.BotSection, EntryKey(row, slot)));
}

void WriteRoster(ProfileFile& file, const BotTable& table, const Roster& roster) {
    // A bot file holds every entry of every bot, also one equal to the game's own value for
    // its slot: it loads the same into any slot, and each of its bots is in the library.
    const bool botFile = SectionNeedOf(file.Path()) == SectionNeed::Required;
    // All read before the first is written: a write changes no other key's value.
    const RosterTexts present = ReadRosterTexts(file, roster.BotSection);
    for (std::size_t field = 0; field < kFields.size(); ++field) {
        const Field& row = kFields[field];
        for (int slot = 0; slot < BotCount; ++slot) {
            const std::optional<std::string>& text =
                present[field * BotCount + static_cast<std::size_t>(slot)];
            if (botFile && !text) {
                file.WriteEntry(roster.BotSection, EntryKey(row, slot), FileText(row, table[slot]));
            } else {
                WriteRosterEntryOver(file, row, slot, table[slot], roster, text);
            }
        }
    }
}

SectionNeed SectionNeedOf(const std::string& path) {
    const std::string_view extension = ".kbo";
    // The length is tested first because a shorter path would make the subtraction wrap and substr
    // throw. "team.KBO" counts as a bot file.
    const bool botFile =
        path.size() >= extension.size() &&
        SameIgnoringCase(std::string_view(path).substr(path.size() - extension.size()), extension);
    return botFile ? SectionNeed::Required : SectionNeed::Optional;
}

RosterContents LoadRoster(const std::string& path, const Roster& roster, SectionNeed need,
                          std::vector<ReadingNote>* notes, FileTextForm* form) {
    ProfileFile file(path);
    if (need == SectionNeed::Required) {
        file.RequireSection(roster.BotSection);
    }
    RosterContents contents = ReadRosterContents(file, roster, notes);
    if (form != nullptr) {
        *form = file.TextForm();
    }
    return contents;
}

BotTable LoadRosterTable(const std::string& path, const Roster& roster, SectionNeed need,
                         std::vector<ReadingNote>* notes) {
    // The settings are read as well and then dropped, so a Difficulty that does not convert fails
    // this load too.
    return LoadRoster(path, roster, need, notes).Bots;
}

void LoadRosterFrom(const std::string& path, Roster& roster, SectionNeed need,
                    std::vector<ReadingNote>* notes) {
    // Everything that can fail while reading happens before the first assignment, which is what
    // keeps the roster whole on an error.
    RosterContents contents = LoadRoster(path, roster, need, notes);
    roster.BotRoster = contents.Bots;
    roster.Settings = contents.Settings;
}

bool SaveRosterTable(const std::string& path, const BotTable& bots, const Roster& roster,
                     const std::function<bool(const ProfileFile&)>& mayWrite,
                     std::optional<RosterContents>* saved, const SettingsToWrite* settings,
                     FileTextForm* form) {
    // The one read of this save; a new User.ini begins as the game's DefUser.ini.
    const std::optional<std::string> defaults = GameDefaultsFor(path);
    ProfileFile file = defaults ? ProfileFile::StartedFrom(path, *defaults) : ProfileFile(path);
    if (mayWrite && !mayWrite(file)) {
        return false;
    }
    WriteRoster(file, bots, roster);
    if (settings != nullptr) {
        for (const RosterSetting which : settings->which) {
            WriteRosterSetting(file, which, settings->values, roster.BotSection);
        }
    }
    file.Commit();
    if (form != nullptr) {
        *form = file.TextForm();
    }
    if (saved != nullptr) {
        try {
            *saved = ReadRosterContents(file, roster);
        } catch (const ZandorError&) {
            saved->reset();
        }
    }
    return true;
}

void SaveRosterTo(const std::string& path, const Roster& roster) {
    SaveRosterTable(path, roster.BotRoster, roster);
}

}  // namespace zandor
