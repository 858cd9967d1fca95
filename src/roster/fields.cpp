// SPDX-License-Identifier: MIT
#include "roster/fields.h"

#include <algorithm>
#include <charconv>

#include "roster/numbers/int_text.h"
#include "roster/numbers/number_text.h"
#include "roster/text/ascii_case.h"

namespace zandor {

// Serves loads, saves and edits one field at a time: a caller finds a row of kFields by label or
// key name, then passes it with a bot to read, write, compare or copy the value. SameField,
// CopyField, FileText and StoreFileText test the row's member pointers in the order text, whole,
// byte and take number as what is left, so they need a row with exactly one pointer set.
std::string SlotLabel(int slot) {
    return "Bot #" + IntToText(slot);
}

const Field* FieldLabelled(std::string_view label) {
    const auto found = std::find_if(kFields.begin(), kFields.end(), [&](const Field& field) {
        return SameIgnoringCase(field.label, label);
    });
    // The pointer leads into kFields itself, which lasts as long as the program, so callers may
    // keep it.
    return found == kFields.end() ? nullptr : &*found;
}

std::string_view KeyName(const Field& row) {
    std::string_view prefix = row.prefix;
    // Needs a prefix of at least one character; the view still points at the row's own text.
    prefix.remove_suffix(1);  // the "["
    return prefix;
}

const Field* FieldNamed(std::string_view keyName) {
    const auto found = std::find_if(kFields.begin(), kFields.end(), [&](const Field& row) {
        return SameIgnoringCase(KeyName(row), keyName);
    });
    return found == kFields.end() ? nullptr : &*found;
}

namespace {

// Rows of another kind hold nullptr in this member and so never match. The Team field is compared
// with each row's whole and gives 2. A field without a row would give kFields.size(), which is no
// valid index.
template <typename Member>
std::size_t IndexOf(Member Field::*kind, Member field) {
    const auto found = std::find_if(kFields.begin(), kFields.end(),
                                    [&](const Field& row) { return row.*kind == field; });
    return static_cast<std::size_t>(found - kFields.begin());
}

}  // namespace

std::size_t FieldIndex(std::string BotData::*field) {
    return IndexOf(&Field::text, field);
}
std::size_t FieldIndex(std::int32_t BotData::*field) {
    return IndexOf(&Field::whole, field);
}
std::size_t FieldIndex(std::uint8_t BotData::*field) {
    return IndexOf(&Field::byte, field);
}
std::size_t FieldIndex(Real6 BotData::*field) {
    return IndexOf(&Field::number, field);
}

bool SameField(const Field& row, const BotData& a, const BotData& b) {
    if (row.text != nullptr) {
        return a.*row.text == b.*row.text;
    }
    if (row.whole != nullptr) {
        return a.*row.whole == b.*row.whole;
    }
    if (row.byte != nullptr) {
        return a.*row.byte == b.*row.byte;
    }
    // Compared as converted values, not as stored bytes.
    return Real6ToFloat(a.*row.number) == Real6ToFloat(b.*row.number);
}

void CopyField(const Field& row, const BotData& from, BotData& to) {
    if (row.text != nullptr) {
        to.*row.text = from.*row.text;
    } else if (row.whole != nullptr) {
        to.*row.whole = from.*row.whole;
    } else if (row.byte != nullptr) {
        to.*row.byte = from.*row.byte;
    } else {
        to.*row.number = from.*row.number;
    }
}

// Made in one allocation: every load and save asks for each of a roster's 448 keys.
std::string EntryKey(const Field& row, int slot) {
    char digits[16];
    const char* const end = std::to_chars(digits, digits + sizeof digits, slot).ptr;
    const std::string_view prefix = row.prefix;
    std::string key;
    // For "BotTeams[" and slot 7 this is 9 + 1 + 1 = 11 characters, the last for the "]".
    key.reserve(prefix.size() + static_cast<std::size_t>(end - digits) + 1);
    key.append(prefix).append(digits, static_cast<std::size_t>(end - digits)).push_back(']');
    return key;
}

std::string FileText(const Field& row, const BotData& bot) {
    if (row.text != nullptr) {
        return bot.*row.text;
    }
    if (row.whole != nullptr) {
        return IntToText(bot.*row.whole);
    }
    if (row.byte != nullptr) {
        return IntToText(bot.*row.byte);
    }
    return FloatToFileText(Real6ToFloat(bot.*row.number));
}

bool StoreFileText(const Field& row, std::string text, BotData& bot) {
    if (row.text != nullptr) {
        bot.*row.text = std::move(text);
        return false;
    }
    if (row.whole != nullptr || row.byte != nullptr) {
        // Converted before anything is stored, so a text that throws leaves the bot unchanged.
        const FileInteger read = ReadFileInteger(text);
        if (row.whole != nullptr) {
            bot.*row.whole = read.value;
        } else {
            // 300 becomes 44 and -1 becomes 255.
            bot.*row.byte = static_cast<std::uint8_t>(read.value);  // the low 8 bits
        }
        return read.hexNotRead;
    }
    const FileNumber read = ReadFileNumber(text);
    bot.*row.number = FloatToReal6(read.value);
    return read.endsAtComma;
}

}  // namespace zandor
