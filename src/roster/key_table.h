#pragma once

#include <array>
#include <string>
#include <string_view>

#include "roster/botdata.h"

namespace zandor {

// One row of the bot section: a key prefix and the field it holds. Exactly one of the three
// member pointers is set, by the kind of the field.
struct KeyRow {
    const char* prefix;
    std::string botdata::*text = nullptr;
    std::uint8_t botdata::*byte = nullptr;
    Real6 botdata::*number = nullptr;
};

// In the order in which loads and saves handle them: all 32 slots of a row, then the next.
inline const std::array<KeyRow, 14> kKeyTable = {{
    {"BotFaces[", &botdata::Face},
    {"BotNames[", &botdata::Name},
    {"BotTeams[", nullptr, &botdata::Team},
    {"BotClasses[", &botdata::BotClass},
    {"BotSkins[", &botdata::Skin},
    {"VoiceType[", &botdata::Voice},
    {"BotSkills[", nullptr, nullptr, &botdata::Skill},
    {"BotAccuracy[", nullptr, nullptr, &botdata::Accuracy},
    {"CombatStyle[", nullptr, nullptr, &botdata::CombatStyle},
    {"Alertness[", nullptr, nullptr, &botdata::Alertness},
    {"Camping[", nullptr, nullptr, &botdata::Camping},
    {"StrafingAbility[", nullptr, nullptr, &botdata::Strafing},
    {"FavoriteWeapon[", &botdata::FavWeapon},
    {"BotJumpy[", nullptr, &botdata::Jumpy},
}};

// "BotTeams" for the row "BotTeams[": the key name without its slot.
std::string_view KeyName(const KeyRow& row);

// The row whose key name this is, letter case ignored; nullptr for none.
const KeyRow* RowNamed(std::string_view keyName);

// The index in kKeyTable of the row that holds the field.
std::size_t RowIndex(std::string botdata::*field);
std::size_t RowIndex(std::uint8_t botdata::*field);
std::size_t RowIndex(Real6 botdata::*field);

// Whether two bots hold the same value in the row's field.
bool SameField(const KeyRow& row, const botdata& a, const botdata& b);

// Gives `to` the value of `from` in the row's field.
void CopyField(const KeyRow& row, const botdata& from, botdata& to);

// "BotTeams[7]" for the row's prefix and slot 7.
std::string EntryKey(const KeyRow& row, int slot);

// The text a save writes for the row's field of a bot.
std::string FileText(const KeyRow& row, const botdata& bot);

// Stores the text read for the row into the bot's field; throws ConversionError or
// FloatOverflowError for a text that does not convert.
void StoreFileText(const KeyRow& row, std::string text, botdata& bot);

}  // namespace zandor
