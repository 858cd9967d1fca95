/*
 * Looks up rows of kKeyTable and moves single bot fields between botdata and the text of a file. A
 * caller finds a row by key name or by member, then passes it to the functions that compare, copy,
 * write or store that field. These test the row's text pointer, then byte, and otherwise use
 * number, so a row needs exactly one of them set. The code keeps no state of its own, and the rows
 * it returns point into the table.
 */
#include "roster/key_table.h"

#include <algorithm>

#include "roster/ascii_case.h"
#include "roster/int_text.h"
#include "roster/number_text.h"

namespace zandor {

std::string_view KeyName(const KeyRow& row) {
    std::string_view prefix = row.prefix;
    prefix.remove_suffix(1);  // the "["
    return prefix;
}

const KeyRow* RowNamed(std::string_view keyName) {
    const auto found = std::find_if(kKeyTable.begin(), kKeyTable.end(), [&](const KeyRow& row) {
        return SameIgnoringCase(KeyName(row), keyName);
    });
    return found == kKeyTable.end() ? nullptr : &*found;
}

namespace {

// A field that no row holds gives kKeyTable.size(), so check before indexing with it. For
// &botdata::Team the result is 2.
template <typename Member>
std::size_t IndexOf(Member KeyRow::*kind, Member field) {
    const auto found = std::find_if(kKeyTable.begin(), kKeyTable.end(),
                                    [&](const KeyRow& row) { return row.*kind == field; });
    return static_cast<std::size_t>(found - kKeyTable.begin());
}

}  // namespace

std::size_t RowIndex(std::string botdata::*field) {
    return IndexOf(&KeyRow::text, field);
}
std::size_t RowIndex(std::uint8_t botdata::*field) {
    return IndexOf(&KeyRow::byte, field);
}
std::size_t RowIndex(Real6 botdata::*field) {
    return IndexOf(&KeyRow::number, field);
}

bool SameField(const KeyRow& row, const botdata& a, const botdata& b) {
    if (row.text != nullptr) {
        return a.*row.text == b.*row.text;
    }
    if (row.byte != nullptr) {
        return a.*row.byte == b.*row.byte;
    }
    return Real6ToFloat(a.*row.number) == Real6ToFloat(b.*row.number);
}

void CopyField(const KeyRow& row, const botdata& from, botdata& to) {
    if (row.text != nullptr) {
        to.*row.text = from.*row.text;
    } else if (row.byte != nullptr) {
        to.*row.byte = from.*row.byte;
    } else {
        to.*row.number = from.*row.number;
    }
}

std::string EntryKey(const KeyRow& row, int slot) {
    return row.prefix + IntToText(slot) + "]";
}

std::string FileText(const KeyRow& row, const botdata& bot) {
    if (row.text != nullptr) {
        return bot.*row.text;
    }
    if (row.byte != nullptr) {
        return IntToText(bot.*row.byte);
    }
    return NumberToFileText(Real6ToFloat(bot.*row.number));
}

void StoreFileText(const KeyRow& row, std::string text, botdata& bot) {
    if (row.text != nullptr) {
        bot.*row.text = std::move(text);
    } else if (row.byte != nullptr) {
        // "$FF" stores 255 and "300" stores 44; the text is converted before the bot is touched.
        bot.*row.byte = static_cast<std::uint8_t>(TextToInt(text));  // the low 8 bits
    } else {
        // FileTextToNumber drops the comma notice, so "1,5" stores 1 without telling the caller.
        bot.*row.number = FloatToReal6(FileTextToNumber(text));
    }
}

}  // namespace zandor
