// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "roster/botdata.h"
#include "roster/choices.h"
#include "roster/control_values.h"

namespace zandor {

// One of a bot's fourteen fields: its label in the editor (which the companion takes too), the
// key prefix of its entries, the member that holds it (exactly one of the three pointers is
// set, by its kind), what the game offers for it and, for a slider, the slider's range.
struct Field {
    const char* label;
    const char* prefix;  // "BotTeams[": the entry's key without its slot number
    std::string botdata::*text = nullptr;
    std::int32_t botdata::*whole = nullptr;  // a 32-bit whole number
    std::uint8_t botdata::*byte = nullptr;   // the low 8 bits of a whole number
    Real6 botdata::*number = nullptr;
    std::optional<ChoiceKind> choice = std::nullopt;  // the installed choices a text names
    std::optional<SliderRange> slider = std::nullopt;
};

// In the order in which loads and saves handle them: all 32 slots of a field, then the next.
extern const std::array<Field, 14> kFields;

// "Bot #7": how the editor and the companion name a slot.
std::string SlotLabel(int slot);

// The field whose label is this, letter case ignored; nullptr for none.
const Field* FieldLabelled(std::string_view label);

// "BotTeams" for the row "BotTeams[": the key name without its slot.
std::string_view KeyName(const Field& row);

// The row whose key name this is, letter case ignored; nullptr for none.
const Field* FieldNamed(std::string_view keyName);

// The index in kFields of the row that holds the field.
std::size_t FieldIndex(std::string botdata::*field);
std::size_t FieldIndex(std::int32_t botdata::*field);
std::size_t FieldIndex(std::uint8_t botdata::*field);
std::size_t FieldIndex(Real6 botdata::*field);

// Whether two bots hold the same value in the row's field.
bool SameField(const Field& row, const botdata& a, const botdata& b);

// Gives `to` the value of `from` in the row's field.
void CopyField(const Field& row, const botdata& from, botdata& to);

// "BotTeams[7]" for the row's prefix and slot 7.
std::string EntryKey(const Field& row, int slot);

// The text a save writes for the row's field of a bot.
std::string FileText(const Field& row, const botdata& bot);

// Stores the text read for the row into the bot's field as the game reads it; throws
// ConversionError or FloatOverflowError for a text that does not convert. Returns whether
// the game reads the text otherwise than it looks ("1,5" plays 1, "$FF" plays 0).
bool StoreFileText(const Field& row, std::string text, botdata& bot);

}  // namespace zandor
