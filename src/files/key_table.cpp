/*
 * Converts a single bot field between its member and its text in a file or on display. The row's
 * member pointers say which kind the field is: a text passes through unchanged, while a byte or a
 * number is converted.
 */
#include "files/key_table.h"

#include "roster/int_text.h"
#include "roster/number_text.h"

namespace zandor {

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

// Only a number has a display form of its own; text and byte defaults read as in the file.
std::string DefaultText(const KeyRow& row, const botdata& defaults) {
    if (row.number != nullptr) {
        return FloatToDisplayText(Real6ToFloat(defaults.*row.number));
    }
    return FileText(row, defaults);
}

void StoreFileText(const KeyRow& row, std::string text, botdata& bot) {
    if (row.text != nullptr) {
        bot.*row.text = std::move(text);
    } else if (row.byte != nullptr) {
        // So 300 is stored as 44.
        bot.*row.byte = static_cast<std::uint8_t>(TextToInt(text));  // the low 8 bits
    } else {
        bot.*row.number = FloatToReal6(FileTextToNumber(text));
    }
}

}  // namespace zandor
