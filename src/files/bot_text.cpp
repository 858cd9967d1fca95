// SPDX-License-Identifier: MIT
#include "files/bot_text.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

#include "files/ini/ini_syntax.h"
#include "roster/fields.h"
#include "roster/text/ascii_case.h"
#include "roster/text/charset.h"
#include "roster/text/text_lines.h"

namespace zandor {

namespace {

// "BotNames" or "BotNames[12]" gives "BotNames"; nothing for another bracket. `slot`, where
// given, receives the slot's digits ("12"; empty for none).
std::optional<std::string_view> WithoutSlot(std::string_view key, std::string_view* slot) {
    const std::size_t open = key.find('[');
    if (open == std::string_view::npos) {
        return key;
    }
    // The closing bracket stays in `number`: "BotNames[12]" leaves "12]". The size test thus
    // refuses "BotNames[" and "BotNames[]", and the last-character test refuses "BotNames[12]x".
    const std::string_view number = key.substr(open + 1);
    if (number.size() < 2 || number.back() != ']' ||
        !std::all_of(number.begin(), number.end() - 1,
                     [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    *slot = number.substr(0, number.size() - 1);
    return key.substr(0, open);
}

// "007" and "7" name the same slot.
std::string_view WithoutLeadingZeros(std::string_view digits) {
    // Stops at one digit, so "000" becomes "0" and never the empty text that stands for no slot
    // number.
    while (digits.size() > 1 && digits.front() == '0') {
        digits.remove_prefix(1);
    }
    return digits;
}

}  // namespace

std::string BotToText(const BotData& bot) {
    std::string text;
    for (const Field& row : kFields) {
        text += KeyName(row);
        text += '=';
        text += FileText(row, bot);
        text += '\n';
    }
    return text;
}

// Works on a copy of `base`, so a throw on any line leaves the caller's bot as it was.
BotData BotFromText(std::string_view text, const BotData& base) {
    BotData bot = base;
    std::bitset<kFields.size()> seen;
    // Lines from several slots would make one bot of several: the text is refused.
    std::vector<std::string> slots;
    for (std::string_view line : TextLines(text)) {
        line = Trim(line, kLineBlanks);
        if (line.empty()) {
            continue;
        }
        // The first '=' splits the line, so a value may hold more of them: "BotNames=a=b" gives
        // the value "a=b".
        const std::size_t equals = line.find('=');
        std::string_view slot;
        // A line without '=' gets no key, so it ends in the same NotAnEntry as a malformed bracket
        // or an unknown key.
        const std::optional<std::string_view> key =
            equals == std::string_view::npos
                ? std::nullopt
                : WithoutSlot(Trim(line.substr(0, equals), kLineBlanks), &slot);
        const Field* row = key ? FieldNamed(*key) : nullptr;
        if (row == nullptr) {
            throw BotTextError::NotAnEntry(line);
        }
        // Keys without a number add no slot, so "BotNames" may stand beside "BotSkills[3]"; "007"
        // and "7" count as one.
        if (!slot.empty() &&
            std::find(slots.begin(), slots.end(), WithoutLeadingZeros(slot)) == slots.end()) {
            slots.emplace_back(WithoutLeadingZeros(slot));
        }
        // `row` points into kFields, so its distance from the start is the field's own bit in
        // `seen`.
        const auto index = static_cast<std::size_t>(row - kFields.data());
        // Goes by field, not by slot: "BotNames[1]" followed by "BotNames[2]" is refused here as
        // KeyTwice, before the slots are compared.
        if (seen.test(index)) {
            throw BotTextError::KeyTwice(KeyName(*row));
        }
        seen.set(index);
        const std::string_view value = Trim(line.substr(equals + 1), kLineBlanks);
        try {
            StoreFileText(*row, std::string(value), bot);
        } catch (const ValueError& error) {
            // The ValueError knows only what is wrong; the key and the value are added here.
            throw BotTextError::BadValue(KeyName(*row), value, error.Problem());
        }
    }
    // Checked after the last line, so that the error can name every slot found, in order of first
    // appearance.
    if (slots.size() > 1) {
        std::string named;
        for (const std::string& number : slots) {
            named += (named.empty() ? "" : ", ") + number;
        }
        throw BotTextError::SlotsDiffer(named);
    }
    return bot;
}

// Copies the views into strings, because the error may outlive the text they point into.
BotTextError::BotTextError(Cause cause, std::string_view key, std::string_view text,
                           zandor::ValueProblem why)
    : ZandorError("zandor: not a bot's text"),
      cause_(cause),
      key_(key),
      text_(text),
      valueProblem_(why) {}

// Key() stays empty here and ValueProblem() holds no finding; only BadValue sets both.
BotTextError BotTextError::NotAnEntry(std::string_view line) {
    return BotTextError(Cause::NotAnEntry, {}, line, {});
}

BotTextError BotTextError::KeyTwice(std::string_view key) {
    return BotTextError(Cause::KeyTwice, key, {}, {});
}

BotTextError BotTextError::BadValue(std::string_view key, std::string_view text,
                                    zandor::ValueProblem why) {
    return BotTextError(Cause::BadValue, key, text, why);
}

BotTextError BotTextError::SlotsDiffer(std::string_view slots) {
    return BotTextError(Cause::SlotsDiffer, {}, slots, {});
}

BotTextError BotTextError::ForeignCharacters() {
    return BotTextError(Cause::ForeignCharacters, {}, {}, {});
}

}  // namespace zandor
