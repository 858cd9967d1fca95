// SPDX-License-Identifier: MIT
#include "files/bot_text.h"

#include <algorithm>
#include <bitset>
#include <optional>

#include "files/ini_syntax.h"
#include "roster/ascii_case.h"
#include "roster/charset.h"
#include "roster/fields.h"
#include "roster/text_lines.h"

namespace zandor {

namespace {

// "BotNames" or "BotNames[12]" gives "BotNames"; nothing for another bracket.
std::optional<std::string_view> WithoutSlot(std::string_view key) {
    // The slot number is checked for form only and then dropped: "BotNames[999]" passes, while
    // "BotNames[]" and "BotNames[3" do not.
    const std::size_t open = key.find('[');
    if (open == std::string_view::npos) {
        return key;
    }
    const std::string_view slot = key.substr(open + 1);
    if (slot.size() < 2 || slot.back() != ']' ||
        !std::all_of(slot.begin(), slot.end() - 1, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return key.substr(0, open);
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

// Works on a copy of `base` and stops at the first bad line, so a throw leaves the caller's bot as
// it was.
BotData BotFromText(std::string_view text, const BotData& base) {
    BotData bot = base;
    std::bitset<kFields.size()> seen;
    for (std::string_view line : TextLines(text)) {
        line = Trim(line, kLineBlanks);
        if (line.empty()) {
            continue;
        }
        // Only the first '=' splits, so a value may itself contain one: "BotNames=a=b" gives the
        // value "a=b".
        const std::size_t equals = line.find('=');
        // A line without '=' gives no key, as a malformed bracket does; both end in a null row and
        // are reported as NotAnEntry, like an unknown key.
        const std::optional<std::string_view> key =
            equals == std::string_view::npos
                ? std::nullopt
                : WithoutSlot(Trim(line.substr(0, equals), kLineBlanks));
        const Field* row = key ? FieldNamed(*key) : nullptr;
        if (row == nullptr) {
            throw BotTextError::NotAnEntry(line);
        }
        // The row must point into kFields, as its distance from the start picks the field's bit in
        // `seen`.
        const auto index = static_cast<std::size_t>(row - kFields.data());
        // Tracked by field, not by spelling: "BotNames" and "BotNames[3]" in one text count as the
        // same key twice.
        if (seen.test(index)) {
            throw BotTextError::KeyTwice(KeyName(*row));
        }
        seen.set(index);
        const std::string_view value = Trim(line.substr(equals + 1), kLineBlanks);
        // A conversion failure is rethrown with the key and the text beside its cause, so that the
        // caller can name the entry.
        try {
            StoreFileText(*row, std::string(value), bot);
        } catch (const ValueError& error) {
            throw BotTextError::BadValue(KeyName(*row), value, error.Problem());
        }
    }
    return bot;
}

// The views are copied into strings, so the error can outlive the text it was thrown for.
BotTextError::BotTextError(Cause cause, std::string_view key, std::string_view text,
                           zandor::ValueProblem why)
    : ZandorError("zandor: not a bot's text"),
      cause_(cause),
      key_(key),
      text_(text),
      valueProblem_(why) {}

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

BotTextError BotTextError::ForeignCharacters() {
    return BotTextError(Cause::ForeignCharacters, {}, {}, {});
}

}  // namespace zandor
