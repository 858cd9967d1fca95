// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "roster/bot_data.h"
#include "roster/choices.h"
#include "roster/control_values.h"

namespace zandor {

// A field that the editor offers as a list of named entries ("Red", "Blue", ...) in place of
// its number.
struct EntryList {
    std::span<const std::string_view> names;
    int (*entryOf)(const BotData& bot);      // -1 for a value that no entry stands for
    void (*store)(int entry, BotData& bot);  // the value the entry stands for
};

// One of a bot's fields: its label in the editor (which the companion takes too), the
// key prefix of its entries, the member that holds it (exactly one of the four pointers is
// set, by its kind), what the game offers for it and how the editor offers it: as named
// entries, as a slider with its range, as a check box (a byte), else as a text box.
struct Field {
    const char* label;
    const char* prefix;  // "BotTeams[": the entry's key without its slot number
    std::string BotData::*text = nullptr;
    std::int32_t BotData::*whole = nullptr;  // a 32-bit whole number
    std::uint8_t BotData::*byte = nullptr;   // the low 8 bits of a whole number
    Real6 BotData::*number = nullptr;
    std::optional<ChoiceKind> choice = std::nullopt;  // the installed choices a text names
    std::optional<EntryList> entries = std::nullopt;
    std::optional<SliderRange> slider = std::nullopt;
};

// The entries of the two fields offered as lists.
inline constexpr EntryList kTeamList{
    .names = kTeamEntries,
    .entryOf = [](const BotData& bot) { return TeamEntry(bot.Team); },
    .store = [](int entry, BotData& bot) { bot.Team = TeamOfEntry(entry); }};

inline constexpr EntryList kCombatStyleList{
    .names = kCombatStyleEntries,
    .entryOf = [](const BotData& bot) { return CombatStyleEntry(bot.CombatStyle); },
    .store = [](int entry, BotData& bot) { bot.CombatStyle = CombatStyleOfEntry(entry); }};

// In the order in which loads and saves handle them: all 32 slots of a field, then the next.
// Every table that says something per field (the panel's places, the companion's usage, the
// library's search) goes over this one, so that a new field is a new row here; its size is
// the number of fields wherever one is needed.
inline constexpr auto kFields = std::to_array<Field>({
    {.label = "Face", .prefix = "BotFaces[", .text = &BotData::Face, .choice = ChoiceKind::Face},
    {.label = "Name", .prefix = "BotNames[", .text = &BotData::Name},
    {.label = "Team", .prefix = "BotTeams[", .whole = &BotData::Team, .entries = kTeamList},
    {.label = "Class",
     .prefix = "BotClasses[",
     .text = &BotData::BotClass,
     .choice = ChoiceKind::Class},
    {.label = "Skin", .prefix = "BotSkins[", .text = &BotData::Skin, .choice = ChoiceKind::Skin},
    {.label = "Voice",
     .prefix = "VoiceType[",
     .text = &BotData::Voice,
     .choice = ChoiceKind::Voice},
    {.label = "Skills", .prefix = "BotSkills[", .number = &BotData::Skill, .slider = kSkillRange},
    {.label = "Accuracy",
     .prefix = "BotAccuracy[",
     .number = &BotData::Accuracy,
     .slider = kHundredthsRange},
    {.label = "CombatStyle",
     .prefix = "CombatStyle[",
     .number = &BotData::CombatStyle,
     .entries = kCombatStyleList},
    {.label = "Alertness",
     .prefix = "Alertness[",
     .number = &BotData::Alertness,
     .slider = kHundredthsRange},
    {.label = "Camping",
     .prefix = "Camping[",
     .number = &BotData::Camping,
     .slider = kCampingRange},
    {.label = "Strafing",
     .prefix = "StrafingAbility[",
     .number = &BotData::Strafing,
     .slider = kHundredthsRange},
    {.label = "FavWeapon",
     .prefix = "FavoriteWeapon[",
     .text = &BotData::FavWeapon,
     .choice = ChoiceKind::Weapon},
    // The window shows no label but a check box, "Jumpy Bot".
    {.label = "Jumpy", .prefix = "BotJumpy[", .byte = &BotData::Jumpy},
});

// "Bot #7": how the editor and the companion name a slot.
std::string SlotLabel(int slot);

// The field whose label is this, letter case ignored; nullptr for none.
const Field* FieldLabelled(std::string_view label);

// "BotTeams" for the row "BotTeams[": the key name without its slot.
std::string_view KeyName(const Field& row);

// The row whose key name this is, letter case ignored; nullptr for none.
const Field* FieldNamed(std::string_view keyName);

// The index in kFields of the row that holds the field.
std::size_t FieldIndex(std::string BotData::*field);
std::size_t FieldIndex(std::int32_t BotData::*field);
std::size_t FieldIndex(std::uint8_t BotData::*field);
std::size_t FieldIndex(Real6 BotData::*field);

// Whether two bots hold the same value in the row's field.
bool SameField(const Field& row, const BotData& a, const BotData& b);

// Gives `to` the value of `from` in the row's field.
void CopyField(const Field& row, const BotData& from, BotData& to);

// "BotTeams[7]" for the row's prefix and slot 7.
std::string EntryKey(const Field& row, int slot);

// The text a save writes for the row's field of a bot.
std::string FileText(const Field& row, const BotData& bot);

// Stores the text read for the row into the bot's field as the game reads it; throws
// ConversionError or FloatOverflowError for a text that does not convert. Returns whether
// the game reads the text otherwise than it looks ("1,5" plays 1, "$FF" plays 0).
bool StoreFileText(const Field& row, std::string text, BotData& bot);

}  // namespace zandor
